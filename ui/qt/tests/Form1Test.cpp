// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 driven through real Qt events: keys, input-method commits, clicks, focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "DialogWatcher.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

namespace {

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("<none>");
}

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Types into a box and presses Enter there.
  void calculateWith(const QString& salary, const QString& dependents) {
    form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.Edit_Kyuuyo, salary);
    form.Edit_FuyouCnt->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.Edit_FuyouCnt, dependents);
    QTest::keyClick(form.Edit_FuyouCnt, Qt::Key_Return);
  }

  QString result() const { return form.Edit_Zeigaku->text(); }

  TForm1 form{&app()};
};

// Form1 names the application's window while it lives, and no window after it.
TEST(Form1Global, NamesNoWindowOnceItsFormIsGone) {
  auto form = std::make_unique<TForm1>(&app());
  Form1 = form.get();
  form.reset();
  EXPECT_EQ(Form1, nullptr);
}

TEST_F(Form1Test, OpensWithZerosNashiAndTheFocusOnTheSelectedResult) {
  EXPECT_EQ(form.windowTitle(), "Bransoli");
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "0");
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "0");
  EXPECT_EQ(result(), "0");
  EXPECT_EQ(form.RadioGroup1->itemIndex(), 0);
  EXPECT_EQ(focusName(), "Edit_Zeigaku");
  EXPECT_EQ(form.Edit_Zeigaku->selectedText(), "0");
}

TEST_F(Form1Test, ControlsStandWhereTheFormPutsThem) {
  struct Placement {
    QWidget* control;
    QRect geometry;
  };
  const Placement placements[] = {
      {form.Edit_Zeigaku, {184, 192, 121, 20}},  {form.Edit_Kyuuyo, {184, 56, 121, 20}},
      {form.Edit_FuyouCnt, {184, 128, 121, 20}}, {form.Panel1, {24, 160, 313, 2}},
      {form.RadioGroup1, {184, 88, 121, 33}},    {form.Button2, {264, 168, 75, 17}},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->geometry(), p.geometry);
  }
  const QPoint labelPositions[] = {{32, 200},  {32, 64}, {32, 136}, {312, 64},
                                   {312, 136}, {224, 8}, {112, 29}, {32, 104}};
  const QLabel* labels[] = {form.Label1, form.Label2, form.Label3, form.Label4,
                            form.Label5, form.Label6, form.Label7, form.Label8};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(labels[i]->objectName().toStdString());
    EXPECT_EQ(labels[i]->pos(), labelPositions[i]);
    EXPECT_GE(labels[i]->width(), labels[i]->fontMetrics().horizontalAdvance(labels[i]->text()));
  }
  EXPECT_EQ(form.font().pixelSize(), 12);
}

TEST_F(Form1Test, TypicalCalculationShowsTheTaxAndTheValuesUsed) {
  form.RadioGroup1->button(1)->click();
  calculateWith(QStringLiteral("\b300000"), QStringLiteral("\b1"));
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "300000");
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "1");
  EXPECT_EQ(result(), "8000");
}

TEST_F(Form1Test, InputBoxesRewriteTheValuesTheyUsed) {
  form.Edit_Kyuuyo->setText(QStringLiteral(" +300000"));
  form.Edit_FuyouCnt->setText(QStringLiteral("1x"));
  form.Button2->click();
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "300000");
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "1");
  EXPECT_EQ(result(), "10530");

  form.Edit_Kyuuyo->setText(QStringLiteral("\uFF11\uFF12\uFF13"));  // full-width digits
  form.Button2->click();
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "0");
}

