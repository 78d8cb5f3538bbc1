// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WideText.h"

#include "Cp932.h"

namespace widetext {

std::wstring fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string toUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

std::wstring fromBlock(const wchar_t* block, std::size_t bytes) {
  if (!block) return {};
  const std::wstring_view units(block, bytes / sizeof(wchar_t));
  return std::wstring(units.substr(0, units.find(L'\0')));
}

std::u32string toU32(std::wstring_view wide) {
  std::u32string text;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const auto unit = static_cast<char32_t>(wide[i]);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < wide.size()) {
      const auto low = static_cast<char32_t>(wide[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        ++i;
        continue;
      }
    }
    text += unit;
  }
  return text;
}

std::wstring fromU32(std::u32string_view text) {
  std::wstring wide;
  for (char32_t c : text) {
    if (c >= 0x10000 && c <= 0x10FFFF) {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(c);
    }
  }
  return wide;
}

std::wstring windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string sjisText(HWND control) { return cp932::encode(toU32(windowText(control))); }

void setSjisText(HWND control, std::string_view sjis) {
  SetWindowTextW(control, fromU32(cp932::decode(sjis)).c_str());
}

}  // namespace widetext
