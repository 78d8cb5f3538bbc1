// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932 on Windows: the system's own tables, through WideCharToMultiByte and
// MultiByteToWideChar, so the program needs no iconv.

#include <windows.h>

#include <array>

#include "Cp932Backend.h"

namespace cp932::backend {
namespace {

constexpr UINT kCodePage = 932;

// UTF-16 units of one code point; none for a lone surrogate or a value past U+10FFFF.
int toUtf16(char32_t c, std::array<wchar_t, 2>& units) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  if (c < 0x10000) {
    units[0] = static_cast<wchar_t>(c);
    return 1;
  }
  const char32_t v = c - 0x10000;
  units[0] = static_cast<wchar_t>(0xD800 + (v >> 10));
  units[1] = static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
  return 2;
}

}  // namespace

// The bytes of one character, or an empty string outside the code page. Windows would
// put a "best fit" look-alike or the default character in place of a missing one;
// WC_NO_BEST_FIT_CHARS and the used-default flag tell the two apart.
std::string encodeOne(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  std::array<wchar_t, 2> units{};
  const int count = toUtf16(c, units);
  if (count == 0) return {};
  std::array<char, 8> out{};
  BOOL usedDefault = FALSE;
  const int bytes =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, units.data(), count, out.data(),
                          static_cast<int>(out.size()), nullptr, &usedDefault);
  if (bytes <= 0 || usedDefault) return {};
  return std::string(out.data(), static_cast<std::size_t>(bytes));
}

char32_t decodeFirst(std::string_view bytes, std::size_t& used) {
  for (used = 1; used <= 2 && used <= bytes.size(); ++used) {
    wchar_t unit = 0;
    if (MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(used),
                            &unit, 1) == 1) {
      return static_cast<char32_t>(unit);
    }
  }
  used = 1;
  return U'\uFFFD';
}

}  // namespace cp932::backend
