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

TEST(ByteLimit, FitToRoomKeepsWholeCharactersFromTheFront) {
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
      {"outside-the-code-page-is-dropped", U"1😀2\u200f3", 8, U"123"},
      {"control-characters-are-dropped", U"\t1\r\n2\x1b\x7f\u00853\0", 8, U"123"},
      {"no-room", U"1", 0, U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytelimit::fitToRoom(c.inserted, c.room), c.fitted);
  }
}

TEST(ByteLimit, LimitEditCutsOnlyWhatWasInserted) {
  using bytelimit::Text;
  struct Case {
    const char* name;
    std::u32string before, after;
    std::size_t cursorAfter, maxBytes;
    std::optional<Text> limited;
  };
  const Case cases[] = {
      {"typing-within-limit", U"1234567", U"12345678", 8, 8, std::nullopt},
      {"ninth-byte-refused", U"12345678", U"123456789", 9, 8, Text{U"12345678", 8}},
      {"typed-in-the-middle-refused", U"12345678", U"1234x5678", 5, 8, Text{U"12345678", 4}},
      {"double-byte-into-one-byte-of-room", U"1234567", U"1234567あ", 8, 8, Text{U"1234567", 7}},
      {"paste-cut-to-fit", U"12", U"12abcdefghij", 12, 8, Text{U"12abcdef", 8}},
      {"paste-over-selection", U"12345678", U"1abcdefghij8", 11, 8, Text{U"1abcdef8", 7}},
      {"paste-into-run-of-equal-characters", U"00", U"000000000", 7, 2, Text{U"00", 0}},
      {"deleting-from-over-long-program-text", U"-2147483648", U"-214748364", 10, 8, std::nullopt},
      {"third-byte-in-dependents-box", U"12", U"123", 3, 2, Text{U"12", 2}},
      {"character-outside-code-page-dropped", U"1", U"1😀", 2, 8, Text{U"1", 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytelimit::limitEdit(c.before, c.after, c.cursorAfter, c.maxBytes), c.limited);
  }
}

}  // namespace
