// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An untitled group box with its choices as radio buttons, side by side in columns
// that share the group's width. Exactly one choice is selected, and it is the
// group's only tab stop; the arrow keys move the selection, as in a dialog.

#include <vector>

#include "Control.h"

class RadioGroup : public Control {
 public:
  RadioGroup(HWND parent, int id, const form::Control& described);
  static constexpr form::Kind kKind = form::Kind::RadioGroup;

  [[nodiscard]] int itemIndex() const;
  void setItemIndex(int index);
  [[nodiscard]] HWND button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
  }
  [[nodiscard]] int count() const { return static_cast<int>(buttons_.size()); }

  void place(int dpi, POINT scroll) override;
  void setFont(HFONT font) override;
  [[nodiscard]] HWND tabStop() const override;
  [[nodiscard]] bool owns(HWND window) const override;
  [[nodiscard]] std::vector<HWND> parts() const override;
  void command(HWND from, WORD code) override;

 protected:
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void updateTabStops();

  std::vector<HWND> buttons_;
};
