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

// One key press with its modifiers in the salary box, for every key the boxes treat
// alike. Each row starts from a fresh window, set up as a user would: Tab into the
// salary box, type 1300000, Enter (the result box shows its tax, 195170), Home, Delete.
// The box then holds 300000 with the caret at its start beside the tax of 1300000,
// so a command (300000 gives 13070), a reset ("0") and no change at all each show:
//   salary deduction 1300000 * 0.05 + 141667 = 206667; taxable amount
//   1300000 - 206667 - 31667 = 1061666; 1061666 * 0.3 - 123334 = 195165.8, to 195170.
// Keys are those of a German keyboard layout, whose third level (AltGr) types
// characters of its own: Shift+7 is "/", AltGr+7 "{", AltGr+Q "@".
enum class KeyName {
  Enter,
  KeypadEnter,
  Digit7,
  LetterQ,
  LetterM,
  LetterJ,
  Space,
  Backspace,
  Escape,
  Delete,
  Tab
};
enum class Held { None, Shift, Ctrl, Alt, CtrlAlt, AltGr };

// Where a row runs: everywhere, or in-process only because the desktop takes the key
// before any program (the window manager's Alt+Tab, Alt+Escape, Ctrl+Alt+Tab, the
// window menu's Alt+Space), or because no keyboard layout of the end-to-end desktop
// makes it.
enum class Reach { Everywhere, DesktopKey, NoLayoutMakesIt };

inline constexpr std::string_view kKeyRowsStartBox = "300000";
inline constexpr std::string_view kKeyRowsStartResult = "195170";

struct KeyRow {
  std::string_view name;
  KeyName key;
  Held held;
  // What the layout types for the key with these modifiers, as X11 gives it (a control
  // character included); in-process drivers hand it to the window as their platform
  // would.
  std::u32string_view typed;
  std::string_view box;     // the salary box's text afterwards, UTF-8
  std::string_view result;  // the result box's text afterwards
  std::string_view focus;   // the control with the focus afterwards
  bool commandRan = false;
  bool message = false;  // a message box opened
  Reach reach = Reach::Everywhere;
};

