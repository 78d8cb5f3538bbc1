// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The leading-integer rule on arbitrary bytes, held against a model that reads the
// digits as a decimal string and compares it with the int32 limits as strings, so it
// shares no arithmetic with the rule.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "TextRules.h"

namespace {

std::int32_t model(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string_view::npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  std::string digits;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (digits.empty() && text[i] == '0') continue;  // leading zeros say nothing
    digits += text[i];
  }
  const std::string limit = negative ? "2147483648" : "2147483647";
  if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  }
  const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (leadingInteger(text) != model(text)) std::abort();
  return 0;
}
