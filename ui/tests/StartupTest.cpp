// Exceptions that escape start-up or an event handler end in the exception dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "DialogWatcher.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"

namespace {

Application& app() { return *static_cast<Application*>(QCoreApplication::instance()); }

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

TEST(Startup, ExceptionFromAHandlerIsShownAndTheWindowStaysUsable) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  bool thrown = false;
  auto connection = QObject::connect(form.Button2, &QPushButton::clicked, [&thrown] {
    if (!thrown) {
      thrown = true;
      throw std::runtime_error("Access violation");
    }
  });
  DialogWatcher watcher;
  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  QObject::disconnect(connection);

  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen.front().text, "Access violation.");
  EXPECT_EQ(watcher.seen.front().title, "Quilmark");

  form.Edit_Kyuuyo->setText(QStringLiteral("200000"));
  QTest::mouseClick(form.Button2, Qt::LeftButton);
  EXPECT_EQ(form.Edit_Zeigaku->text(), "7470");
}

}  // namespace
