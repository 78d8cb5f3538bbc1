// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour cases both editions share (BehaviourCases.h), on the Windows window:
// keys and characters posted as the keyboard delivers them, the spouse choice by a
// click.

#include <gtest/gtest.h>

#include "WindowTest.h"
#include "platform/Form.h"
#include "platform/WideText.h"
#include "testing/BehaviourCases.h"
#include "testing/RowNames.h"

namespace {

WORD virtualKey(behaviour::Key key) {
  switch (key) {
    case behaviour::Key::Enter:
      return VK_RETURN;
    case behaviour::Key::Backspace:
      return VK_BACK;
    case behaviour::Key::Delete:
      return VK_DELETE;
    case behaviour::Key::Left:
      return VK_LEFT;
    case behaviour::Key::End:
      break;
  }
  return VK_END;
}

void run(TForm1& form, const behaviour::Step& step) {
  using Kind = behaviour::Step::Kind;
  switch (step.kind) {
    case Kind::Focus:
      SetFocus(form.box(step.box)->handle());
      pump();
      break;
    case Kind::Type:
      typeText(step.text);
      break;
    case Kind::Press:
      pressKey(virtualKey(step.key));
      break;
    case Kind::Spouse:
      SendMessageW(form.RadioGroup1->button(step.spouse), BM_CLICK, 0, 0);
      pump();
      break;
  }
}

std::string focusName(const TForm1& form) {
  HWND focus = GetFocus();
  Control* control = form.controlOwning(focus);
  if (!control) return "<none>";
  return std::string(control->described().name);
}

class Cases : public ::testing::TestWithParam<behaviour::Case> {};

TEST_P(Cases, OnTheWindowsWindow) {
  const behaviour::Case& c = GetParam();
  ShownForm shown;
  TForm1& form = shown.form;
  DialogWatcher watcher(DialogWatcher::Answer::Escape, form.handle());
  for (const behaviour::Step& step : c.steps) run(form, step);
  EXPECT_EQ(widetext::toUtf8(textOf(form.Edit_Kyuuyo->handle())), c.kyuuyo);
  EXPECT_EQ(widetext::toUtf8(textOf(form.Edit_FuyouCnt->handle())), c.fuyouCnt);
  EXPECT_EQ(widetext::toUtf8(textOf(form.Edit_Zeigaku->handle())), c.zeigaku);
  EXPECT_EQ(static_cast<int>(watcher.seen.size()), c.messages);
}

INSTANTIATE_TEST_SUITE_P(SharedBehaviour, Cases, ::testing::ValuesIn(behaviour::kCases),
                         rownames::ByRowName{});

// What Windows makes of a key row's key press. Ctrl+Enter is the character 10 and
// Ctrl+Backspace 127; Ctrl with a digit makes nothing, with Space a space; Ctrl+Alt
// makes only a third-level character; Delete makes none, nor does Tab, which the form
// takes as it goes by. The third-level key (AltGr) Wine reports as a key of its own,
// with neither Ctrl nor Alt held, and the character it made.
std::u32string windowsCharacter(const behaviour::KeyRow& row) {
  using behaviour::Held;
  using behaviour::KeyName;
  const bool printable =
      !row.typed.empty() && row.typed.front() >= 0x20 && row.typed.front() != 0x7F;
  if (row.key == KeyName::Delete || row.key == KeyName::Tab) return {};
  if (row.held == Held::CtrlAlt) return printable ? std::u32string(row.typed) : std::u32string();
  if (row.held == Held::Ctrl) {
    switch (row.key) {
      case KeyName::Enter:
      case KeyName::KeypadEnter:
        return U"\n";
      case KeyName::Backspace:
        return U"\x7f";
      case KeyName::Digit7:
        return {};
      case KeyName::Space:
        return U" ";
      default:
        break;
    }
  }
  return std::u32string(row.typed);
}

WORD windowsKey(behaviour::KeyName key) {
  using behaviour::KeyName;
  switch (key) {
    case KeyName::Enter:
    case KeyName::KeypadEnter:
      return VK_RETURN;
    case KeyName::Digit7:
      return '7';
    case KeyName::LetterQ:
      return 'Q';
    case KeyName::LetterM:
      return 'M';
    case KeyName::LetterJ:
      return 'J';
    case KeyName::Space:
      return VK_SPACE;
    case KeyName::Backspace:
      return VK_BACK;
    case KeyName::Escape:
      return VK_ESCAPE;
    case KeyName::Delete:
      return VK_DELETE;
    case KeyName::Tab:
      break;
  }
  return VK_TAB;
}

// Handles what is waiting as the message loop does, but for translating keys: the
// test posts the character message itself.
void deliver() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Form* form = Form::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (form && form->handleDialogKey(message)) continue;
    DispatchMessageW(&message);
  }
}

