// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt delivers one key-press event per key. The window's handlers expect what a
// desktop platform's message loop makes of it: a key-down event with a 16-bit
// virtual-key code, then, for keys that type something, one character event per
// byte of code page 932. This is the translation of Qt's keys to the core's key
// rule (InputRules.h), which decides what each press gives.

#include <QtGlobal>
#include <string>

#include "InputRules.h"

class QKeyEvent;

namespace keyevents {

// Virtual-key code of the key-down event: Enter and keypad Enter give 13,
// Backspace 8, Escape 27, digits and letters their ASCII capitals; 0 for a key the
// table does not know.
[[nodiscard]] quint16 virtualKey(const QKeyEvent& event);

// What the key rule makes of the key press.
[[nodiscard]] input::KeyOutcome outcome(const QKeyEvent& event);

// Bytes of the character events the key press raises, in order (the rule's
// characters in code page 932).
[[nodiscard]] std::string characters(const QKeyEvent& event);

}  // namespace keyevents
