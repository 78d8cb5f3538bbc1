// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviour cases that hold for every edition's window, as data: keys and
// characters in, box texts and failure messages out. Each edition's window tests
// drive its real window through these steps and compare. No toolkit here.

#include <array>
#include <span>
#include <string_view>

#include "CalcWindow.h"

namespace behaviour {

// The three boxes, as the Calculate command names them.
using Box = CalcBox;
enum class Key { Enter, Backspace, Delete, Left, End };

struct Step {
  enum class Kind { Focus, Type, Press, Spouse };
  Kind kind = Kind::Type;
  Box box = Box::Kyuuyo;       // Focus: the box that takes the focus, not by a click
  std::u32string_view text{};  // Type: typed one character at a time
  Key key = Key::Enter;        // Press: a key that types no character but Enter, Backspace
  int spouse = 0;              // Spouse: the choice selected
};

[[nodiscard]] constexpr Step focus(Box box) { return {.kind = Step::Kind::Focus, .box = box}; }
[[nodiscard]] constexpr Step type(std::u32string_view text) {
  return {.kind = Step::Kind::Type, .text = text};
}
[[nodiscard]] constexpr Step press(Key key) { return {.kind = Step::Kind::Press, .key = key}; }
[[nodiscard]] constexpr Step spouse(int index) {
  return {.kind = Step::Kind::Spouse, .spouse = index};
}

struct Case {
  std::string_view name;
  std::span<const Step> steps;
  // The three boxes' texts afterwards, UTF-8.
  std::string_view kyuuyo;
  std::string_view fuyouCnt;
  std::string_view zeigaku;
  int messages = 0;  // failure messages shown (each closed at once)
};

namespace steps {
using enum CalcBox;  // the enum itself: clang 14 takes no alias here
inline constexpr std::array typical{focus(Kyuuyo),   type(U"300000"), spouse(1),
                                    focus(FuyouCnt), type(U"1"),      press(Key::Enter)};
inline constexpr std::array negativeSalary{focus(Kyuuyo), type(U"-5"), press(Key::Enter)};
inline constexpr std::array ninthByte{focus(Kyuuyo), type(U"123456789")};
inline constexpr std::array doubleByteCountsTwo{focus(FuyouCnt), type(U"\uFF11"
                                                                      U"2")};
inline constexpr std::array halfWidthKanaCountsOne{focus(FuyouCnt), type(U"\uFF71"
                                                                         U"2")};
inline constexpr std::array outsideCodePage{focus(Kyuuyo), type(U"1\u20AC2")};
inline constexpr std::array digitResets{focus(Kyuuyo), type(U"300000"), press(Key::Enter),
                                        press(Key::End), type(U"5")};
inline constexpr std::array backspaceResets{focus(Kyuuyo), type(U"300000"), press(Key::Enter),
                                            press(Key::End), press(Key::Backspace)};
inline constexpr std::array deleteKeeps{focus(Kyuuyo),   type(U"300000"),  press(Key::Enter),
                                        press(Key::End), press(Key::Left), press(Key::Delete)};
inline constexpr std::array enterInResultBox{focus(Kyuuyo), type(U"00012"), focus(Zeigaku),
                                             press(Key::Enter)};
inline constexpr std::array typingInResultBox{focus(Zeigaku), type(U"12")};
inline constexpr std::array leadingInteger{focus(Kyuuyo), type(U" +300000"), press(Key::Enter)};
inline constexpr std::array negativeDependents{focus(Kyuuyo), type(U"0"), focus(FuyouCnt),
                                               type(U"-9"), press(Key::Enter)};
inline constexpr std::array spouseChangeKeepsTax{focus(Kyuuyo), type(U"300000"), press(Key::Enter),
                                                 spouse(1)};
inline constexpr std::array correctedAfterFailure{focus(Kyuuyo),     type(U"-5"),
                                                  press(Key::Enter), focus(Kyuuyo),
                                                  type(U"300000"),   press(Key::Enter)};
}  // namespace steps

inline constexpr std::array<Case, 15> kCases{{
    {"typical-calculation", steps::typical, "300000", "1", "8000"},
    {"negative-salary-message-then-zero", steps::negativeSalary, "-5", "0", "0", 1},
    {"ninth-byte-refused", steps::ninthByte, "12345678", "0", "0"},
    {"double-byte-counts-two", steps::doubleByteCountsTwo, "0", "\uFF11", "0"},
    {"half-width-kana-counts-one", steps::halfWidthKanaCountsOne, "0", "\uFF712", "0"},
    {"outside-code-page-refused", steps::outsideCodePage, "12", "0", "0"},
    {"digit-resets-result", steps::digitResets, "3000005", "0", "0"},
    {"backspace-resets-result", steps::backspaceResets, "30000", "0", "0"},
    {"delete-keeps-result", steps::deleteKeeps, "30000", "0", "13070"},
    {"enter-in-result-box-does-nothing", steps::enterInResultBox, "00012", "0", "0"},
    {"typing-in-result-box-changes-nothing", steps::typingInResultBox, "0", "0", "0"},
    {"leading-integer-rule", steps::leadingInteger, "300000", "0", "13070"},
    {"negative-dependents-no-message", steps::negativeDependents, "0", "-9", "15930"},
    {"spouse-change-keeps-tax", steps::spouseChangeKeepsTax, "300000", "0", "13070"},
    {"corrected-after-failure", steps::correctedAfterFailure, "300000", "0", "13070", 1},
}};

// Tab from the first focus, and Shift+Tab back: the focus visits these, wrapping.
// "RadioGroup1" stands for its selected choice.
inline constexpr std::array<std::string_view, 5> kTabCycle{
    "Edit_Zeigaku", "Edit_Kyuuyo", "Edit_FuyouCnt", "RadioGroup1", "Button2"};

}  // namespace behaviour
