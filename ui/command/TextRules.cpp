// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRules.h"

#include <limits>

namespace {

constexpr bool isWhiteSpace(unsigned char byte) noexcept {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

constexpr bool isDigit(unsigned char byte) noexcept { return byte >= '0' && byte <= '9'; }

}  // namespace

std::int32_t leadingInteger(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && isWhiteSpace(static_cast<unsigned char>(text[i]))) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // The magnitude stops growing one past the int32 range, so a text of any length is
  // safe; the boxes' byte limits keep real input to eight digits anyway.
  constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && isDigit(static_cast<unsigned char>(text[i])); ++i) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (magnitude > kCap) magnitude = kCap;

  if (negative) return static_cast<std::int32_t>(-magnitude);
  return static_cast<std::int32_t>(magnitude == kCap ? kCap - 1 : magnitude);
}

std::string decimalText(std::int32_t value) { return std::to_string(value); }
