// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellValues.h"

#include <array>
#include <limits>

namespace taxcli {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::string narrowed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 == 0xEF && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      // U+FF01..U+FF3F are EF BC 81..BF, U+FF40..U+FF5E are EF BD 80..9E.
      if (b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
        out += static_cast<char>(b2 - 0x81 + 0x21);
        i += 2;
        continue;
      }
      if (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
        out += static_cast<char>(b2 - 0x80 + 0x60);
        i += 2;
        continue;
      }
    }
    if (text.substr(i).starts_with("\u3000")) {
      out += ' ';
      i += 2;
      continue;
    }
    if (text.substr(i).starts_with("\u2212")) {
      out += '-';
      i += 2;
      continue;
    }
    out += static_cast<char>(b0);
  }
  return out;
}

namespace {

// The number rule on text that is ASCII throughout.
ReadValue readAsciiNumber(std::string_view text) {
  std::string_view digits = trimmed(text);
  if (digits.empty()) return {ReadStatus::Empty, 0};
  bool negative = false;
  if (digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return {ReadStatus::NotAWholeNumber, 0};
  // Groups: the first of 1 to 3 digits when separators are used, then groups of 3.
  std::int64_t value = 0;
  std::size_t groupLength = 0;
  bool firstGroup = true;
  bool tooLarge = false;
  for (const char c : digits) {
    if (c == ',') {
      if (groupLength == 0 || (firstGroup ? groupLength > 3 : groupLength != 3)) {
        return {ReadStatus::NotAWholeNumber, 0};
      }
      firstGroup = false;
      groupLength = 0;
      continue;
    }
    if (!isDigit(c)) return {ReadStatus::NotAWholeNumber, 0};
    ++groupLength;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) {
      tooLarge = true;
      value = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;  // stays bounded
    }
  }
  if (groupLength == 0 || (!firstGroup && groupLength != 3)) {
    return {ReadStatus::NotAWholeNumber, 0};
  }
  if (negative && value != 0) return {ReadStatus::Negative, 0};
  if (tooLarge) return {ReadStatus::TooLarge, 0};
  return {ReadStatus::Ok, static_cast<std::int32_t>(value)};
}

bool isAsciiText(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

ReadValue readWholeNumber(std::string_view text) {
  // Most cells are plain ASCII, read without a copy.
  if (isAsciiText(text)) return readAsciiNumber(text);
  const std::string narrow = narrowed(text);
  return readAsciiNumber(narrow);
}

ReadValue readSpouse(std::string_view text) {
  const std::string word = lowered(trimmed(isAsciiText(text) ? std::string(text) : narrowed(text)));
  struct Word {
    std::string_view text;
    std::int32_t spouse;
  };
  static constexpr std::array kWords{
      Word{"", 0},   Word{"なし", 0},  Word{"無", 0},   Word{"0", 0},
      Word{"no", 0}, Word{"false", 0}, Word{"あり", 1}, Word{"有", 1},
      Word{"1", 1},  Word{"yes", 1},   Word{"true", 1},
  };
  for (const Word& known : kWords) {
    if (word == known.text) return {ReadStatus::Ok, known.spouse};
  }
  return {ReadStatus::UnknownWord, 0};
}

std::string_view describe(ReadStatus status) {
  switch (status) {
    case ReadStatus::Ok:
      return "is fine";
    case ReadStatus::Empty:
      return "is empty";
    case ReadStatus::NotAWholeNumber:
      return "is not a whole number";
    case ReadStatus::Negative:
      return "is negative";
    case ReadStatus::TooLarge:
      return "is too large (at most 2147483647)";
    case ReadStatus::UnknownWord:
      return "is not a spouse word (あり/なし, 有/無, 1/0, yes/no, true/false)";
  }
  return "cannot be read";
}

}  // namespace taxcli
