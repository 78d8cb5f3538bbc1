// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways text gets into the window's boxes, as one table of cases that every
// edition's window tests run against the real window, in-process and end to end with
// the platform's native events. No toolkit here.
//
// Each row starts from a fresh window and sets its box up the way a user would:
//  1. Tab from the result box into the salary box; type the salary (the row's text in
//     a salary row, else kSalary);
//  2. a dependents row: Tab on into the dependents box and type the row's text;
//  3. Enter, so that the result box shows a tax (never 0: a reset must show);
//  4. a result-box row: Shift+Tab back into the result box, whose text is then the
//     row's text;
//  5. Home, then Right `caret` times, then Shift+Right `selected` times.
// Then the row's steps run, and the box's text, caret and selection are compared, and
// whether the result box went back to "0" and whether the alert for a refused
// insertion sounded.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "CalcWindow.h"

namespace inputpaths {

using Box = CalcBox;

enum class Action {
  Type,              // the text typed on the keyboard, one key per character
  CtrlV,             // the clipboard, holding the text, pasted with Ctrl+V
  ShiftInsert,       // the same with Shift+Insert
  MenuPasteClick,    // a right click in the box, then a click on the menu's Paste
  MenuPasteKey,      // a right click in the box, then Paste's access key (P)
  MenuEscape,        // a right click in the box, then Escape closes the menu
  MiddleClick,       // the primary selection, holding the text, middle-clicked at the box's start
  Drop,              // the text dragged from another program and dropped at the box's start
  Commit,            // an input method commits the text at the caret
  AccessibleInsert,  // assistive technology inserts the text at the caret
  Undo,              // Ctrl+Z
  TabOutAndBack,     // the focus leaves the box by the keyboard and comes back the same way
};

// Where a row applies: X11's primary selection and dragging from another program are
// tried on Linux only.
enum class Editions { Both, LinuxOnly };

struct Step {
  Action action = Action::Type;
  std::u32string_view text{};
};

struct Row {
  std::string_view name;
  Box box = Box::Kyuuyo;
  std::u32string_view before;  // the box's text when the steps start
  std::size_t caret = 0;       // the caret, in characters from the start
  std::size_t selected = 0;    // characters selected to the right of the caret
  std::span<const Step> steps;
  std::u32string_view after;  // the box's text afterwards
  std::size_t caretAfter = 0;
  std::size_t selStartAfter = 0;  // selStartAfter == selEndAfter: nothing selected
  std::size_t selEndAfter = 0;
  bool resets = false;  // the result box went back to "0"
  bool alert = false;   // the alert for a refused insertion sounded
  Editions editions = Editions::Both;
};

// The salary typed in the rows of the other boxes, and its tax with no spouse and no
// dependents: what a result-box row starts with.
inline constexpr std::u32string_view kSalary = U"1000000";
inline constexpr std::u32string_view kSalaryTax = U"109670";

namespace steps {
using enum Action;
inline constexpr std::array type9{Step{Type, U"9"}};
inline constexpr std::array typeA{Step{Type, U"あ"}};
inline constexpr std::array ctrlV9{Step{CtrlV, U"9"}};
inline constexpr std::array ctrlVxy{Step{CtrlV, U"xy"}};
inline constexpr std::array ctrlVxyz{Step{CtrlV, U"xyz"}};
inline constexpr std::array ctrlV23{Step{CtrlV, U"23"}};
inline constexpr std::array ctrlVRow{Step{CtrlV, U"300000\t1"}};
inline constexpr std::array ctrlVCell{Step{CtrlV, U"300000\r\n"}};
inline constexpr std::array ctrlVLineFeed{Step{CtrlV, U"12\n34"}};
inline constexpr std::array ctrlVNoBreakSpace{Step{CtrlV, U"3\u00a0000"}};
inline constexpr std::array ctrlVTab1{Step{CtrlV, U"\t1"}};
inline constexpr std::array shiftInsertxy{Step{ShiftInsert, U"xy"}};
inline constexpr std::array shiftInsert9{Step{ShiftInsert, U"9"}};
inline constexpr std::array menuClick9{Step{MenuPasteClick, U"9"}};
inline constexpr std::array menuClickxy{Step{MenuPasteClick, U"xy"}};
inline constexpr std::array menuClickxyz{Step{MenuPasteClick, U"xyz"}};
inline constexpr std::array menuKey9{Step{MenuPasteKey, U"9"}};
inline constexpr std::array menuKeyxy{Step{MenuPasteKey, U"xy"}};
inline constexpr std::array menuEscapeType5{Step{MenuEscape}, Step{Type, U"5"}};
inline constexpr std::array middlexy{Step{MiddleClick, U"xy"}};
inline constexpr std::array dropxy{Step{Drop, U"xy"}};
inline constexpr std::array dropTab9{Step{Drop, U"\t9"}};
inline constexpr std::array commitZei{Step{Commit, U"税額"}};
inline constexpr std::array commitFull1{Step{Commit, U"１"}};
inline constexpr std::array accessible9{Step{AccessibleInsert, U"9"}};
inline constexpr std::array accessiblexy{Step{AccessibleInsert, U"xy"}};
inline constexpr std::array accessible1{Step{AccessibleInsert, U"1"}};
inline constexpr std::array ctrlV9Undo{Step{CtrlV, U"9"}, Step{Undo}};
inline constexpr std::array menuClick9Undo{Step{MenuPasteClick, U"9"}, Step{Undo}};
inline constexpr std::array accessible9Undo{Step{AccessibleInsert, U"9"}, Step{Undo}};
inline constexpr std::array tabBack{Step{TabOutAndBack}};
inline constexpr std::array ctrlVDoubleByte{Step{CtrlV, U"税額12345"}};
inline constexpr std::array ctrlVYen{Step{CtrlV, U"¥"}};
inline constexpr std::array ctrlVOverline{Step{CtrlV, U"‾"}};
inline constexpr std::array ctrlVWaveDash{Step{CtrlV, U"〜"}};
inline constexpr std::array ctrlVMinus{Step{CtrlV, U"−"}};
inline constexpr std::array ctrlVDoubleBar{Step{CtrlV, U"‖"}};
inline constexpr std::array ctrlVCent{Step{CtrlV, U"¢"}};
}  // namespace steps

// clang-format off
inline constexpr std::array kRows{
    // Typing at the start, in the middle and at the end; a full box refuses the key,
    // whose character has already reset the result.
    Row{"typed-at-the-start", Box::Kyuuyo, U"123400", 0, 0, steps::type9, U"9123400", 1, 1, 1, true},
    Row{"typed-in-the-middle", Box::Kyuuyo, U"123400", 2, 0, steps::type9, U"1293400", 3, 3, 3, true},
    Row{"typed-at-the-end", Box::Kyuuyo, U"123400", 6, 0, steps::type9, U"1234009", 7, 7, 7, true},
    Row{"typed-over-a-selection", Box::Kyuuyo, U"12345678", 2, 2, steps::type9, U"1295678", 3, 3, 3, true},
    Row{"typed-over-a-selection-in-a-full-box", Box::Kyuuyo, U"12345678", 0, 1, steps::type9, U"92345678", 1, 1, 1, true},
    Row{"typed-at-the-start-of-a-full-box", Box::Kyuuyo, U"12345678", 0, 0, steps::type9, U"12345678", 0, 0, 0, true, true},
    Row{"typed-into-a-full-box", Box::Kyuuyo, U"12345678", 3, 0, steps::type9, U"12345678", 3, 3, 3, true, true},
    Row{"double-byte-at-the-start", Box::Kyuuyo, U"123456", 0, 0, steps::typeA, U"あ123456", 1, 1, 1, true},
    Row{"double-byte-into-the-last-byte", Box::Kyuuyo, U"1234567", 0, 0, steps::typeA, U"1234567", 0, 0, 0, true, true},
    Row{"typed-into-a-full-dependents-box", Box::FuyouCnt, U"12", 0, 0, steps::type9, U"12", 0, 0, 0, true, true},
    // The clipboard by its two keys: the part that fits goes in at the caret or over
    // the selection. Ctrl+V types a character (22) and so resets the result;
    // Shift+Insert types none.
    Row{"ctrl-v-in-the-middle", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlV9, U"1293400", 3, 3, 3, true},
    Row{"ctrl-v-cut-at-the-start", Box::Kyuuyo, U"1234567", 0, 0, steps::ctrlVxy, U"x1234567", 1, 1, 1, true},
    Row{"ctrl-v-cut-over-a-selection", Box::Kyuuyo, U"12345678", 2, 2, steps::ctrlVxyz, U"12xy5678", 4, 4, 4, true},
    Row{"ctrl-v-of-a-copied-row-ends-at-the-tab", Box::Kyuuyo, U"123400", 0, 6, steps::ctrlVRow, U"300000", 6, 6, 6, true},
    Row{"ctrl-v-of-a-copied-cell-ends-at-its-line-break", Box::Kyuuyo, U"123400", 0, 6, steps::ctrlVCell, U"300000", 6, 6, 6, true},
    Row{"ctrl-v-ends-at-a-line-feed-inside", Box::Kyuuyo, U"123400", 0, 6, steps::ctrlVLineFeed, U"12", 2, 2, 2, true},
    Row{"ctrl-v-ends-at-a-no-break-space", Box::Kyuuyo, U"123400", 0, 6, steps::ctrlVNoBreakSpace, U"3", 1, 1, 1, true},
    Row{"ctrl-v-refused-leaves-the-selection", Box::Kyuuyo, U"12345678", 2, 2, steps::ctrlVTab1, U"12345678", 4, 2, 4, true, true},
    Row{"ctrl-v-into-the-dependents-box", Box::FuyouCnt, U"1", 1, 0, steps::ctrlV23, U"12", 2, 2, 2, true},
    Row{"ctrl-v-into-a-full-box", Box::Kyuuyo, U"12345678", 8, 0, steps::ctrlV9, U"12345678", 8, 8, 8, true, true},
    Row{"shift-insert-cut-at-the-start", Box::Kyuuyo, U"1234567", 0, 0, steps::shiftInsertxy, U"x1234567", 1, 1, 1, false},
    Row{"shift-insert-in-the-middle", Box::Kyuuyo, U"123400", 2, 0, steps::shiftInsert9, U"1293400", 3, 3, 3, false},
    Row{"ctrl-v-double-byte-counts-two", Box::Kyuuyo, U"12345678", 0, 8, steps::ctrlVDoubleByte, U"税額1234", 6, 6, 6, true},
    // Characters whose code page 932 bytes read back as another character (\, ~ or
    // a full-width form) are not in the code page: refused like any other outside it.
    Row{"ctrl-v-yen-sign-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVYen, U"123400", 2, 2, 2, true, true},
    Row{"ctrl-v-overline-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVOverline, U"123400", 2, 2, 2, true, true},
    Row{"ctrl-v-wave-dash-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVWaveDash, U"123400", 2, 2, 2, true, true},
    Row{"ctrl-v-minus-sign-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVMinus, U"123400", 2, 2, 2, true, true},
    Row{"ctrl-v-double-vertical-line-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVDoubleBar, U"123400", 2, 2, 2, true, true},
    Row{"ctrl-v-cent-sign-refused", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlVCent, U"123400", 2, 2, 2, true, true},
    // The context menu: the focus comes back from the closed menu without selecting
    // the box's text, so Paste goes in at the caret and Escape leaves the caret.
    Row{"menu-paste-by-click-at-the-caret", Box::Kyuuyo, U"123400", 2, 0, steps::menuClick9, U"1293400", 3, 3, 3, false},
    Row{"menu-paste-by-click-cut", Box::Kyuuyo, U"1234567", 0, 0, steps::menuClickxy, U"x1234567", 1, 1, 1, false},
    Row{"menu-paste-by-click-over-a-selection", Box::Kyuuyo, U"12345678", 2, 2, steps::menuClickxyz, U"12xy5678", 4, 4, 4, false},
    Row{"menu-paste-by-access-key-at-the-caret", Box::Kyuuyo, U"123400", 2, 0, steps::menuKey9, U"1293400", 3, 3, 3, false},
    Row{"menu-paste-by-access-key-cut", Box::Kyuuyo, U"1234567", 0, 0, steps::menuKeyxy, U"x1234567", 1, 1, 1, false},
    Row{"menu-escape-then-typed-at-the-caret", Box::Kyuuyo, U"123400", 2, 0, steps::menuEscapeType5, U"1253400", 3, 3, 3, true},
    // The primary selection and a drop go in where the pointer is; the caret follows
    // a drag even when the drop is refused.
    Row{"middle-click-cut-at-the-start", Box::Kyuuyo, U"1234567", 7, 0, steps::middlexy, U"x1234567", 1, 1, 1, false, false, Editions::LinuxOnly},
    Row{"drop-cut-at-the-start", Box::Kyuuyo, U"1234567", 7, 0, steps::dropxy, U"x1234567", 1, 1, 1, false, false, Editions::LinuxOnly},
    Row{"drop-refused", Box::Kyuuyo, U"1234567", 7, 0, steps::dropTab9, U"1234567", 0, 0, 0, false, true, Editions::LinuxOnly},
    // An input method's commit raises its characters, like typing.
    Row{"commit-cut-at-the-start", Box::Kyuuyo, U"123456", 0, 0, steps::commitZei, U"税123456", 1, 1, 1, true},
    Row{"commit-in-the-middle", Box::Kyuuyo, U"300000", 3, 0, steps::commitFull1, U"300１000", 4, 4, 4, true},
    // Assistive technology writes like a paste, silently, and never into the result box.
    Row{"accessible-insert-at-the-caret", Box::Kyuuyo, U"123400", 2, 0, steps::accessible9, U"1293400", 3, 3, 3, false},
    Row{"accessible-insert-cut", Box::Kyuuyo, U"1234567", 0, 0, steps::accessiblexy, U"x1234567", 1, 1, 1, false},
    Row{"accessible-insert-into-a-full-box", Box::Kyuuyo, U"12345678", 0, 0, steps::accessible9, U"12345678", 0, 0, 0, false},
    Row{"accessible-insert-into-the-result-box", Box::Zeigaku, kSalaryTax, 0, 0, steps::accessible1, kSalaryTax, 0, 0, 0, false},
    // The result box takes nothing by any way in (its context menu has no Paste).
    Row{"typed-into-the-result-box", Box::Zeigaku, kSalaryTax, 0, 0, steps::type9, kSalaryTax, 0, 0, 0, false, true},
    Row{"ctrl-v-into-the-result-box", Box::Zeigaku, kSalaryTax, 0, 0, steps::ctrlV9, kSalaryTax, 0, 0, 0, false, true},
    // Undo takes back one insertion, whichever way it came; Ctrl+Z types a character (26).
    Row{"undo-of-ctrl-v", Box::Kyuuyo, U"123400", 2, 0, steps::ctrlV9Undo, U"123400", 2, 2, 2, true},
    Row{"undo-of-menu-paste", Box::Kyuuyo, U"123400", 2, 0, steps::menuClick9Undo, U"123400", 2, 2, 2, true},
    Row{"undo-of-accessible-insert", Box::Kyuuyo, U"123400", 2, 0, steps::accessible9Undo, U"123400", 2, 2, 2, true},
    // The focus coming back by the keyboard selects the whole text.
    Row{"tab-out-and-back-selects-all", Box::Kyuuyo, U"123400", 2, 0, steps::tabBack, U"123400", 6, 0, 6, false},
};
// clang-format on

}  // namespace inputpaths
