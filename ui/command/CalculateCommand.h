// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Calculate command and the key rules of the two input boxes.
//
// The window's handlers forward here: the button's click and an Enter key-down in
// either input box run the command; every other character typed into either input
// box puts the result box back to "0" before the box takes the character in.

#include <cstdint>
#include <string_view>

#include "CalcWindow.h"

// "源泉徴収税計算関数エラー終了" in Shift-JIS: shown when the computation fails.
inline constexpr std::string_view kCalcFailureMessage =
    "\x8c\xb9\x90\xf2\x92\xa5\x8e\xfb\x90\xc5\x8c\x76\x8e\x5a\x8a\xd6"
    "\x90\x94\x83\x47\x83\x89\x81\x5b\x8f\x49\x97\xb9";

inline constexpr std::uint16_t kEnterKeyCode = 13;
inline constexpr char kEnterChar = '\r';

// Reads the inputs, writes back the values used, computes and shows the tax.
void runCalculate(CalcWindow& window);

// Key-down in an input box: Enter (code 13) runs the command, whatever the modifiers.
void inputKeyDown(CalcWindow& window, std::uint16_t keyCode);

// A character typed into an input box: anything but 13 resets the result to "0".
void inputKeyPress(CalcWindow& window, char character);