TEST_F(Form1Test, KeysInAnInputBoxResetOrKeepTheResult) {
  struct Case {
    const char* name;
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool resets;
  };
  const Case cases[] = {
      {"digit", Qt::Key_5, "5", Qt::NoModifier, true},
      {"keypad-digit", Qt::Key_5, "5", Qt::KeypadModifier, true},
      {"letter", Qt::Key_A, "a", Qt::NoModifier, true},
      {"space", Qt::Key_Space, " ", Qt::NoModifier, true},
      {"backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, true},
      {"escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
      {"ctrl-letter", Qt::Key_A, "\x01", Qt::ControlModifier, true},
      {"full-width-digit", Qt::Key_1, "\uFF11", Qt::NoModifier, true},
      {"double-byte-character", Qt::Key_unknown, "\u3042", Qt::NoModifier, true},
      {"delete", Qt::Key_Delete, "\x7f", Qt::NoModifier, false},
      {"left", Qt::Key_Left, "", Qt::NoModifier, false},
      {"right", Qt::Key_Right, "", Qt::NoModifier, false},
      {"home", Qt::Key_Home, "", Qt::NoModifier, false},
      {"end", Qt::Key_End, "", Qt::NoModifier, false},
      {"function-key", Qt::Key_F2, "", Qt::NoModifier, false},
      {"shift-alone", Qt::Key_Shift, "", Qt::ShiftModifier, false},
      {"alt-letter", Qt::Key_A, "a", Qt::AltModifier, false},
  };
  for (EditBox* box : {form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(box->objectName().toStdString() + " " + c.name);
      form.Edit_Zeigaku->setText(QStringLiteral("8000"));
      box->setFocus(Qt::TabFocusReason);
      sendKey(box, c.key, c.text, c.modifiers);
      EXPECT_EQ(result(), c.resets ? "0" : "8000");
    }
  }
}

TEST_F(Form1Test, EnterWithAnyModifierCalculatesOnceInEitherBox) {
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier};
  for (EditBox* box : {form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
      for (Qt::KeyboardModifiers modifier : modifiers) {
        SCOPED_TRACE(box->objectName().toStdString() + " key " + std::to_string(key) +
                     " modifiers " + std::to_string(modifier.toInt()));
        form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
        DialogWatcher watcher;
        sendKey(box, key, QStringLiteral("\r"), modifier);
        EXPECT_EQ(watcher.seen.size(), 1u);  // the command ran exactly once

        form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
        sendKey(box, key, QStringLiteral("\r"), modifier);
        EXPECT_EQ(result(), "13070");  // Enter's own character left it on show
      }
    }
  }
}

TEST_F(Form1Test, EnterOnTheButtonCalculatesButNotOnTheResultOrASpouseChoice) {
  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  form.Edit_Zeigaku->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Edit_Zeigaku, Qt::Key_Return);
  form.RadioGroup1->button(0)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.RadioGroup1->button(0), Qt::Key_Return);
  EXPECT_EQ(result(), "0");

  form.Button2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Button2, Qt::Key_Return);
  EXPECT_EQ(result(), "13070");

  form.Edit_Kyuuyo->setText(QStringLiteral("200000"));
  QTest::keyClick(form.Button2, Qt::Key_Space);
  EXPECT_EQ(result(), "7470");

  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  QTest::keyClick(form.Button2, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(result(), "7470");  // Shift+Enter is no click
}

TEST_F(Form1Test, EnterHeldOnTheButtonCalculatesOncePerPress) {
  form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
  form.Button2->setFocus(Qt::TabFocusReason);
  DialogWatcher watcher;
  // A held key: its first press, then the auto-repeats the keyboard sends.
  for (int i = 0; i < 4; ++i) sendKey(form.Button2, Qt::Key_Return, "\r", Qt::NoModifier, i > 0);
  EXPECT_EQ(watcher.seen.size(), 1u) << "the command ran again for an auto-repeat";
  sendKey(form.Button2, Qt::Key_Return, "\r");
  EXPECT_EQ(watcher.seen.size(), 2u) << "a new press is a new click";
}

TEST_F(Form1Test, ACharacterWithoutItsKeyDownNeitherCalculatesNorResets) {
  form.Edit_Zeigaku->setText(QStringLiteral("8000"));
  char enter = '\r';
  form.Edit_KyuuyoKeyPress(form.Edit_Kyuuyo, enter);
  EXPECT_EQ(result(), "8000");
}

TEST_F(Form1Test, InputBoxesHoldAtMostTheirBytesOfShiftJis) {
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(form.Edit_Kyuuyo, QStringLiteral("12345678"));
  form.Edit_Zeigaku->setText(QStringLiteral("8000"));
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_9);
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "12345678");
  EXPECT_EQ(result(), "0");  // the refused ninth digit still reset it

  form.Edit_FuyouCnt->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(form.Edit_FuyouCnt, QStringLiteral("123"));
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "12");

  form.Edit_FuyouCnt->clear();
  sendKey(form.Edit_FuyouCnt, Qt::Key_unknown, QStringLiteral("\u3042"));
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "\u3042");
  QTest::keyClick(form.Edit_FuyouCnt, Qt::Key_1);
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "\u3042");

  form.Edit_FuyouCnt->setText(QStringLiteral("1"));
  form.Edit_FuyouCnt->end(false);
  sendKey(form.Edit_FuyouCnt, Qt::Key_unknown, QStringLiteral("\u3042"));
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "1");  // a character is never split
  sendKey(form.Edit_FuyouCnt, Qt::Key_unknown, QStringLiteral("\uFF71"));  // half-width ｱ
  EXPECT_EQ(form.Edit_FuyouCnt->text(), "1\uFF71");
}

