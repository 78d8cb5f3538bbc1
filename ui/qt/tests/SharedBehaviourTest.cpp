// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour cases both editions share (BehaviourCases.h), on the Qt window:
// keys through real key events, the spouse choice by a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "DialogWatcher.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/RadioGroup.h"
#include "testing/BehaviourCases.h"
#include "testing/RowNames.h"

namespace {

Qt::Key qtKey(behaviour::Key key) {
  switch (key) {
    case behaviour::Key::Enter:
      return Qt::Key_Return;
    case behaviour::Key::Backspace:
      return Qt::Key_Backspace;
    case behaviour::Key::Delete:
      return Qt::Key_Delete;
    case behaviour::Key::Left:
      return Qt::Key_Left;
    case behaviour::Key::End:
      break;
  }
  return Qt::Key_End;
}

// One character as the keyboard types it: its key, and the character as the text.
void typeCharacter(QWidget* target, char32_t c) {
  const QString text = QString::fromUcs4(&c, 1);
  const int key =
      c < 0x80 ? int{QChar(static_cast<char16_t>(c)).toUpper().unicode()} : int{Qt::Key_unknown};
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void run(TForm1& form, const behaviour::Step& step) {
  using Kind = behaviour::Step::Kind;
  if ((step.kind == Kind::Type || step.kind == Kind::Press) && !QApplication::focusWidget()) {
    ADD_FAILURE() << "no control has the focus";
    return;
  }
  switch (step.kind) {
    case Kind::Focus:
      // After a message box the offscreen platform gives the window back its
      // activation only on request.
      if (!form.isActiveWindow()) {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
      }
      form.box(step.box)->setFocus(Qt::TabFocusReason);
      break;
    case Kind::Type:
      for (char32_t c : step.text) typeCharacter(QApplication::focusWidget(), c);
      break;
    case Kind::Press:
      QTest::keyClick(QApplication::focusWidget(), qtKey(step.key));
      break;
    case Kind::Spouse:
      QTest::mouseClick(form.RadioGroup1->button(step.spouse), Qt::LeftButton);
      break;
  }
}

QString focusName(const TForm1& form) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == form.RadioGroup1->button(form.RadioGroup1->itemIndex())) return "RadioGroup1";
  return focus ? focus->objectName() : QStringLiteral("<none>");
}

class Cases : public ::testing::TestWithParam<behaviour::Case> {};

TEST_P(Cases, OnTheQtWindow) {
  const behaviour::Case& c = GetParam();
  DialogWatcher watcher;
  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (const behaviour::Step& step : c.steps) run(form, step);
  EXPECT_EQ(form.Edit_Kyuuyo->text().toStdString(), c.kyuuyo);
  EXPECT_EQ(form.Edit_FuyouCnt->text().toStdString(), c.fuyouCnt);
  EXPECT_EQ(form.Edit_Zeigaku->text().toStdString(), c.zeigaku);
  EXPECT_EQ(static_cast<int>(watcher.seen.size()), c.messages);
}

INSTANTIATE_TEST_SUITE_P(SharedBehaviour, Cases, ::testing::ValuesIn(behaviour::kCases),
                         rownames::ByRowName{});

// A key row's key press as X11 gives it to Qt: the third level (AltGr) as the group
// switch, and the key named by the character that level made.
QKeyEvent keyRowPress(const behaviour::KeyRow& row) {
  using behaviour::Held;
  using behaviour::KeyName;
  Qt::KeyboardModifiers modifiers;
  switch (row.held) {
    case Held::None:
      break;
    case Held::Shift:
      modifiers = Qt::ShiftModifier;
      break;
    case Held::Ctrl:
      modifiers = Qt::ControlModifier;
      break;
    case Held::Alt:
      modifiers = Qt::AltModifier;
      break;
    case Held::CtrlAlt:
      modifiers = Qt::ControlModifier | Qt::AltModifier;
      break;
    case Held::AltGr:
      modifiers = Qt::GroupSwitchModifier;
      break;
  }
  int key = Qt::Key_unknown;
  switch (row.key) {
    case KeyName::Enter:
      key = Qt::Key_Return;
      break;
    case KeyName::KeypadEnter:
      key = Qt::Key_Enter;
      modifiers |= Qt::KeypadModifier;
      break;
    case KeyName::Digit7:
      key = Qt::Key_7;
      break;
    case KeyName::LetterQ:
      key = Qt::Key_Q;
      break;
    case KeyName::LetterM:
      key = Qt::Key_M;
      break;
    case KeyName::LetterJ:
      key = Qt::Key_J;
      break;
    case KeyName::Space:
      key = Qt::Key_Space;
      break;
    case KeyName::Backspace:
      key = Qt::Key_Backspace;
      break;
    case KeyName::Escape:
      key = Qt::Key_Escape;
      break;
    case KeyName::Delete:
      key = Qt::Key_Delete;
      break;
    case KeyName::Tab:
      key = row.held == Held::Shift ? Qt::Key_Backtab : Qt::Key_Tab;
      break;
  }
  const QString text = QString::fromStdU32String(std::u32string(row.typed));
  const bool thirdLevel = row.held == Held::AltGr || row.held == Held::CtrlAlt;
  if (thirdLevel && text.size() == 1 && text.front().isPrint() && text.front() != u' ')
    key = text.front().unicode();
  return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

class KeyRows : public ::testing::TestWithParam<behaviour::KeyRow> {};

TEST_P(KeyRows, OnTheQtWindow) {
  const behaviour::KeyRow& row = GetParam();
  DialogWatcher watcher;
  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Set-up, as the table describes it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.Edit_Kyuuyo);
  for (char32_t c : std::u32string_view(U"1300000")) typeCharacter(form.Edit_Kyuuyo, c);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Home);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Delete);
  ASSERT_EQ(form.Edit_Kyuuyo->text().toStdString(), behaviour::kKeyRowsStartBox);
  ASSERT_EQ(form.Edit_Zeigaku->text().toStdString(), behaviour::kKeyRowsStartResult);

  QKeyEvent press = keyRowPress(row);
  QApplication::sendEvent(form.Edit_Kyuuyo, &press);
  QKeyEvent release(QEvent::KeyRelease, press.key(), press.modifiers(), press.text());
  QApplication::sendEvent(QApplication::focusWidget(), &release);

  const std::string result = form.Edit_Zeigaku->text().toStdString();
  EXPECT_EQ(form.Edit_Kyuuyo->text().toStdString(), row.box);
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(focusName(form).toStdString(), row.focus);
  EXPECT_EQ(result == "13070", row.commandRan) << "the command's tax of 300000";
  EXPECT_EQ(!watcher.seen.empty(), row.message);
}

INSTANTIATE_TEST_SUITE_P(SharedBehaviour, KeyRows, ::testing::ValuesIn(behaviour::kKeyRows),
                         rownames::ByRowName{});

TEST(SharedBehaviour, TabCycleOnTheQtWindow) {
  for (int spouse : {0, 1}) {
    SCOPED_TRACE(spouse);
    TForm1 form(&app());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.RadioGroup1->setItemIndex(spouse);
    const auto n = behaviour::kTabCycle.size();
    ASSERT_EQ(focusName(form).toStdString(), behaviour::kTabCycle[0]);
    for (std::size_t i = 1; i <= n; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(focusName(form).toStdString(), behaviour::kTabCycle[i % n]);
    }
    for (std::size_t i = n; i >= 1; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(focusName(form).toStdString(), behaviour::kTabCycle[(i - 1) % n]);
    }
  }
}

}  // namespace
