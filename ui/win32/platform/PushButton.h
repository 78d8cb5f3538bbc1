// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that is neither the default nor the cancel button: Enter, without
// Shift, Ctrl or Alt, clicks it while it has the focus, once per press however long
// the key is held. Its hint shows as a tooltip
// while the pointer rests on it.

#include <functional>

#include "Control.h"

class PushButton : public Control {
 public:
  PushButton(HWND parent, int id, const form::Control& described);
  static constexpr form::Kind kKind = form::Kind::Button;

  [[nodiscard]] HWND tabStop() const override { return handle(); }
  void command(HWND from, WORD code) override;
  void setFont(HFONT font) override;

  std::function<void()> onClick;

 protected:
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND tooltip_ = nullptr;
  std::wstring hint_;
};
