// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under input no user would type on purpose: huge pastes, key bursts,
// characters the code page lacks, a window squeezed to nothing, and clicks and keys
// that arrive while the failure message is open. (A close request from the window
// manager while the message is open needs a real one: see e2e/typical_calculation.sh.)

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <string>

#include "DialogWatcher.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"

namespace {

// Whether everything queued before the call has been handled: a marker posted behind
// it comes back.
bool queueHandled() {
  bool marker = false;
  const auto setMarker = [&marker] { marker = true; };
  QMetaObject::invokeMethod(qApp, setMarker, Qt::QueuedConnection);
  return QTest::qWaitFor([&marker] { return marker; });
}

class HostileInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  QString result() const { return form.Edit_Zeigaku->text(); }

  TForm1 form{&app()};
};

TEST_F(HostileInputTest, AMegabytePasteIsCutToEachBoxsLimit) {
  struct Case {
    const char* box;
    EditBox* edit;
    QString before;
    int selectionStart;  // -1: the whole text, as the focus selects it
    int selectionLength;
    QString clipboard;
    QString kept;
    int caret;
  };
  const QString megabyte = QStringLiteral("9876543210").repeated(100'000);
  const Case cases[] = {
      {"salary-digits", form.Edit_Kyuuyo, "0", -1, 0, megabyte, "98765432", 8},
      {"dependents-digits", form.Edit_FuyouCnt, "0", -1, 0, megabyte, "98", 2},
      {"salary-double-byte", form.Edit_Kyuuyo, "0", -1, 0, QStringLiteral("税額").repeated(300'000),
       "税額税額", 4},
      // The insertion ends at the first character the box refuses: nothing goes in.
      {"dependents-noise-first", form.Edit_FuyouCnt, "12", -1, 0,
       QStringLiteral("\U0001F600\u200f\t\r\n").repeated(1'000) + megabyte, "12", 2},
      {"salary-over-a-selection-in-the-middle", form.Edit_Kyuuyo, "12345678", 2, 2,
       QStringLiteral("xyz").repeated(300'000), "12xy5678", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    c.edit->setText(c.before);
    c.edit->setFocus(Qt::TabFocusReason);
    if (c.selectionStart >= 0) c.edit->setSelection(c.selectionStart, c.selectionLength);
    QApplication::clipboard()->setText(c.clipboard);
    QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.edit->text(), c.kept);
    EXPECT_EQ(c.edit->cursorPosition(), c.caret);
  }
}

TEST_F(HostileInputTest, TenThousandQueuedKeysEndInTheStateTheyDescribe) {
  // Posted, not sent, so they pile up in the queue as a burst from the X server would.
  auto post = [this](Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(form.Edit_Kyuuyo,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(form.Edit_Kyuuyo,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  };
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 4'995; ++i) {  // 9,990 keys, then 10 more
    post(Qt::Key_7, QStringLiteral("7"));
    post(Qt::Key_Backspace, {});
  }
  for (char digit : std::string("0300000")) {
    post(static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QChar(digit)));
  }
  post(Qt::Key_Home, {});
  post(Qt::Key_Delete, {});
  post(Qt::Key_Return, QStringLiteral("\r"));  // key 10,000

  QElapsedTimer elapsed;
  elapsed.start();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  std::printf("[ burst    ] 10000 keys handled in %lld ms\n",
              static_cast<long long>(elapsed.elapsed()));

  EXPECT_EQ(form.Edit_Kyuuyo->text(), "300000");
  EXPECT_EQ(result(), "13070");
}

TEST_F(HostileInputTest, TextTheCodePageCannotHoldNeverReachesABox) {
  struct Case {
    const char* name;
    QString typed;
  };
  const Case cases[] = {
      {"emoji", QStringLiteral("\U0001F600")},
      {"lone-high-surrogate", QString(QChar(0xD800))},
      {"lone-low-surrogate", QString(QChar(0xDC00))},
      {"right-to-left-mark", QStringLiteral("\u200f")},
      {"left-to-right-override", QStringLiteral("\u202d")},
      {"hangul", QStringLiteral("\uD55C")},
      {"nul", QString(QChar(0))},
      {"escape-control", QStringLiteral("\x1b")},
      {"delete-control", QStringLiteral("\x7f")},
  };
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  form.Edit_Kyuuyo->setText(QStringLiteral("12"));
  form.Edit_Kyuuyo->end(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.typed);
    QApplication::sendEvent(form.Edit_Kyuuyo, &press);
    QInputMethodEvent commit;
    // What comes after a refused character is not glued onto what came before it.
    commit.setCommitString(QStringLiteral("3") + c.typed + QStringLiteral("9"));
    QApplication::sendEvent(form.Edit_Kyuuyo, &commit);
    QApplication::clipboard()->setText(QStringLiteral("4") + c.typed + QStringLiteral("9"));
    QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(form.Edit_Kyuuyo->text(), "1234");
    form.Edit_Kyuuyo->setText(QStringLiteral("12"));
    form.Edit_Kyuuyo->end(false);
  }
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
  EXPECT_EQ(result(), "0");
}

TEST_F(HostileInputTest, AWindowSqueezedToOnePixelComesBackWhole) {
  const QRect button = form.Button2->geometry();
  form.resize(1, 1);
  QTest::qWait(20);
  form.resize(369, 251);
  // The wait's own verdict is not needed: the comparison below shows both geometries.
  static_cast<void>(QTest::qWaitFor([&] { return form.Button2->geometry() == button; }));
  EXPECT_EQ(form.Button2->geometry(), button);

  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  form.Button2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Button2, Qt::Key_Return);
  EXPECT_EQ(result(), "13070");
}

// While the failure message is open, keys and clicks from the window system reach
// only the message: the main window is blocked, so no second calculation starts.
TEST_F(HostileInputTest, NoSecondCalculationWhileTheFailureMessageIsOpen) {
  QWindow* window = form.windowHandle();
  int messages = 0;
  DialogWatcher watcher([&](QMessageBox& box) {
    ++messages;
    form.Edit_Kyuuyo->setText(QStringLiteral("300000"));  // a valid salary, were it read
    QTest::keyClick(window, Qt::Key_Return);
    const QPoint button = form.Button2->mapTo(&form, form.Button2->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, button);
    ASSERT_TRUE(queueHandled());
    EXPECT_EQ(result(), "8000");  // still the old result: nothing was calculated
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  form.Edit_Zeigaku->setText(QStringLiteral("8000"));
  form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);

  EXPECT_EQ(messages, 1);
  EXPECT_EQ(result(), "0");
  ASSERT_TRUE(queueHandled());
  EXPECT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(result(), "0");  // no click or key was held back for later
}

}  // namespace
