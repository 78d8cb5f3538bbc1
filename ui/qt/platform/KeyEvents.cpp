// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyEvents.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "SjisText.h"

namespace keyevents {
namespace {

struct KeyRow {
  int qtKey;
  quint16 virtualKey;
};

constexpr std::array kKeyTable{
    KeyRow{Qt::Key_Backspace, 8}, KeyRow{Qt::Key_Tab, 9},          KeyRow{Qt::Key_Backtab, 9},
    KeyRow{Qt::Key_Return, 13},   KeyRow{Qt::Key_Enter, 13},       KeyRow{Qt::Key_Shift, 16},
    KeyRow{Qt::Key_Control, 17},  KeyRow{Qt::Key_Alt, 18},         KeyRow{Qt::Key_Pause, 19},
    KeyRow{Qt::Key_CapsLock, 20}, KeyRow{Qt::Key_Escape, 27},      KeyRow{Qt::Key_Space, 32},
    KeyRow{Qt::Key_PageUp, 33},   KeyRow{Qt::Key_PageDown, 34},    KeyRow{Qt::Key_End, 35},
    KeyRow{Qt::Key_Home, 36},     KeyRow{Qt::Key_Left, 37},        KeyRow{Qt::Key_Up, 38},
    KeyRow{Qt::Key_Right, 39},    KeyRow{Qt::Key_Down, 40},        KeyRow{Qt::Key_Insert, 45},
    KeyRow{Qt::Key_Delete, 46},   KeyRow{Qt::Key_Meta, 91},        KeyRow{Qt::Key_Menu, 93},
    KeyRow{Qt::Key_NumLock, 144}, KeyRow{Qt::Key_ScrollLock, 145},
};

bool isLetter(int qtKey) { return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z; }
bool isDigit(int qtKey) { return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9; }
bool isFunctionKey(int qtKey) { return qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24; }

}  // namespace

quint16 virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  const auto row = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                [key](const KeyRow& r) { return r.qtKey == key; });
  if (row != kKeyTable.end()) return row->virtualKey;
  if (isDigit(key)) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return static_cast<quint16>((keypad ? 96 : 48) + (key - Qt::Key_0));
  }
  if (isLetter(key)) return static_cast<quint16>(key);  // Qt::Key_A is 'A'
  if (isFunctionKey(key)) return static_cast<quint16>(112 + (key - Qt::Key_F1));
  return 0;
}

input::KeyOutcome outcome(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // X11 reports the third-level key (AltGr) as the group switch, never as Ctrl+Alt.
  const input::Modifiers held{.shift = modifiers.testFlag(Qt::ShiftModifier),
                              .ctrl = modifiers.testFlag(Qt::ControlModifier),
                              .alt = modifiers.testFlag(Qt::AltModifier),
                              .altGr = modifiers.testFlag(Qt::GroupSwitchModifier)};
  const std::u32string typed = toU32(event.text());
  return input::keyPress({virtualKey(event), held, typed, event.isAutoRepeat()});
}

std::string characters(const QKeyEvent& event) {
  return toSjis(fromU32(outcome(event).characters));
}

}  // namespace keyevents
