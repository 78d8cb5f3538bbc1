// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a salary, a count of dependents and a spouse cell are read, from UTF-8 text
// as a person or a spreadsheet writes them: ASCII or full-width characters,
// thousands separators, spaces around. A value that does not read is said so, never
// taken as 0 or wrapped: a batch must not compute a tax from a value nobody wrote.

#include <cstdint>
#include <string>
#include <string_view>

namespace taxcli {

enum class ReadStatus { Ok, Empty, NotAWholeNumber, Negative, TooLarge, UnknownWord };

struct ReadValue {
  ReadStatus status = ReadStatus::Ok;
  std::int32_t value = 0;
  [[nodiscard]] bool ok() const { return status == ReadStatus::Ok; }
};

// Full-width ASCII forms (U+FF01 to U+FF5E) as ASCII, the ideographic space and the
// minus sign U+2212 as their ASCII counterparts; everything else unchanged.
[[nodiscard]] std::string narrowed(std::string_view text);

// A whole number of 0 or more within the signed 32-bit range: digits with optional
// thousands separators in groups of three ("300,000"), spaces and tabs around.
// Empty text reads as Empty.
[[nodiscard]] ReadValue readWholeNumber(std::string_view text);

// A spouse cell: あり/なし, 有/無, 1/0, yes/no, true/false in any case, spaces
// around; an empty cell means none. Gives 1 for a spouse and 0 for none.
[[nodiscard]] ReadValue readSpouse(std::string_view text);

// What went wrong, for a message: "is not a whole number" and the like.
[[nodiscard]] std::string_view describe(ReadStatus status);

}  // namespace taxcli
