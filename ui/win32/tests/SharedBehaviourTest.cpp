// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour cases both editions share (BehaviourCases.h), on the Windows window:
// keys and characters posted as the keyboard delivers them, the spouse choice by a
// click.

#include <gtest/gtest.h>

#include "WindowTest.h"
#include "testing/BehaviourCases.h"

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

TEST(SharedBehaviour, CasesOnTheWindowsWindow) {
  for (const behaviour::Case& c : behaviour::kCases) {
    SCOPED_TRACE(std::string(c.name));
    ShownForm shown;
    TForm1& form = shown.form;
    DialogWatcher watcher(DialogWatcher::Answer::Escape, form.handle());
    for (const behaviour::Step& step : c.steps) run(form, step);
    EXPECT_EQ(utf8(textOf(form.Edit_Kyuuyo->handle())), c.kyuuyo);
    EXPECT_EQ(utf8(textOf(form.Edit_FuyouCnt->handle())), c.fuyouCnt);
    EXPECT_EQ(utf8(textOf(form.Edit_Zeigaku->handle())), c.zeigaku);
    EXPECT_EQ(static_cast<int>(watcher.seen.size()), c.messages);
  }
}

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
