// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where code page 932's tables come from: glibc's iconv on Linux
// (Cp932Iconv.cpp), the code page functions of Windows there (Cp932Windows.cpp).
// Cp932.cpp builds the whole-text rules on these two.

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932::backend {

// The bytes the platform's table gives one character beyond ASCII, not a surrogate;
// empty when it gives none. Whether they convert back is Cp932.cpp's to check.
[[nodiscard]] std::string encodeOne(char32_t c);

// The character that bytes (starting with a byte of 0x80 or more) begin with, and in
// used the bytes it takes; U+FFFD with used 1 when they begin no valid character.
[[nodiscard]] char32_t decodeFirst(std::string_view bytes, std::size_t& used);

}  // namespace cp932::backend
