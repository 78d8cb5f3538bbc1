// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "KeyEvents.h"

namespace {

TEST(KeyEvents, KeyDownCodesAndCharacterBytes) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // as X11 delivers it
    quint16 virtualKey;
    std::string characters;
  };
  const Case cases[] = {
      {"return", Qt::Key_Return, Qt::NoModifier, "\r", 13, "\r"},
      {"keypad-enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, "\r"},
      {"ctrl-return", Qt::Key_Return, Qt::ControlModifier, "\r", 13, "\r"},
      {"alt-return", Qt::Key_Return, Qt::AltModifier, "\r", 13, "\r"},
      {"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, "\b"},
      {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, "\x1b"},
      {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9, ""},
      {"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, ""},
      {"left", Qt::Key_Left, Qt::NoModifier, "", 37, ""},
      {"home", Qt::Key_Home, Qt::NoModifier, "", 36, ""},
      {"end", Qt::Key_End, Qt::NoModifier, "", 35, ""},
      {"f5", Qt::Key_F5, Qt::NoModifier, "", 116, ""},
      {"shift", Qt::Key_Shift, Qt::ShiftModifier, "", 16, ""},
      {"digit", Qt::Key_7, Qt::NoModifier, "7", 55, "7"},
      {"keypad-digit", Qt::Key_7, Qt::KeypadModifier, "7", 103, "7"},
      {"letter", Qt::Key_A, Qt::NoModifier, "a", 65, "a"},
      {"shifted-letter", Qt::Key_A, Qt::ShiftModifier, "A", 65, "A"},
      {"ctrl-v", Qt::Key_V, Qt::ControlModifier, "\x16", 86, "\x16"},
      {"ctrl-digit", Qt::Key_1, Qt::ControlModifier, "1", 49, ""},
      {"alt-letter", Qt::Key_A, Qt::AltModifier, "a", 65, ""},
      {"alt-digit", Qt::Key_1, Qt::AltModifier, "1", 49, ""},
      {"ctrl-alt-letter", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "\x11", 81, ""},
      {"altgr-digit", Qt::Key_BraceLeft, Qt::GroupSwitchModifier, "{", 0, "{"},
      {"ctrl-j", Qt::Key_J, Qt::ControlModifier, "\n", 74, "\n"},
      {"ctrl-m", Qt::Key_M, Qt::ControlModifier, "\r", 77, "\r"},
      {"full-width-digit", Qt::Key_1, Qt::NoModifier, "\uFF11", 49, "\x82\x50"},
      {"kana", Qt::Key_unknown, Qt::NoModifier, "\u3042", 0, "\x82\xa0"},
      {"half-width-kana", Qt::Key_unknown, Qt::NoModifier, "\uFF71", 0, "\xb1"},
      {"outside-the-code-page", Qt::Key_unknown, Qt::NoModifier, "\U0001F600", 0, "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(keyevents::virtualKey(event), c.virtualKey);
    EXPECT_EQ(keyevents::characters(event), c.characters);
  }
}

}  // namespace