// Pastes and commits are cut to the room left (HostileInputTest.cpp, InputMethodTest.cpp).
TEST_F(Form1Test, TheProgramsOwnTextIsNotCut) {
  form.Edit_Kyuuyo->setText(QStringLiteral("123456789012"));
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "123456789012");
}

TEST_F(Form1Test, CharactersOutsideTheCodePageAreRefusedButStillReset) {
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_1);
  form.Edit_Zeigaku->setText(QStringLiteral("8000"));
  sendKey(form.Edit_Kyuuyo, Qt::Key_unknown, QStringLiteral("\U0001F600"));
  // A refused character ends what is inserted: the 3 after the mark is not glued on.
  commit(form.Edit_Kyuuyo, QStringLiteral("2\u200f3"));
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "12");
  EXPECT_EQ(result(), "0");
}

TEST_F(Form1Test, TabReachesOnlyTheSelectedSpouseChoice) {
  QTest::mouseClick(form.RadioGroup1->button(1), Qt::LeftButton);
  EXPECT_EQ(form.RadioGroup1->itemIndex(), 1);
  form.Edit_FuyouCnt->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Edit_FuyouCnt, Qt::Key_Tab);
  EXPECT_EQ(focusName(), "RadioGroup1_1");

  // Back to "なし" while "あり" has the focus; Shift+Tab from the button finds "なし".
  form.RadioGroup1->button(0)->click();
  form.Button2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Button2, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focusName(), "RadioGroup1_0");
}

TEST_F(Form1Test, FocusSelectsTheWholeTextButAClickPlacesTheCaret) {
  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.Edit_Kyuuyo->selectedText(), "300000");
  QTest::keyClicks(form.Edit_Kyuuyo, QStringLiteral("5"));
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "5");

  form.Edit_FuyouCnt->setText(QStringLiteral("12"));
  QTest::mouseClick(form.Edit_FuyouCnt, Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_EQ(focusName(), "Edit_FuyouCnt");
  EXPECT_TRUE(form.Edit_FuyouCnt->selectedText().isEmpty());
}

TEST_F(Form1Test, ResultBoxTakesFocusAndSelectionButNoTyping) {
  form.Edit_Zeigaku->setText(QStringLiteral("8000"));
  QTest::mouseClick(form.Edit_Zeigaku, Qt::LeftButton);
  EXPECT_EQ(focusName(), "Edit_Zeigaku");
  QTest::keyClicks(form.Edit_Zeigaku, QStringLiteral("12"));
  QTest::keyClick(form.Edit_Zeigaku, Qt::Key_Backspace);
  EXPECT_EQ(result(), "8000");
  form.Edit_Zeigaku->selectAll();
  EXPECT_EQ(form.Edit_Zeigaku->selectedText(), "8000");
}

TEST_F(Form1Test, ChangingTheSpouseLeavesTheResultOnShow) {
  form.Edit_Kyuuyo->setText(QStringLiteral("200000"));
  form.Button2->click();
  QTest::mouseClick(form.RadioGroup1->button(1), Qt::LeftButton);
  EXPECT_EQ(form.RadioGroup1->itemIndex(), 1);
  EXPECT_EQ(result(), "7470");
  form.Button2->click();
  EXPECT_EQ(result(), "4930");
}

