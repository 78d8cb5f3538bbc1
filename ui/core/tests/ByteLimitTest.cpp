// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ByteLimit.h"
#include "Cp932.h"

namespace {

TEST(Cp932, WidthCountsBytesOfTheCodePage) {
  EXPECT_EQ(cp932::width(U'7'), 1u);
  EXPECT_EQ(cp932::width(U'\x7f'), 1u);
  EXPECT_EQ(cp932::width(U'ｱ'), 1u);  // half-width katakana
  EXPECT_EQ(cp932::width(U'あ'), 2u);
  EXPECT_EQ(cp932::width(U'１'), 2u);  // full-width digit
  EXPECT_EQ(cp932::width(U'～'), 2u);  // U+FF5E, code page 932's wave dash
  EXPECT_EQ(cp932::width(U'😀'), 0u);
  EXPECT_EQ(cp932::width(U'\u200f'), 0u);  // right-to-left mark
  EXPECT_EQ(cp932::width(char32_t{0xD800}), 0u);
}

TEST(Cp932, ACharacterIsInTheCodePageOnlyIfItsBytesReadBackAsIt) {
  // One converter maps these one way, to bytes that read back as \ ~ ～ － ∥ ￠ ￡ ￢.
  for (const char32_t c : std::u32string_view(U"¥‾〜−‖¢£¬")) {
    EXPECT_EQ(cp932::width(c), 0u) << static_cast<unsigned>(c);
    EXPECT_EQ(cp932::encode(std::u32string(1, c)), "?") << static_cast<unsigned>(c);
  }
  EXPECT_EQ(cp932::encode(U"\\~～－∥￠￡￢"),
            "\\~\x81\x60\x81\x7c\x81\x61\x81\x91\x81\x92\x81\xca");
}

TEST(Cp932, EncodesAndDecodesTheWindowTexts) {
  EXPECT_EQ(cp932::encode(U"税額 12"), "\x90\xc5\x8a\x7a 12");
  EXPECT_EQ(cp932::encode(U"a😀b"), "a?b");
  EXPECT_EQ(cp932::decode("\x90\xc5\x8a\x7a 12"), U"税額 12");
  EXPECT_EQ(cp932::decode("\x82"), U"\uFFFD");  // a lead byte alone
  EXPECT_EQ(cp932::decode("1\xa0"
                          "2"),
            U"1\uFFFD"
            "2");  // 0xA0 is no character
}

TEST(ByteLimit, FitToRoomTakesTheFrontUpToTheFirstCharacterItCannotTake) {
  struct Case {
    const char* name;
    std::u32string inserted;
    std::size_t room;
    std::u32string fitted;
  };
  const Case cases[] = {
      {"fits", U"123", 8, U"123"},
      {"cut-at-room", U"123456789", 8, U"12345678"},
      {"double-byte-counts-two", U"あいう", 5, U"あい"},
      {"never-splits-a-character", U"1あ", 2, U"1"},
      {"stops-at-the-first-that-does-not-fit", U"あ1", 1, U""},
      {"half-width-katakana-counts-one", U"ｱｲｳ", 2, U"ｱｲ"},
      {"tab-ends-a-copied-row", U"300000\t1", 8, U"300000"},
      {"line-feed-ends-the-insertion", U"12\n34", 8, U"12"},
      {"trailing-line-break-of-a-cell", U"300000\r\n", 8, U"300000"},
      {"no-break-space-is-outside-the-code-page", U"3\u00a0000", 8, U"3"},
      {"outside-the-code-page-first", U"😀12", 8, U""},
      {"right-to-left-mark", U"1\u200f2", 8, U"1"},
      {"c1-control", U"1\u00852", 8, U"1"},
      {"delete-character", U"1\x7f2", 8, U"1"},
      {"nul",
       std::u32string(U"1\0"
                      "2",
                      3),
       8, U"1"},
      {"no-room", U"1", 0, U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytelimit::fitToRoom(c.inserted, c.room), c.fitted);
  }
}

TEST(ByteLimit, FitInsertionLeavesRoomForTheTextOutsideTheSelection) {
  struct Case {
    const char* name;
    std::u32string text;
    std::size_t selStart, selEnd;
    std::u32string inserted;
    std::size_t maxBytes;
    std::u32string fitted;
  };
  const Case cases[] = {
      {"full-box-at-its-start", U"12345678", 0, 0, U"9", 8, U""},
      {"full-box-in-its-middle", U"12345678", 3, 3, U"9", 8, U""},
      {"full-dependents-box", U"12", 0, 0, U"3", 2, U""},
      {"double-byte-into-one-byte-of-room", U"1234567", 0, 0, U"あ", 8, U""},
      {"paste-at-the-start", U"1234567", 0, 0, U"xy", 8, U"x"},
      {"paste-over-a-selection", U"12345678", 2, 4, U"xyz", 8, U"xy"},
      {"commit-at-the-start", U"123456", 0, 0, U"税額", 8, U"税"},
      {"whole-text-selected", U"12345678", 0, 8, U"987654321", 8, U"98765432"},
      {"selection-of-double-byte-characters", U"あいう12", 0, 4, U"123456", 8, U"123456"},
      {"program-text-over-the-limit", U"-2147483648", 11, 11, U"1", 8, U""},
      {"selection-past-the-end-is-clamped", U"12", 1, 9, U"345", 2, U"3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytelimit::fitInsertion(c.text, c.selStart, c.selEnd, c.inserted, c.maxBytes),
              c.fitted);
  }
}

}  // namespace
