// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollLayout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Control.h"
#include "ScrollIntoView.h"

int windowDpi(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow =
      reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow) return static_cast<int>(getDpiForWindow(window));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

ScrollLayout::ScrollLayout(HWND window, form::Bounds extent)
    : window_(window), extent_(extent), dpi_(windowDpi(window)) {}

void ScrollLayout::fitScrollBars() {
  // Showing a bar resizes the client area, which comes back here.
  if (fitting_) return;
  fitting_ = true;
  // Showing one bar narrows the client area, which can call for the other: twice.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(window_, &client);
    const std::array<std::pair<int, int>, 2> bars{
        std::pair{SB_HORZ, std::max<int>(scaleToDpi(extent_.width, dpi_), real_.cx)},
        std::pair{SB_VERT, std::max<int>(scaleToDpi(extent_.height, dpi_), real_.cy)}};
    for (const auto& [bar, size] : bars) {
      const int page = bar == SB_HORZ ? client.right : client.bottom;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMin = 0;
      info.nMax = size - 1;
      info.nPage = static_cast<UINT>(std::max(page, 0));
      LONG& offset = bar == SB_HORZ ? offset_.x : offset_.y;
      offset = std::clamp<LONG>(offset, 0, std::max(0, size - page));
      info.nPos = offset;
      SetScrollInfo(window_, bar, &info, TRUE);
    }
  }
  fitting_ = false;
}

bool ScrollLayout::moveTo(int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  position = std::clamp(position, 0, std::max(0, info.nMax - static_cast<int>(info.nPage) + 1));
  LONG& offset = bar == SB_HORZ ? offset_.x : offset_.y;
  if (offset == position) return false;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  offset = position;
  return true;
}

bool ScrollLayout::scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const int line = scaleToDpi(8, dpi_);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return false;
  }
  return moveTo(bar, position);
}

bool ScrollLayout::bringIntoView(const RECT& bounds) {
  RECT client{};
  GetClientRect(window_, &client);
  // The bounds are in client coordinates; the form's own pixels add the offset.
  const auto startShowing = [&](int bar, LONG offset, LONG view, LONG from, LONG to) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(window_, bar, &info);
    const int maximumStart = info.nMax - static_cast<int>(info.nPage) + 1;
    return viewStartShowing(static_cast<int>(offset), static_cast<int>(view), maximumStart,
                            static_cast<int>(offset + from), static_cast<int>(to - from));
  };
  const int x = startShowing(SB_HORZ, offset_.x, client.right, bounds.left, bounds.right);
  const int y = startShowing(SB_VERT, offset_.y, client.bottom, bounds.top, bounds.bottom);
  const bool movedAcross = moveTo(SB_HORZ, x);
  const bool movedDown = moveTo(SB_VERT, y);
  return movedAcross || movedDown;
}
