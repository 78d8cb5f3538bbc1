// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932 on code points: what does not depend on where the tables come
// from. The tables are the platform's (Cp932Backend.h).

#include "Cp932.h"

#include <algorithm>

#include "Cp932Backend.h"

namespace cp932 {
namespace {

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The bytes of a character beyond ASCII, empty when it is not in the code page. A
// character is in it only if its bytes convert back to it: glibc's tables map ¥ ‾ 〜
// − ‖ ¢ £ ¬ one way (to \ ~ and the full-width forms), where Windows has no bytes
// for them, and a box must not take a character whose bytes read back as another.
std::string bytesOf(char32_t c) {
  if (isSurrogate(c) || c > 0x10FFFF) return {};
  std::string bytes = backend::encodeOne(c);
  if (bytes.empty()) return {};
  char32_t back = 0;
  if (static_cast<unsigned char>(bytes[0]) < 0x80) {
    back = bytes.size() == 1 ? static_cast<char32_t>(bytes[0]) : U'\uFFFD';
  } else {
    std::size_t used = 0;
    back = backend::decodeFirst(bytes, used);
    if (used != bytes.size()) back = U'\uFFFD';
  }
  return back == c ? bytes : std::string();
}

}  // namespace

std::size_t width(char32_t c) {
  if (c < 0x80) return 1;
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;  // half-width katakana
  return bytesOf(c).size();
}

std::size_t length(std::u32string_view text) {
  std::size_t bytes = 0;
  for (char32_t c : text) bytes += std::max<std::size_t>(width(c), 1);
  return bytes;
}

std::string encode(std::u32string_view text) {
  std::string bytes;
  for (char32_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
      continue;
    }
    const std::string one = bytesOf(c);
    bytes += one.empty() ? std::string("?") : one;
  }
  return bytes;
}

std::u32string decode(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      text += static_cast<char32_t>(byte);
      ++i;
      continue;
    }
    std::size_t used = 0;
    text += backend::decodeFirst(bytes.substr(i), used);
    i += used;
  }
  return text;
}

}  // namespace cp932
