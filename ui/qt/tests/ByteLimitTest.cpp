// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The byte limit of the input boxes at every caret position and for every way text
// gets in: the user's own text around an insertion is never cut, only the insertion
// is, and no listener ever sees a text over the limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "Cp932.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/SjisText.h"

namespace {

std::size_t sjisBytes(const QString& text) { return cp932::length(toU32(text)); }

void pressStandardKey(QWidget* target, QKeySequence::StandardKey key) {
  const QKeyCombination combination = QKeySequence::keyBindings(key).constFirst()[0];
  QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

class ByteLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Every text either box ever reports must be within its limit.
    for (EditBox* box : {form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
      QObject::connect(box, &QLineEdit::textChanged, box, [this, box](const QString& text) {
        if (sjisBytes(text) > static_cast<std::size_t>(box->maxBytes())) overLimit << text;
      });
    }
  }
  void TearDown() override {
    EXPECT_TRUE(overLimit.isEmpty()) << overLimit.join(u'|').toStdString();
  }

  // The user selects everything in the box and types text.
  void typeInto(EditBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, text);
  }

  TForm1 form{&app()};
  QStringList overLimit;
};

// The ways in both editions share, at the start, middle and end (drops too), are the
// input-path table's (InputPathsTest.cpp), and the megabyte pastes
// HostileInputTest.cpp's; a held key's auto-repeats are the Qt window's own.
TEST_F(ByteLimitTest, AutoRepeatedDigitsAtTheStartOfAFullBoxAreRefused) {
  typeInto(form.Edit_Kyuuyo, QStringLiteral("12345678"));
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Home);
  for (int i = 0; i < 4; ++i)
    sendKey(form.Edit_Kyuuyo, Qt::Key_9, QStringLiteral("9"), Qt::NoModifier, i > 0);
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "12345678");
}

TEST_F(ByteLimitTest, TheCalculationRunsOnTheSalaryTheUserTyped) {
  typeInto(form.Edit_Kyuuyo, QStringLiteral("12345678"));
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Home);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_9);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "12345678");
  // Salary deduction 12345678 x 0.05 + 141667 = 758950.9, up to 758951; taxable
  // 12345678 - 758951 - 31667 = 11555060; 11555060 x 0.37 - 228334 = 4047038.2,
  // to 10 yen 4047040. (A salary of 912345678, the ninth digit let in, would give
  // far more.)
  EXPECT_EQ(form.Edit_Zeigaku->text(), "4047040");
}

TEST_F(ByteLimitTest, UndoAndRedoKeepWorkingAfterACutEdit) {
  EditBox* salary = form.Edit_Kyuuyo;
  typeInto(salary, QStringLiteral("12345678"));
  salary->setSelection(2, 2);
  QApplication::clipboard()->setText(QStringLiteral("xyz"));
  QTest::keyClick(salary, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(salary->text(), "12xy5678");

  pressStandardKey(salary, QKeySequence::Undo);
  EXPECT_EQ(salary->text(), "12345678");
  pressStandardKey(salary, QKeySequence::Undo);
  EXPECT_EQ(salary->text(), "0");  // the typing before it, undone too
  pressStandardKey(salary, QKeySequence::Redo);
  EXPECT_EQ(salary->text(), "12345678");
  pressStandardKey(salary, QKeySequence::Redo);
  EXPECT_EQ(salary->text(), "12xy5678");
  EXPECT_FALSE(salary->isRedoAvailable());
}

}  // namespace
