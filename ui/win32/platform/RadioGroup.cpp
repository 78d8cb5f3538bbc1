// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "ControlIds.h"
#include "WideText.h"

RadioGroup::RadioGroup(HWND parent, int id, const form::Control& described)
    : Control(parent, id, described, WC_BUTTONW, BS_GROUPBOX | WS_CLIPSIBLINGS, 0, L"") {
  for (std::string_view item : described.items) {
    // Siblings of the frame rather than its children, so their notifications reach
    // the form. The first one starts the group.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (buttons_.empty() ? WS_GROUP : 0);
    HWND button =
        CreateWindowExW(0, WC_BUTTONW, widetext::fromUtf8(item).c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(
                            static_cast<INT_PTR>(choiceId(id, static_cast<int>(buttons_.size())))),
                        GetModuleHandleW(nullptr), nullptr);
    if (!button)
      throw std::runtime_error("Cannot create a choice of " + std::string(described.name));
    buttons_.push_back(button);
    subclass(button);
  }
  setItemIndex(described.itemIndex);
}

int RadioGroup::itemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (SendMessageW(buttons_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
  }
  return -1;
}

void RadioGroup::setItemIndex(int index) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    SendMessageW(buttons_[i], BM_SETCHECK,
                 static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  updateTabStops();
}

void RadioGroup::updateTabStops() {
  const int selected = itemIndex();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(buttons_[i], GWL_STYLE));
    const DWORD wanted = static_cast<int>(i) == selected
                             ? (style | WS_TABSTOP)
                             : (style & ~static_cast<DWORD>(WS_TABSTOP));
    if (wanted != style) SetWindowLongPtrW(buttons_[i], GWL_STYLE, static_cast<LONG_PTR>(wanted));
  }
}

void RadioGroup::place(int dpi, POINT scroll) {
  Control::place(dpi, scroll);
  // The choices in equal columns inside the frame, vertically centred below its top
  // line.
  // In the description's pixels: clear of the frame's line at either side, below
  // its top line, one row of the form's font per row of choices.
  constexpr int kSideInset = 8;
  constexpr int kTopInset = 10;
  constexpr int kRowHeight = 18;
  const form::Control& d = described();
  const int columns = std::max(1, d.columns);
  const int inner = d.bounds.width - 2 * kSideInset;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const form::Bounds b{d.bounds.left + kSideInset + column * inner / columns,
                         d.bounds.top + kTopInset + row * kRowHeight, inner / columns, kRowHeight};
    const RECT r = scaled(b, dpi, scroll);
    moveTo(buttons_[i], r);
  }
}

void RadioGroup::setFont(HFONT font) {
  Control::setFont(font);
  for (HWND button : buttons_)
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HWND RadioGroup::tabStop() const {
  const int selected = itemIndex();
  return selected < 0 ? nullptr : buttons_[static_cast<std::size_t>(selected)];
}

bool RadioGroup::owns(HWND window) const {
  return window == handle() || std::ranges::find(buttons_, window) != buttons_.end();
}

std::vector<HWND> RadioGroup::parts() const {
  std::vector<HWND> all{handle()};
  all.insert(all.end(), buttons_.begin(), buttons_.end());
  return all;
}

void RadioGroup::command(HWND from, WORD code) {
  if (code == BN_CLICKED && std::ranges::find(buttons_, from) != buttons_.end()) updateTabStops();
}

LRESULT RadioGroup::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) {
    int step = 0;
    if (wParam == VK_LEFT || wParam == VK_UP) step = -1;
    if (wParam == VK_RIGHT || wParam == VK_DOWN) step = 1;
    if (step != 0) {
      const auto at = std::ranges::find(buttons_, window) - buttons_.begin();
      const auto n = static_cast<std::ptrdiff_t>(buttons_.size());
      HWND next = buttons_[static_cast<std::size_t>((at + step + n) % n)];
      SetFocus(next);
      SendMessageW(next, BM_CLICK, 0, 0);
      return 0;
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}
