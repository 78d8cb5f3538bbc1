// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <algorithm>

#include "Cp932.h"
#include "Utf8Append.h"

namespace taxcli {
namespace {

// The character at bytes[i] and its length; 0 when the bytes there are not UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8At(std::string_view bytes, std::size_t i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool isAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

bool isValidUtf8(std::string_view bytes) {
  char32_t c = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8At(bytes, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

Encoding encodingOf(std::string_view bytes) {
  if (isAscii(bytes)) return Encoding::Unknown;
  return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp932;
}

std::string toUtf8(std::string_view bytes, Encoding encoding) {
  if (isAscii(bytes)) return std::string(bytes);
  std::string out;
  if (encoding == Encoding::Cp932) {
    for (char32_t c : cp932::decode(bytes)) utf8::append(out, c);
    return out;
  }
  char32_t c = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8At(bytes, i, c);
    if (length == 0) {
      utf8::append(out, U'\uFFFD');
      ++i;
    } else {
      utf8::append(out, c);
      i += length;
    }
  }
  return out;
}

std::string fromUtf8(std::string_view text, Encoding encoding) {
  if (encoding != Encoding::Cp932 || isAscii(text)) return std::string(text);
  std::u32string characters;
  char32_t c = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8At(text, i, c);
    characters += length == 0 ? U'\uFFFD' : c;
    i += std::max<std::size_t>(length, 1);
  }
  return cp932::encode(characters);
}

std::string EncodingGuess::read(std::string_view bytes) {
  if (encoding_ == Encoding::Unknown) encoding_ = encodingOf(bytes);
  return toUtf8(bytes, encoding_);
}

}  // namespace taxcli
