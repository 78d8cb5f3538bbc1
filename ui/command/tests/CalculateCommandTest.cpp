// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CalculateCommand.h"
#include "FakeCalcWindow.h"

namespace {

using Log = std::vector<std::string>;

TEST(CalculateCommand, TypicalCalculationRunsItsStepsInOrder) {
  FakeCalcWindow window;
  window.kyuuyo = "300000";
  window.fuyouCnt = "1";
  window.spouse = 1;
  window.zeigakuText = "0";

  runCalculate(window);

  EXPECT_EQ(window.log, (Log{"read kyuuyo", "read fuyouCnt", "read spouse", "write kyuuyo 300000",
                             "write fuyouCnt 1", "write zeigaku 8000"}));
  EXPECT_TRUE(window.messages.empty());
}

TEST(CalculateCommand, NegativeSalaryShowsTheMessageThenZero) {
  FakeCalcWindow window;
  window.kyuuyo = "-5";
  window.zeigakuText = "13070";  // a result from before, still on show

  runCalculate(window);

  EXPECT_EQ(window.log, (Log{"read kyuuyo", "read fuyouCnt", "read spouse", "write kyuuyo -5",
                             "write fuyouCnt 0", "message", "write zeigaku 0"}));
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0], kCalcFailureMessage);
  EXPECT_EQ(window.resultDuringMessage, Log{"13070"});
  EXPECT_EQ(window.kyuuyo, "-5");
}

TEST(CalculateCommand, SalaryTextsAreReadByTheLeadingIntegerRule) {
  struct Case {
    const char* name;
    const char* typed;
    const char* boxAfter;
    const char* result;
    bool message;
  };
  const Case cases[] = {
      {"empty", "", "0", "0", false},
      {"letters", "abc", "0", "0", false},
      {"leading-spaces", "  12", "12", "0", false},
      {"plus-sign", "+12", "12", "0", false},
      {"leading-zeros", "00012", "12", "0", false},
      {"trailing-letters", "12abc", "12", "0", false},
      {"space-inside", "12 34", "12", "0", false},
      {"comma-inside", "1,000", "1", "0", false},
      {"minus-five", "-5", "-5", "0", true},
      {"minus-zero", "-0", "0", "0", false},
      {"minus-space-five", "- 5", "0", "0", false},
      {"plus-minus-five", "+-5", "0", "0", false},
      {"full-width-digits", "\x82\x50\x82\x51\x82\x52", "0", "0", false},
      {"full-width-space-first",
       "\x81\x40"
       "300000",
       "0", "0", false},
      {"space-plus-300000", " +300000", "300000", "13070", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCalcWindow window;
    window.kyuuyo = c.typed;
    runCalculate(window);
    EXPECT_EQ(window.kyuuyo, c.boxAfter);
    EXPECT_EQ(window.zeigakuText, c.result);
    EXPECT_EQ(window.messages.size(), c.message ? 1u : 0u);
  }
}

TEST(CalculateCommand, DependentsAndSpouseReachTheComputation) {
  struct Case {
    const char* name;
    const char* kyuuyo;
    const char* fuyouCnt;
    std::int32_t spouse;
    const char* fuyouCntAfter;
    const char* result;
  };
  const Case cases[] = {
      {"empty-dependents-box", "200000", "", 0, "0", "7470"},
      {"digit-then-letter", "200000", "1x", 0, "1", "4930"},
      {"minus-nine-passed-on", "0", "-9", 0, "-9", "15930"},
      {"spouse-ari", "200000", "0", 1, "0", "4930"},
      {"spouse-nashi", "200000", "0", 0, "0", "7470"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCalcWindow window;
    window.kyuuyo = c.kyuuyo;
    window.fuyouCnt = c.fuyouCnt;
    window.spouse = c.spouse;
    runCalculate(window);
    EXPECT_EQ(window.fuyouCnt, c.fuyouCntAfter);
    EXPECT_EQ(window.zeigakuText, c.result);
    EXPECT_TRUE(window.messages.empty());
  }
}

TEST(KeyRules, EnterKeyDownRunsTheCommandOnceAndItsCharacterKeepsTheResult) {
  FakeCalcWindow window;
  window.kyuuyo = "300000";

  inputKeyDown(window, kEnterKeyCode);
  inputKeyPress(window, kEnterChar);

  EXPECT_EQ(window.zeigakuText, "13070");
  // Once: one reading of the salary, one result written, and nothing after it.
  EXPECT_EQ(std::ranges::count(window.log, "read kyuuyo"), 1);
  EXPECT_EQ(std::ranges::count(window.log, "write zeigaku 13070"), 1);
  EXPECT_EQ(window.log.back(), "write zeigaku 13070");
}

TEST(KeyRules, OtherKeyDownsDoNothing) {
  constexpr std::uint16_t kOtherKeys[] = {8, 9, 10, 27, 37, 46, 48, 65, 0x10d, 0xffff};
  for (std::uint16_t key : kOtherKeys) {
    SCOPED_TRACE(key);
    FakeCalcWindow window;
    window.zeigakuText = "8000";
    inputKeyDown(window, key);
    EXPECT_TRUE(window.log.empty());
  }
}

TEST(KeyRules, EveryCharacterButEnterResetsTheResult) {
  // Digits, Backspace (8), Escape (27), a control code, and both bytes of "あ".
  constexpr char kCharacters[] = {'1', '\b', '\x1b', '\x16', ' ', '\n', '\x82', '\xa0', '\0'};
  for (char character : kCharacters) {
    SCOPED_TRACE(static_cast<int>(character));
    FakeCalcWindow window;
    window.zeigakuText = "8000";
    inputKeyPress(window, character);
    EXPECT_EQ(window.log, Log{"write zeigaku 0"});
  }

  FakeCalcWindow window;
  window.zeigakuText = "8000";
  inputKeyPress(window, kEnterChar);  // with no key-down before it
  EXPECT_TRUE(window.log.empty());
}

TEST(KeyRules, EachResultTheCommandShowsIsSpokenButNoResetWhileTyping) {
  FakeCalcWindow window;
  window.kyuuyo = "300000";
  inputKeyDown(window, kEnterKeyCode);
  inputKeyPress(window, '1');
  window.kyuuyo = "-5";  // the failure message, then 0
  inputKeyDown(window, kEnterKeyCode);
  inputKeyPress(window, '\b');
  EXPECT_EQ(window.spoken, (Log{"13070", "0"}));
  EXPECT_EQ(window.zeigakuText, "0");
}

}  // namespace
