// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window turns the texts of its boxes into numbers and back.

#include <cstdint>
#include <string>
#include <string_view>

// The leading-integer rule: white space (bytes 9-13 and 32), one optional "+" or "-"
// directly before the digits, ASCII digits; any other byte ends the number, and no
// digits give 0. Never fails: a value beyond the int32 range saturates at its end.
[[nodiscard]] std::int32_t leadingInteger(std::string_view text) noexcept;

// Plain ASCII decimal: no leading zeros, no "+", no grouping, "-" before a negative.
[[nodiscard]] std::string decimalText(std::int32_t value);
