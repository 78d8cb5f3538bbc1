// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's keyboard navigation: Tab and Shift+Tab move through the tab order,
// wrapping, past stops that are hidden or disabled; the focus is remembered when the
// window is deactivated or hidden and given back when it returns, to the first tab
// stop the first time.

#include <windows.h>

#include <vector>

#include "Control.h"

class KeyboardNavigation {
 public:
  explicit KeyboardNavigation(HWND window) : window_(window) {}

  void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
  [[nodiscard]] const std::vector<Control*>& tabOrder() const { return tabOrder_; }

  // Tab and Shift+Tab for this window; true when the message was such a key.
  bool handleDialogKey(const MSG& message);
  void rememberFocus();
  void restoreFocus();

 private:
  void moveFocus(bool backwards);

  HWND window_;
  HWND lastFocus_ = nullptr;
  std::vector<Control*> tabOrder_;
};
