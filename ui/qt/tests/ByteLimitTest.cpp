// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The byte limit of the input boxes at every caret position and for every way text
// gets in: the user's own text around an insertion is never cut, only the insertion
// is, and no listener ever sees a text over the limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "CalcZeigaku.h"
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

TEST_F(ByteLimitTest, AnInsertionIsCutNeverTheTextAroundIt) {
  EditBox* salary = form.Edit_Kyuuyo;
  struct Case {
    const char* name;
    EditBox* box;
    QString typedFirst;
    std::function<void(EditBox*)> edit;
    QString shows;
  };
  const auto home = [](EditBox* box) { QTest::keyClick(box, Qt::Key_Home); };
  const auto paste = [](EditBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  };
  // The rows both editions share, every way in at the start, middle and end, are the
  // input-path table's (InputPathsTest.cpp); these are the Qt window's own.
  const Case cases[] = {
      {"auto-repeated-digit-at-the-start", salary, "12345678",
       [&](EditBox* b) {
         home(b);
         for (int i = 0; i < 4; ++i)
           sendKey(b, Qt::Key_9, QStringLiteral("9"), Qt::NoModifier, i > 0);
       },
       "12345678"},
      {"paste-of-a-megabyte-over-a-selection", salary, "12345678",
       [&](EditBox* b) {
         b->setSelection(2, 2);
         paste(b, QStringLiteral("xyz").repeated(300000));
       },
       "12xy5678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.box->setFocus(Qt::TabFocusReason);
    c.box->selectAll();
    if (c.typedFirst.isEmpty())
      QTest::keyClick(c.box, Qt::Key_Delete);
    else
      QTest::keyClicks(c.box, c.typedFirst);
    c.edit(c.box);
    EXPECT_EQ(c.box->text(), c.shows);
  }
}

TEST_F(ByteLimitTest, TheCalculationRunsOnTheSalaryTheUserTyped) {
  typeInto(form.Edit_Kyuuyo, QStringLiteral("12345678"));
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Home);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_9);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
  std::int32_t tax = 0;
  ASSERT_EQ(CalcZeigaku(12345678, 0, 0, tax), 0);
  EXPECT_EQ(form.Edit_Kyuuyo->text(), "12345678");
  EXPECT_EQ(form.Edit_Zeigaku->text(), QString::number(tax));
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

// Drags text over the box's left edge and drops it there; whether the drop was taken.
bool dropText(QWidget* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(1, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  return drop.isAccepted();
}

TEST_F(ByteLimitTest, DroppedTextGoesInAtTheDropPointCut) {
  EditBox* salary = form.Edit_Kyuuyo;
  typeInto(salary, QStringLiteral("1234567"));
  EXPECT_TRUE(dropText(salary, QStringLiteral("xy")));
  EXPECT_EQ(salary->text(), "x1234567");
  // Nothing the box takes: the drop is refused.
  EXPECT_FALSE(dropText(salary, QStringLiteral("\t9")));
  EXPECT_EQ(salary->text(), "x1234567");
}

}  // namespace