// The key row's press as Windows delivers it to the focused window: the modifiers in
// the keyboard state, the key-down (a system key with Alt alone), the character
// message Windows makes of it, the key-up.
void pressKeyRow(const behaviour::KeyRow& row) {
  using behaviour::Held;
  const bool shift = row.held == Held::Shift;
  const bool ctrl = row.held == Held::Ctrl || row.held == Held::CtrlAlt;
  const bool alt = row.held == Held::Alt || row.held == Held::CtrlAlt;
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
  state[VK_MENU] = state[VK_LMENU] = alt ? 0x80 : 0;
  SetKeyboardState(state);
  const WORD key = windowsKey(row.key);
  const bool extended = row.key == behaviour::KeyName::KeypadEnter || key == VK_DELETE;
  const bool system = alt && !ctrl;
  const LPARAM flags = (extended ? LPARAM{1} << 24 : 0) | (alt ? LPARAM{1} << 29 : 0);
  const LPARAM lParam = keyData(key) | flags;
  HWND target = GetFocus();
  PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, lParam);
  deliver();
  for (wchar_t unit : widetext::fromU32(windowsCharacter(row))) {
    PostMessageW(GetFocus(), system ? WM_SYSCHAR : WM_CHAR, unit, lParam);
  }
  // Alt+Space opens the window menu, whose loop a timer ends.
  const UINT_PTR menuTimer =
      SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
  deliver();
  KillTimer(nullptr, menuTimer);
  PostMessageW(GetFocus(), system ? WM_SYSKEYUP : WM_KEYUP, key, keyData(key, true) | flags);
  deliver();
  state[VK_SHIFT] = state[VK_LSHIFT] = state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_MENU] =
      state[VK_LMENU] = 0;
  SetKeyboardState(state);
}

class KeyRows : public ::testing::TestWithParam<behaviour::KeyRow> {};

TEST_P(KeyRows, OnTheWindowsWindow) {
  const behaviour::KeyRow& row = GetParam();
  ShownForm shown;
  TForm1& form = shown.form;
  DialogWatcher watcher(DialogWatcher::Answer::Escape, form.handle());
  // Set-up, as the table describes it.
  pressKey(VK_TAB);
  ASSERT_EQ(GetFocus(), form.Edit_Kyuuyo->handle());
  typeText(U"1300000");
  pressKey(VK_RETURN);
  pressKey(VK_HOME);
  pressKey(VK_DELETE);
  ASSERT_EQ(widetext::toUtf8(textOf(form.Edit_Kyuuyo->handle())), behaviour::kKeyRowsStartBox);
  ASSERT_EQ(widetext::toUtf8(textOf(form.Edit_Zeigaku->handle())), behaviour::kKeyRowsStartResult);

  pressKeyRow(row);

  const std::string result = widetext::toUtf8(textOf(form.Edit_Zeigaku->handle()));
  EXPECT_EQ(widetext::toUtf8(textOf(form.Edit_Kyuuyo->handle())), row.box);
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(focusName(form), row.focus);
  EXPECT_EQ(result == "13070", row.commandRan) << "the command's tax of 300000";
  EXPECT_EQ(!watcher.seen.empty(), row.message);
}

INSTANTIATE_TEST_SUITE_P(SharedBehaviour, KeyRows, ::testing::ValuesIn(behaviour::kKeyRows),
                         rownames::ByRowName{});

TEST(SharedBehaviour, TabCycleOnTheWindowsWindow) {
  for (int spouse : {0, 1}) {
    SCOPED_TRACE(spouse);
    ShownForm shown;
    TForm1& form = shown.form;
    form.RadioGroup1->setItemIndex(spouse);
    const auto n = behaviour::kTabCycle.size();
    ASSERT_EQ(focusName(form), behaviour::kTabCycle[0]);
    for (std::size_t i = 1; i <= n; ++i) {
      pressKey(VK_TAB);
      EXPECT_EQ(focusName(form), behaviour::kTabCycle[i % n]);
      if (behaviour::kTabCycle[i % n] == "RadioGroup1") {
        EXPECT_EQ(GetFocus(), form.RadioGroup1->button(spouse)) << "the selected choice";
      }
    }
    for (std::size_t i = n; i >= 1; --i) {
      pressKey(VK_TAB, true);
      EXPECT_EQ(focusName(form), behaviour::kTabCycle[(i - 1) % n]);
    }
  }
}

}  // namespace