namespace keyrows {
using enum KeyName;
using enum Held;
using enum Reach;
inline constexpr std::string_view kSalary = "Edit_Kyuuyo";
inline constexpr std::string_view kStart = kKeyRowsStartResult;
inline constexpr std::string_view kTax = "13070";  // of 300000
inline constexpr std::u32string_view kNul{U"\0", 1};

// clang-format off
inline constexpr std::array kKeyRows{
    // Enter, either one, with any modifiers: key-down 13 runs the command, its
    // character 13 leaves the new tax on show.
    KeyRow{"enter", Enter, None, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"shift-enter", Enter, Shift, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"ctrl-enter", Enter, Ctrl, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"alt-enter", Enter, Alt, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"ctrl-alt-enter", Enter, CtrlAlt, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"altgr-enter", Enter, AltGr, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"keypad-enter", KeypadEnter, None, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"shift-keypad-enter", KeypadEnter, Shift, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"ctrl-keypad-enter", KeypadEnter, Ctrl, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"alt-keypad-enter", KeypadEnter, Alt, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"ctrl-alt-keypad-enter", KeypadEnter, CtrlAlt, U"\r", "300000", kTax, kSalary, true},
    KeyRow{"altgr-keypad-enter", KeypadEnter, AltGr, U"\r", "300000", kTax, kSalary, true},
    // A digit types at the caret and resets; Ctrl and Alt make it type nothing, and so
    // does Ctrl+Alt where the layout makes no third level of it; AltGr types its own.
    KeyRow{"digit", Digit7, None, U"7", "7300000", "0", kSalary},
    KeyRow{"shift-digit", Digit7, Shift, U"/", "/300000", "0", kSalary},
    KeyRow{"ctrl-digit", Digit7, Ctrl, U"\x1f", "300000", kStart, kSalary},
    KeyRow{"alt-digit", Digit7, Alt, U"7", "300000", kStart, kSalary},
    KeyRow{"ctrl-alt-digit", Digit7, CtrlAlt, U"\x1f", "300000", kStart, kSalary},
    KeyRow{"altgr-digit", Digit7, AltGr, U"{", "{300000", "0", kSalary},
    KeyRow{"ctrl-alt-digit-made-third-level", Digit7, CtrlAlt, U"{", "{300000", "0", kSalary, false, false, NoLayoutMakesIt},
    // A letter likewise; Ctrl raises its control character, which resets.
    KeyRow{"letter", LetterQ, None, U"q", "q300000", "0", kSalary},
    KeyRow{"shift-letter", LetterQ, Shift, U"Q", "Q300000", "0", kSalary},
    KeyRow{"ctrl-letter", LetterQ, Ctrl, U"\x11", "300000", "0", kSalary},
    KeyRow{"alt-letter", LetterQ, Alt, U"q", "300000", kStart, kSalary},
    KeyRow{"ctrl-alt-letter", LetterQ, CtrlAlt, U"\x11", "300000", kStart, kSalary},
    KeyRow{"altgr-letter", LetterQ, AltGr, U"@", "@300000", "0", kSalary},
    // Ctrl+M is the character 13 without Enter's key-down: nothing; Ctrl+J is 10.
    KeyRow{"ctrl-m", LetterM, Ctrl, U"\r", "300000", kStart, kSalary},
    KeyRow{"ctrl-j", LetterJ, Ctrl, U"\n", "300000", "0", kSalary},
    // Space is a typed character like a digit.
    KeyRow{"space", Space, None, U" ", " 300000", "0", kSalary},
    KeyRow{"shift-space", Space, Shift, U" ", " 300000", "0", kSalary},
    KeyRow{"ctrl-space", Space, Ctrl, kNul, "300000", kStart, kSalary},
    KeyRow{"alt-space", Space, Alt, U" ", "300000", kStart, kSalary, false, false, DesktopKey},
    KeyRow{"ctrl-alt-space", Space, CtrlAlt, kNul, "300000", kStart, kSalary},
    KeyRow{"altgr-space", Space, AltGr, U" ", " 300000", "0", kSalary},
    // Backspace raises 8 (nothing before the caret to delete) and Escape 27: both
    // reset, but not with Alt or as a Ctrl+Alt chord.
    KeyRow{"backspace", Backspace, None, U"\b", "300000", "0", kSalary},
    KeyRow{"shift-backspace", Backspace, Shift, U"\b", "300000", "0", kSalary},
    KeyRow{"ctrl-backspace", Backspace, Ctrl, U"\b", "300000", "0", kSalary},
    KeyRow{"alt-backspace", Backspace, Alt, U"\b", "300000", kStart, kSalary},
    KeyRow{"ctrl-alt-backspace", Backspace, CtrlAlt, U"\b", "300000", kStart, kSalary},
    KeyRow{"altgr-backspace", Backspace, AltGr, U"\b", "300000", "0", kSalary},
    KeyRow{"escape", Escape, None, U"\x1b", "300000", "0", kSalary},
    KeyRow{"shift-escape", Escape, Shift, U"\x1b", "300000", "0", kSalary},
    KeyRow{"ctrl-escape", Escape, Ctrl, U"\x1b", "300000", "0", kSalary},
    KeyRow{"alt-escape", Escape, Alt, U"\x1b", "300000", kStart, kSalary, false, false, DesktopKey},
    KeyRow{"ctrl-alt-escape", Escape, CtrlAlt, U"\x1b", "300000", kStart, kSalary},
    KeyRow{"altgr-escape", Escape, AltGr, U"\x1b", "300000", "0", kSalary},
    // Delete types no character, so the tax of 1300000 stays beside what is left.
    // Ctrl+Delete deletes to the end of the word; Shift+Delete cuts the selection,
    // and there is none.
    KeyRow{"delete", Delete, None, U"\x7f", "00000", kStart, kSalary},
    KeyRow{"shift-delete", Delete, Shift, U"\x7f", "300000", kStart, kSalary},
    KeyRow{"ctrl-delete", Delete, Ctrl, U"\x7f", "", kStart, kSalary},
    KeyRow{"alt-delete", Delete, Alt, U"\x7f", "300000", kStart, kSalary},
    KeyRow{"ctrl-alt-delete", Delete, CtrlAlt, U"\x7f", "300000", kStart, kSalary},
    KeyRow{"altgr-delete", Delete, AltGr, U"\x7f", "00000", kStart, kSalary},
    // Tab and Shift+Tab move the focus, typing nothing; with Ctrl or Alt they do not.
    KeyRow{"tab", Tab, None, U"\t", "300000", kStart, "Edit_FuyouCnt"},
    KeyRow{"shift-tab", Tab, Shift, U"\t", "300000", kStart, "Edit_Zeigaku"},
    KeyRow{"ctrl-tab", Tab, Ctrl, U"\t", "300000", kStart, kSalary},
    KeyRow{"alt-tab", Tab, Alt, U"\t", "300000", kStart, kSalary, false, false, DesktopKey},
    KeyRow{"ctrl-alt-tab", Tab, CtrlAlt, U"\t", "300000", kStart, kSalary, false, false, DesktopKey},
    KeyRow{"altgr-tab", Tab, AltGr, U"\t", "300000", kStart, "Edit_FuyouCnt"},
};
// clang-format on
}  // namespace keyrows
using keyrows::kKeyRows;

// Tab from the first focus, and Shift+Tab back: the focus visits these, wrapping.
// "RadioGroup1" stands for its selected choice.
inline constexpr std::array<std::string_view, 5> kTabCycle{
    "Edit_Zeigaku", "Edit_Kyuuyo", "Edit_FuyouCnt", "RadioGroup1", "Button2"};

}  // namespace behaviour
