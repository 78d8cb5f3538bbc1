// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TextRules.h"

namespace {

TEST(LeadingInteger, ReadsTheLeadingNumberByte_by_byte) {
  struct Case {
    const char* name;
    std::string text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"letters", "abc", 0},
      {"leading-spaces", "  12", 12},
      {"every-white-space-byte", std::string("\t\n\v\f\r 7"), 7},
      {"plus-sign", "+12", 12},
      {"leading-zeros", "00012", 12},
      {"trailing-letters", "12abc", 12},
      {"space-inside", "12 34", 12},
      {"comma-inside", "1,000", 1},
      {"minus", "-5", -5},
      {"minus-zero", "-0", 0},
      {"space-after-sign", "- 5", 0},
      {"two-signs", "+-5", 0},
      {"lone-sign", "-", 0},
      {"full-width-digits", "\x82\x50\x82\x51\x82\x52", 0},
      {"full-width-space-is-not-white-space",
       "\x81\x40"
       "300000",
       0},
      {"space-then-plus", " +300000", 300000},
      {"nul-ends-the-number",
       std::string("12\0"
                   "3",
                   4),
       12},
      {"eight-digits", "99999999", 99999999},
      {"largest-int32", "2147483647", 2147483647},
      {"smallest-int32", "-2147483648", -2147483647 - 1},
      {"beyond-int32-saturates", "2147483648", 2147483647},
      {"far-beyond-int32-saturates-negative", "-" + std::string(5000, '9'), -2147483647 - 1},
      {"long-zeros-then-digit", std::string(5000, '0') + "42", 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(leadingInteger(c.text), c.value);
  }
}

TEST(DecimalText, WritesPlainAsciiDecimal) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(300000), "300000");
  EXPECT_EQ(decimalText(-9), "-9");
  EXPECT_EQ(decimalText(-2147483647 - 1), "-2147483648");
}

}  // namespace
