// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "InputRules.h"

namespace {

using input::Way;

TEST(InputRules, OnlyAClickOrAClosingPopupKeepsTheCaretOnFocus) {
  using input::FocusCause;
  EXPECT_TRUE(input::selectsAllOnFocus(FocusCause::Keyboard));
  EXPECT_TRUE(input::selectsAllOnFocus(FocusCause::Activation));
  EXPECT_TRUE(input::selectsAllOnFocus(FocusCause::Program));
  EXPECT_FALSE(input::selectsAllOnFocus(FocusCause::MouseClick));
  EXPECT_FALSE(input::selectsAllOnFocus(FocusCause::PopupClosed));
}

TEST(InputRules, EveryWayInIsCutAlikeAndARefusalSoundsForTheUserOnly) {
  constexpr Way kWays[] = {Way::Typed,   Way::Pasted,    Way::PrimarySelection,
                           Way::Dropped, Way::Committed, Way::AssistiveTechnology};
  struct Case {
    const char* name;
    input::Target box;
    std::u32string_view inserted;
    std::u32string_view taken;
  };
  const Case cases[] = {
      {"fits-at-the-caret", {U"1234", 2, 2, 8}, U"9", U"9"},
      {"cut-to-the-room", {U"1234567", 0, 0, 8}, U"xy", U"x"},
      {"over-a-selection", {U"12345678", 2, 4, 8}, U"xyz", U"xy"},
      {"double-byte-into-one-byte", {U"1234567", 0, 0, 8}, U"あ", U""},
      {"full-box", {U"12", 1, 1, 2}, U"3", U""},
      {"refused-character-first", {U"1", 1, 1, 8}, U"\t1", U""},
      {"read-only-takes-nothing", {U"13070", 0, 5, 0, true}, U"1", U""},
      {"no-limit-still-stops-at-a-control", {U"", 0, 0, 0}, U"12\n3", U"12"},
  };
  for (const Case& c : cases) {
    for (Way way : kWays) {
      SCOPED_TRACE(std::string(c.name) + " way " + std::to_string(static_cast<int>(way)));
      const input::Admission a = input::admit(way, c.box, c.inserted);
      EXPECT_EQ(a.taken, c.taken);
      EXPECT_EQ(a.refused, c.taken.empty());
      EXPECT_EQ(a.alert, c.taken.empty() && way != Way::AssistiveTechnology);
    }
  }
}

TEST(InputRules, AnEmptyInsertionIsNeitherTakenNorRefused) {
  const input::Admission a = input::admit(Way::Pasted, {U"12", 1, 1, 8}, U"");
  EXPECT_TRUE(a.taken.empty());
  EXPECT_FALSE(a.refused);
  EXPECT_FALSE(a.alert);
}

TEST(InputRules, TheButtonClicksOncePerPress) {
  using input::ButtonKey;
  const input::Modifiers none;
  EXPECT_TRUE(input::clicksButton(ButtonKey::Enter, none, false));
  EXPECT_FALSE(input::clicksButton(ButtonKey::Enter, none, true));
  EXPECT_FALSE(input::clicksButton(ButtonKey::Enter, {.shift = true}, false));
  EXPECT_FALSE(input::clicksButton(ButtonKey::Enter, {.ctrl = true}, false));
  EXPECT_FALSE(input::clicksButton(ButtonKey::Enter, {.alt = true}, false));
  EXPECT_TRUE(input::clicksButton(ButtonKey::Space, none, false));
  EXPECT_FALSE(input::clicksButton(ButtonKey::Space, none, true));
}

}  // namespace
