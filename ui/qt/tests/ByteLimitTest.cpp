// The byte limit of the input boxes at every caret position and for every way text
// gets in: the user's own text around an insertion is never cut, only the insertion
// is, and no listener ever sees a text over the limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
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
  EditBox* dependents = form.Edit_FuyouCnt;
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
  const Case cases[] = {
      {"digit-at-the-start-of-a-full-box", salary, "12345678",
       [&](EditBox* b) { home(b), QTest::keyClick(b, Qt::Key_9); }, "12345678"},
      {"digit-in-the-middle-of-a-full-box", salary, "12345678",
       [&](EditBox* b) {
         home(b);
         for (int i = 0; i < 3; ++i) QTest::keyClick(b, Qt::Key_Right);
         QTest::keyClick(b, Qt::Key_9);
       },
       "12345678"},
      {"auto-repeated-digit-at-the-start", salary, "12345678",
       [&](EditBox* b) {
         home(b);
         for (int i = 0; i < 4; ++i)
           sendKey(b, Qt::Key_9, QStringLiteral("9"), Qt::NoModifier, i > 0);
       },
       "12345678"},
      {"digit-at-the-start-of-the-full-dependents-box", dependents, "12",
       [&](EditBox* b) { home(b), QTest::keyClick(b, Qt::Key_3); }, "12"},
      {"double-byte-into-the-last-byte", salary, "1234567",
       [&](EditBox* b) { home(b), sendKey(b, Qt::Key_unknown, QStringLiteral("あ")); }, "1234567"},
      {"paste-at-the-start", salary, "1234567", [&](EditBox* b) { home(b), paste(b, "xy"); },
       "x1234567"},
      {"paste-over-a-selection", salary, "12345678",
       [&](EditBox* b) {
         b->setSelection(2, 2);
         paste(b, "xyz");
       },
       "12xy5678"},
      {"commit-at-the-start", salary, "123456",
       [&](EditBox* b) { home(b), commit(b, QStringLiteral("税額")); }, "税123456"},
      {"typed-over-a-selection-fits", salary, "12345678",
       [&](EditBox* b) {
         b->setSelection(0, 1);
         QTest::keyClick(b, Qt::Key_9);
       },
       "92345678"},
      {"shift-insert-pastes-the-same-way", salary, "1234567",
       [&](EditBox* b) {
         home(b);
         QApplication::clipboard()->setText(QStringLiteral("xy"));
         QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
       },
       "x1234567"},
      {"copied-row-ends-at-the-tab", salary, "",
       [&](EditBox* b) { paste(b, QStringLiteral("300000\t1")); }, "300000"},
      {"copied-cell-ends-at-its-line-break", salary, "",
       [&](EditBox* b) { paste(b, QStringLiteral("300000\r\n")); }, "300000"},
      {"line-feed-inside-ends-the-paste", salary, "",
       [&](EditBox* b) { paste(b, QStringLiteral("12\n34")); }, "12"},
      {"no-break-space-ends-the-paste", salary, "",
       [&](EditBox* b) { paste(b, QStringLiteral("3\u00a0000")); }, "3"},
      {"refused-paste-leaves-the-selection", salary, "12345678",
       [&](EditBox* b) {
         b->setSelection(2, 2);
         paste(b, QStringLiteral("\t1"));
       },
       "12345678"},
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

TEST_F(ByteLimitTest, TheContextMenusPasteIsCutToo) {
  EditBox* salary = form.Edit_Kyuuyo;
  typeInto(salary, QStringLiteral("1234567"));
  QTest::keyClick(salary, Qt::Key_Home);
  QApplication::clipboard()->setText(QStringLiteral("xy"));
  bool pasted = false;
  QTimer::singleShot(0, &form, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
        action->trigger();
        pasted = true;
      }
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                          salary->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(salary, &event);
  EXPECT_TRUE(pasted);
  EXPECT_EQ(salary->text(), "x1234567");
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

TEST_F(ByteLimitTest, MiddleClickPastesThePrimarySelectionCut) {
  if (!QApplication::clipboard()->supportsSelection())
    GTEST_SKIP() << "no primary selection on this platform (the end-to-end test covers X11)";
  EditBox* salary = form.Edit_Kyuuyo;
  typeInto(salary, QStringLiteral("1234567"));
  QApplication::clipboard()->setText(QStringLiteral("xy"), QClipboard::Selection);
  QTest::mouseClick(salary, Qt::MiddleButton, Qt::NoModifier, QPoint(1, salary->height() / 2));
  EXPECT_EQ(salary->text(), "x1234567");
}

}  // namespace
