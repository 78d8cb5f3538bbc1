// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Calculate command needs of a window, and nothing more.
//
// Texts are byte strings in the window's code page, Shift-JIS (code page 932). The
// rules look at single bytes, and every byte of a double-byte Shift-JIS character or
// a half-width katakana that could end a number is 128 or more, so no rule ever
// mistakes part of a Japanese character for a digit, a sign or white space. Each
// edition's window converts between its own strings (QString, UTF-16) and these
// bytes at its edge.

#include <cstdint>
#include <string>
#include <string_view>

enum class CalcBox { Kyuuyo, FuyouCnt, Zeigaku };

class CalcWindow {
 public:
  virtual ~CalcWindow() = default;

  // The whole text of an input box; an empty box gives "".
  [[nodiscard]] virtual std::string text(CalcBox box) const = 0;
  // Replaces the whole text, also of the read-only result box; raises no key event
  // and is not spoken (typing clears the old tax this way).
  virtual void setText(CalcBox box, std::string_view sjis) = 0;
  // Shows a result the command has worked out in the result box, as setText does, and
  // has a screen reader speak it wherever the focus is.
  virtual void showResult(std::string_view sjis) = 0;
  // ItemIndex of the spouse group: 0 "なし", 1 "あり".
  [[nodiscard]] virtual std::int32_t spouseIndex() const = 0;
  // A modal message box; returns once the user has closed it.
  virtual void showMessage(std::string_view sjis) = 0;
};
