// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input-path table both editions share (InputPaths.h), on the Windows window:
// keys posted as the keyboard delivers them, the context menu opened by a real right
// click and its Paste chosen by a real click (SendInput), an input method's commit
// through the input context. Rows the platform does not have (the primary selection,
// dragging from another program) are Linux's; so is insertion at the caret by
// assistive technology, which Windows' accessibility does not offer (a client sets a
// box's whole value). One row differs: the menu of the read-only result box offers
// Paste greyed, so choosing it is not possible and nothing sounds.

#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "InputPaths.h"
#include "RowNames.h"
#include "WindowTest.h"
#include "platform/WideText.h"

namespace {

using inputpaths::Action;

bool runsOnWindows(const inputpaths::Row& row) {
  if (row.editions == inputpaths::Editions::LinuxOnly) return false;
  return std::ranges::none_of(row.steps, [](const inputpaths::Step& step) {
    return step.action == Action::AccessibleInsert;
  });
}

void mouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

void moveMouseTo(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

void key(WORD virtualKey) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = virtualKey;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

// What to do once the box's context menu is open, from inside its modal loop.
enum class MenuChoice { PasteByClick, PasteByKey, Escape };

struct MenuDriver {
  MenuChoice choice = MenuChoice::Escape;
  int ticks = 0;
  bool opened = false;
  bool pasteEnabled = false;
};
MenuDriver* menuDriver = nullptr;

BOOL CALLBACK findMenu(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring(className) == L"#32768" && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK driveMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  MenuDriver* driver = menuDriver;
  HWND menu = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findMenu, reinterpret_cast<LPARAM>(&menu));
  if (!driver || ++driver->ticks > 40) {  // never hang a test on a menu
    KillTimer(nullptr, timer);
    if (menu) EndMenu();
    return;
  }
  if (!menu) return;
  KillTimer(nullptr, timer);
  driver->opened = true;
  const auto items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
  int paste = -1;
  for (int i = 0; i < GetMenuItemCount(items); ++i) {
    if (GetMenuItemID(items, i) == WM_PASTE) paste = i;
  }
  driver->pasteEnabled =
      paste >= 0 && !(GetMenuState(items, static_cast<UINT>(paste), MF_BYPOSITION) & MF_GRAYED);
  if (driver->choice == MenuChoice::Escape || !driver->pasteEnabled) {
    key(VK_ESCAPE);
    return;
  }
  if (driver->choice == MenuChoice::PasteByKey) {
    key('P');
    return;
  }
  RECT item{};
  GetMenuItemRect(nullptr, items, static_cast<UINT>(paste), &item);
  moveMouseTo({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  mouse(MOUSEEVENTF_LEFTDOWN);
  mouse(MOUSEEVENTF_LEFTUP);
}

// A right click in the box opens its context menu; the driver answers it.
MenuDriver useContextMenu(HWND box, MenuChoice choice) {
  MenuDriver driver{.choice = choice};
  menuDriver = &driver;
  RECT r{};
  GetWindowRect(box, &r);
  moveMouseTo({r.right - 6, (r.top + r.bottom) / 2});
  SetTimer(nullptr, 0, 50, &driveMenu);
  mouse(MOUSEEVENTF_RIGHTDOWN);
  mouse(MOUSEEVENTF_RIGHTUP);
  for (int round = 0; round < 40 && (!driver.opened || driver.ticks == 0); ++round) {
    pump();
    Sleep(10);
    if (driver.ticks > 40) break;
  }
  pump();
  menuDriver = nullptr;
  return driver;
}

// run: whether a step found the menu's Paste greyed.
bool pasteGreyed = false;

void run(HWND box, const inputpaths::Step& step) {
  switch (step.action) {
    case Action::Type:
      typeText(step.text);
      break;
    case Action::CtrlV:
      setClipboard(step.text);
      typeText(U"\x16");  // what Ctrl+V types
      break;
    case Action::ShiftInsert:
      setClipboard(step.text);
      pressKey(VK_INSERT, true);
      break;
    case Action::MenuPasteClick:
    case Action::MenuPasteKey: {
      setClipboard(step.text);
      const MenuDriver menu =
          useContextMenu(box, step.action == Action::MenuPasteClick ? MenuChoice::PasteByClick
                                                                    : MenuChoice::PasteByKey);
      EXPECT_TRUE(menu.opened) << "a right click opens the box's menu";
      if (menu.opened && !menu.pasteEnabled) pasteGreyed = true;
      break;
    }
    case Action::MenuEscape:
      EXPECT_TRUE(useContextMenu(box, MenuChoice::Escape).opened);
      break;
    case Action::Commit:
      commitComposition(box, step.text);
      break;
    case Action::Undo:
      typeText(U"\x1a");  // what Ctrl+Z types
      break;
    case Action::TabOutAndBack:
      pressKey(VK_TAB);
      pressKey(VK_TAB, true);
      break;
    case Action::MiddleClick:
    case Action::Drop:
    case Action::AccessibleInsert:
      ADD_FAILURE() << "not a way in on Windows";
      break;
  }
}

std::vector<inputpaths::Row> windowsRows() {
  std::vector<inputpaths::Row> rows;
  std::ranges::copy_if(inputpaths::kRows, std::back_inserter(rows), runsOnWindows);
  return rows;
}

class EveryWayIn : public ::testing::TestWithParam<inputpaths::Row> {};

TEST_P(EveryWayIn, OnTheWindowsWindow) {
  const inputpaths::Row& row = GetParam();
  ShownForm shown;
  TForm1& form = shown.form;
  DialogWatcher watcher;
  HWND box = form.box(row.box)->handle();
  // Set up the way a user would (InputPaths.h).
  pressKey(VK_TAB);
  typeText(row.box == inputpaths::Box::Kyuuyo ? row.before : inputpaths::kSalary);
  if (row.box == inputpaths::Box::FuyouCnt) {
    pressKey(VK_TAB);
    typeText(row.before);
  }
  pressKey(VK_RETURN);
  if (row.box == inputpaths::Box::Zeigaku) pressKey(VK_TAB, true);
  pressKey(VK_HOME);
  for (std::size_t i = 0; i < row.caret; ++i) pressKey(VK_RIGHT);
  for (std::size_t i = 0; i < row.selected; ++i) pressKey(VK_RIGHT, true);
  const bool setUp = GetFocus() == box && boxState(box).text == row.before &&
                     textOf(form.Edit_Zeigaku->handle()) != L"0";
  EXPECT_TRUE(setUp) << "the box has the focus and its text, and the result box a tax";
  if (!setUp) return;
  int alerts = 0;
  for (EditBox* each : {form.Edit_Zeigaku, form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
    each->alert = [&alerts] { ++alerts; };
  }

  pasteGreyed = false;
  for (const inputpaths::Step& step : row.steps) run(box, step);

  const boxmodel::State state = boxState(box);
  EXPECT_EQ(widetext::toUtf8(widetext::fromU32(state.text)),
            widetext::toUtf8(widetext::fromU32(row.after)));
  EXPECT_EQ(state.cursor, row.caretAfter) << "caret";
  EXPECT_EQ(state.selStart, row.selStartAfter) << "selection start";
  EXPECT_EQ(state.selEnd, row.selEndAfter) << "selection end";
  const std::wstring result = textOf(form.Edit_Zeigaku->handle());
  if (row.box != inputpaths::Box::Zeigaku) {
    EXPECT_EQ(result == L"0", row.resets) << "result box: " << widetext::toUtf8(result);
  }
  if (pasteGreyed) {
    EXPECT_TRUE(form.box(row.box)->described().readOnly) << "Paste greyed in an input box";
    EXPECT_EQ(alerts, 0) << "no paste, no alert";
  } else {
    EXPECT_EQ(alerts > 0, row.alert) << alerts << " alerts";
  }
  EXPECT_TRUE(watcher.seen.empty()) << "no message";
}

INSTANTIATE_TEST_SUITE_P(InputPaths, EveryWayIn, ::testing::ValuesIn(windowsRows()),
                         rownames::ByRowName{});

}  // namespace
