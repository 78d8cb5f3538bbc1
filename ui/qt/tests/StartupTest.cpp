// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exceptions that escape start-up or an event handler end in the exception dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "DialogWatcher.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"

namespace {

// A window whose form description cannot be read.
class UnreadableForm : public QWidget {
 public:
  explicit UnreadableForm(Application*) { throw std::runtime_error("Resource TForm1 not found"); }
};

TEST(Startup, FailureWhileCreatingTheWindowShowsTheExceptionDialogAndExitsZero) {
  DialogWatcher watcher;
  UnreadableForm* form = nullptr;
  bool ran = false;

  const int exitCode = app().runGuarded([&] {
    app().createForm(form);
    ran = true;
    app().run();
  });

  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(ran);
  EXPECT_EQ(form, nullptr);
  ASSERT_EQ(watcher.seen.size(), 1u);
  const SeenDialog& dialog = watcher.seen.front();
  EXPECT_EQ(dialog.objectName, "exceptionDialog");
  EXPECT_EQ(dialog.title, "Quilmark");
  EXPECT_EQ(dialog.text, "Resource TForm1 not found.");
  EXPECT_EQ(dialog.icon, QMessageBox::Critical);
  EXPECT_EQ(dialog.buttons, QStringList{"OK"});
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible());
}

TEST(Startup, ExceptionDialogAppendsAFullStopEvenAfterOne) {
  DialogWatcher watcher;
  app().runGuarded([] { throw std::runtime_error("Out of memory."); });
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen.front().text, "Out of memory..");
}

// An exception of any type from a handler stops at the handler's edge: the dialog
// says its message ("Unexpected error" for one of no std::exception type), the key is
// not taken in, and the window stays usable.
TEST(Startup, ExceptionFromAHandlerIsShownAndTheWindowStaysUsable) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    QString text;
  };
  const Case cases[] = {
      {"std-exception", [] { throw std::runtime_error("Access violation"); }, "Access violation."},
      {"any-type", [] { throw 42; }, "Unexpected error."},
  };
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const EditBox::KeyPressHandler handler = form.Edit_Kyuuyo->onKeyPress;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.Edit_Kyuuyo->setFocus();
    form.Edit_Kyuuyo->setText(QStringLiteral("2000"));
    form.Edit_Kyuuyo->setCursorPosition(4);

    form.Edit_Kyuuyo->onKeyPress = [&c](QObject*, char&) { c.fail(); };
    DialogWatcher watcher;
    QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_0);

    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen.front().text, c.text);
    EXPECT_EQ(watcher.seen.front().title, "Quilmark");
    EXPECT_EQ(form.Edit_Kyuuyo->text(), "2000");  // the failed key is not taken in

    form.Edit_Kyuuyo->onKeyPress = handler;
    QTest::keyClicks(form.Edit_Kyuuyo, "00");
    QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
    EXPECT_EQ(form.Edit_Zeigaku->text(), "7470");
  }
}

// Start-up as well: an exception of no std::exception type says "Unexpected error".
TEST(Startup, AnExceptionOfAnyTypeIsShownAsUnexpectedError) {
  DialogWatcher watcher;
  EXPECT_EQ(app().runGuarded([] { throw 42; }), 0);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen.front().text, "Unexpected error.");
}

}  // namespace
