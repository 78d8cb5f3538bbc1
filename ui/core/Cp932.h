// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shift-JIS as the window's code page 932, on Unicode code points. Backed by the C
// library's iconv on Linux and by the system's code page functions on Windows
// (Cp932Backend.h), so no toolkit is needed here.

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// Bytes the character takes in code page 932: 1 for ASCII and half-width katakana,
// 2 for the rest of the code page, 0 when the code page has no such character. A
// character is in the code page only if its bytes convert back to it.
[[nodiscard]] std::size_t width(char32_t c);

// Bytes of a whole text; characters outside the code page count as the "?" that
// stands for them.
[[nodiscard]] std::size_t length(std::u32string_view text);

// Code page 932 bytes; a character outside the code page becomes "?".
[[nodiscard]] std::string encode(std::u32string_view text);

// Code points of code page 932 bytes; a byte that starts no valid character becomes
// U+FFFD.
[[nodiscard]] std::u32string decode(std::string_view bytes);

}  // namespace cp932