TEST_F(Form1Test, FailureMessageShowsOverTheOldResultThenZero) {
  struct Case {
    const char* name;
    DialogWatcher::Answer answer;
  };
  const Case ways[] = {
      {"enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
      {"escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
      {"click", [](QMessageBox& box) { box.buttons().front()->click(); }},
  };
  for (const Case& way : ways) {
    SCOPED_TRACE(way.name);
    form.Edit_Zeigaku->setText(QStringLiteral("13070"));
    form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
    DialogWatcher watcher(way.answer, [this] { return result(); });
    form.Button2->click();

    ASSERT_EQ(watcher.seen.size(), 1u);
    const SeenDialog& dialog = watcher.seen.front();
    EXPECT_EQ(dialog.objectName, "messageDialog");
    EXPECT_EQ(dialog.title, "Quilmark");
    EXPECT_EQ(dialog.text, "源泉徴収税計算関数エラー終了");
    EXPECT_EQ(dialog.icon, QMessageBox::NoIcon);
    EXPECT_EQ(dialog.buttons, QStringList{"OK"});
    EXPECT_EQ(dialog.defaultButton, "OK");
    EXPECT_EQ(dialog.escapeButton, "OK");
    EXPECT_EQ(dialog.resultWhileOpen, "13070");
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(form.Edit_Kyuuyo->text(), "-5");
  }
  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  form.Button2->click();
  EXPECT_EQ(result(), "13070");
}

TEST_F(Form1Test, OnlyTheButtonShowsAHint) {
  for (QWidget* control : form.client()->findChildren<QWidget*>()) {
    SCOPED_TRACE(control->objectName().toStdString());
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &help);
    if (control == form.Button2) {
      EXPECT_EQ(QToolTip::text(), "税額を算出します。");
    } else {
      EXPECT_TRUE(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }
    QToolTip::hideText();  // hides after a delay: wait, or the next control sees it
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  }
}

TEST_F(Form1Test, WindowResizesWithScrollBarsButNeverMaximises) {
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

  auto* scrollArea = form.findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  const QSize clientSize = form.client()->size();
  for (QWidget* control : form.client()->findChildren<QWidget*>()) {
    EXPECT_TRUE(form.client()->rect().contains(control->geometry()));
  }
  EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scrollArea->verticalScrollBar()->isVisible());

  form.resize(200, 100);
  EXPECT_TRUE(QTest::qWaitFor([&] { return scrollArea->horizontalScrollBar()->isVisible(); }));
  EXPECT_TRUE(scrollArea->verticalScrollBar()->isVisible());
  EXPECT_EQ(form.Button2->geometry(), QRect(264, 168, 75, 17));
  EXPECT_EQ(form.client()->size(), clientSize);

  form.resize(1, 1);
  form.resize(600, 400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !scrollArea->horizontalScrollBar()->isVisible(); }));
  EXPECT_EQ(form.Button2->geometry(), QRect(264, 168, 75, 17));
}

// In a window too small for the form, whatever gives a control the focus scrolls it
// into view: Tab and Shift+Tab through every stop, and the program's own focus.
TEST_F(Form1Test, FocusedControlIsScrolledIntoViewInASmallWindow) {
  auto* scrollArea = form.findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  form.resize(160, 90);
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollArea->verticalScrollBar()->isVisible(); }));
  QWidget* viewport = scrollArea->viewport();
  // Whole, or from its start where it is larger than the view.
  const auto shown = [&](const QWidget* control) {
    const QRect bounds(control->mapTo(viewport, QPoint(0, 0)), control->size());
    const QRect view = viewport->rect();
    const bool across = bounds.width() > view.width()
                            ? bounds.left() == 0
                            : bounds.left() >= 0 && bounds.right() <= view.right();
    const bool down = bounds.height() > view.height()
                          ? bounds.top() == 0
                          : bounds.top() >= 0 && bounds.bottom() <= view.bottom();
    return across && down;
  };

  form.Edit_Zeigaku->setFocus(Qt::OtherFocusReason);
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key,
                      key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      SCOPED_TRACE(focusName().toStdString());
      EXPECT_TRUE(shown(QApplication::focusWidget()));
    }
  }
  scrollArea->horizontalScrollBar()->setValue(scrollArea->horizontalScrollBar()->maximum());
  scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
  form.Edit_Kyuuyo->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(shown(form.Edit_Kyuuyo));

  // A control in view already leaves the view where it is.
  const QPoint scrolled(scrollArea->horizontalScrollBar()->value(),
                        scrollArea->verticalScrollBar()->value());
  form.Edit_Kyuuyo->clearFocus();
  form.Edit_Kyuuyo->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(
      QPoint(scrollArea->horizontalScrollBar()->value(), scrollArea->verticalScrollBar()->value()),
      scrolled);
}

}  // namespace
