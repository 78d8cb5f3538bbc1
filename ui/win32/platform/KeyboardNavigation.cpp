// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardNavigation.h"

#include <algorithm>

bool KeyboardNavigation::handleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  moveFocus(GetKeyState(VK_SHIFT) < 0);
  return true;
}

void KeyboardNavigation::moveFocus(bool backwards) {
  const auto n = static_cast<std::ptrdiff_t>(tabOrder_.size());
  if (n == 0) return;
  HWND focus = GetFocus();
  std::ptrdiff_t at =
      std::ranges::find_if(tabOrder_, [&](const Control* c) { return c->owns(focus); }) -
      tabOrder_.begin();
  if (at == n) at = backwards ? 0 : n - 1;
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t next = ((at + (backwards ? -step : step)) % n + n) % n;
    HWND target = tabOrder_[static_cast<std::size_t>(next)]->tabStop();
    if (target && IsWindowVisible(target) && IsWindowEnabled(target)) {
      SetFocus(target);
      return;
    }
  }
}

void KeyboardNavigation::rememberFocus() {
  HWND focus = GetFocus();
  if (focus && IsChild(window_, focus)) lastFocus_ = focus;
}

void KeyboardNavigation::restoreFocus() {
  if (lastFocus_ && IsWindow(lastFocus_) && IsChild(window_, lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  for (Control* control : tabOrder_) {
    if (HWND target = control->tabStop()) {
      SetFocus(target);
      return;
    }
  }
}
