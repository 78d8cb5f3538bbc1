// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyEvents.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "SjisText.h"

namespace keyevents {
namespace {

enum class Typed {
  Nothing,  // a key-down event only
  Byte,     // the one fixed byte of the row
  Text,     // the event's text, as code page 932 bytes
};

struct KeyRow {
  int qtKey;
  quint16 virtualKey;
  Typed typed;
  char byte = 0;
};

constexpr std::array kKeyTable{
    KeyRow{Qt::Key_Backspace, 8, Typed::Byte, '\b'},
    KeyRow{Qt::Key_Tab, 9, Typed::Nothing},
    KeyRow{Qt::Key_Backtab, 9, Typed::Nothing},
    KeyRow{Qt::Key_Return, 13, Typed::Byte, '\r'},
    KeyRow{Qt::Key_Enter, 13, Typed::Byte, '\r'},
    KeyRow{Qt::Key_Shift, 16, Typed::Nothing},
    KeyRow{Qt::Key_Control, 17, Typed::Nothing},
    KeyRow{Qt::Key_Alt, 18, Typed::Nothing},
    KeyRow{Qt::Key_Pause, 19, Typed::Nothing},
    KeyRow{Qt::Key_CapsLock, 20, Typed::Nothing},
    KeyRow{Qt::Key_Escape, 27, Typed::Byte, '\x1b'},
    KeyRow{Qt::Key_Space, 32, Typed::Text},
    KeyRow{Qt::Key_PageUp, 33, Typed::Nothing},
    KeyRow{Qt::Key_PageDown, 34, Typed::Nothing},
    KeyRow{Qt::Key_End, 35, Typed::Nothing},
    KeyRow{Qt::Key_Home, 36, Typed::Nothing},
    KeyRow{Qt::Key_Left, 37, Typed::Nothing},
    KeyRow{Qt::Key_Up, 38, Typed::Nothing},
    KeyRow{Qt::Key_Right, 39, Typed::Nothing},
    KeyRow{Qt::Key_Down, 40, Typed::Nothing},
    KeyRow{Qt::Key_Insert, 45, Typed::Nothing},
    KeyRow{Qt::Key_Delete, 46, Typed::Nothing},  // X11 gives it the text "\x7f"
    KeyRow{Qt::Key_Meta, 91, Typed::Nothing},
    KeyRow{Qt::Key_Menu, 93, Typed::Nothing},
    KeyRow{Qt::Key_NumLock, 144, Typed::Nothing},
    KeyRow{Qt::Key_ScrollLock, 145, Typed::Nothing},
};

const KeyRow* findRow(int qtKey) {
  const auto row = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                [qtKey](const KeyRow& r) { return r.qtKey == qtKey; });
  return row == kKeyTable.end() ? nullptr : &*row;
}

bool isLetter(int qtKey) { return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z; }
bool isDigit(int qtKey) { return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9; }
bool isFunctionKey(int qtKey) { return qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24; }

bool hasControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

}  // namespace

quint16 virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (const KeyRow* row = findRow(key)) return row->virtualKey;
  if (isDigit(key)) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return static_cast<quint16>((keypad ? 96 : 48) + (key - Qt::Key_0));
  }
  if (isLetter(key)) return static_cast<quint16>(key);  // Qt::Key_A is 'A'
  if (isFunctionKey(key)) return static_cast<quint16>(112 + (key - Qt::Key_F1));
  return 0;
}

std::string characters(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  const int key = event.key();

  const KeyRow* row = findRow(key);
  if (row && row->typed == Typed::Nothing) return {};
  if (isFunctionKey(key)) return {};
  if (row && row->typed == Typed::Byte) {
    // Enter types 13 with any modifier, so its own character never wipes the
    // result that its key-down has just computed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return std::string(1, row->byte);
    return alt && !ctrl ? std::string() : std::string(1, row->byte);
  }
  if (alt && !ctrl) return {};  // Alt+key is a menu key, not a character
  if (ctrl && !alt) {
    if (isLetter(key)) return std::string(1, static_cast<char>(key - Qt::Key_A + 1));
    return {};
  }
  const QString text = event.text();
  if (text.isEmpty() || hasControlCharacter(text)) return {};
  return committedCharacters(text);
}

std::string committedCharacters(const QString& text) { return toSjis(text); }

}  // namespace keyevents
