// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control.h"

#include <commctrl.h>

#include <stdexcept>
#include <unordered_map>

#include "HandlerGuard.h"
#include "WideText.h"

namespace {

// Every live control by its window, on the thread that made them.
std::unordered_map<HWND, Control*>& liveControls() {
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}

}  // namespace

Control::Control(HWND parent, int id, const form::Control& described, const wchar_t* windowClass,
                 DWORD style, DWORD exStyle, const std::wstring& text)
    : described_(described),
      handle_(CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0,
                              0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr)) {
  if (!handle_) throw std::runtime_error("Cannot create control " + std::string(described.name));
  liveControls()[handle_] = this;
}

// The form destroys the native windows before their objects. Should one outlive its
// object all the same, it no longer calls into it.
Control::~Control() {
  liveControls().erase(handle_);
  for (HWND window : subclassed_) {
    if (IsWindow(window)) RemoveWindowSubclass(window, &Control::subclassProc, 0);
  }
}

Control* Control::fromHandle(HWND window) {
  const auto found = liveControls().find(window);
  return found == liveControls().end() ? nullptr : found->second;
}

RECT Control::scaled(const form::Bounds& b, int dpi, POINT scroll) {
  const int left = scaleToDpi(b.left, dpi) - scroll.x;
  const int top = scaleToDpi(b.top, dpi) - scroll.y;
  return {left, top, left + scaleToDpi(b.width, dpi), top + scaleToDpi(b.height, dpi)};
}

void Control::place(int dpi, POINT scroll) {
  const RECT r = scaled(described_.bounds, dpi, scroll);
  moveTo(handle_, r);
}

void Control::moveTo(HWND window, const RECT& r) {
  RECT now{};
  GetWindowRect(window, &now);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
  if (EqualRect(&now, &r)) return;
  MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void Control::setFont(HFONT font) {
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Control::subclass(HWND window) {
  subclassed_.push_back(window);
  SetWindowSubclass(window, &Control::subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT Control::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK Control::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &Control::subclassProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (!runGuarded([&] {
        result = reinterpret_cast<Control*>(self)->handleMessage(window, message, wParam, lParam);
      })) {
    return 0;
  }
  if (message == WM_SETFOCUS) {
    SendMessageW(GetParent(window), kControlFocused, 0, reinterpret_cast<LPARAM>(window));
  }
  return result;
}

Label::Label(HWND parent, int id, const form::Control& described)
    : Control(parent, id, described, L"STATIC", SS_LEFT | SS_NOPREFIX, 0,
              widetext::fromUtf8(described.text)) {}

void Label::place(int dpi, POINT scroll) {
  // Sized to its text in the window's font, from the designed top-left corner.
  const std::wstring text = widetext::windowText(handle());
  HDC dc = GetDC(handle());
  const auto font = reinterpret_cast<HFONT>(SendMessageW(handle(), WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(handle(), dc);
  const RECT r = scaled(described().bounds, dpi, scroll);
  moveTo(handle(), {r.left, r.top, r.left + size.cx, r.top + size.cy});
}

Panel::Panel(HWND parent, int id, const form::Control& described)
    : Control(parent, id, described, L"STATIC", SS_OWNERDRAW, 0, L"") {}

void Panel::draw(const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(item.hDC, &r, BDR_RAISEDINNER, BF_RECT);
}
