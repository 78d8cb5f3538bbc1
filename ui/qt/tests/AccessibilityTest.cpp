// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the window through Qt's accessibility interfaces.
// (What reaches AT-SPI and what Orca then speaks is checked by e2e/accessibility.py
// and e2e/screen_reader.sh.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "DialogWatcher.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

namespace {

TEST(Accessibility, EveryControlCarriesTheNameOfItsLabel) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  struct Case {
    QWidget* control;
    QAccessible::Role role;
    QString name;
    QString description;
  };
  const Case cases[] = {
      {&form, QAccessible::Window, "Bransoli", ""},
      {form.Edit_Kyuuyo, QAccessible::EditableText, "社会保険など控除後の給与", "円"},
      {form.RadioGroup1, QAccessible::Grouping, "配偶者有無", ""},
      {form.RadioGroup1->button(0), QAccessible::RadioButton, "なし", ""},
      {form.RadioGroup1->button(1), QAccessible::RadioButton, "あり", ""},
      {form.Edit_FuyouCnt, QAccessible::EditableText, "扶養家族の数", "人"},
      {form.Edit_Zeigaku, QAccessible::EditableText, "税額", ""},
      {form.Button2, QAccessible::Button, "計算", "税額を算出します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
    EXPECT_EQ(accessible->text(QAccessible::Description), c.description);
  }
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.Edit_Zeigaku)->state().readOnly);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.RadioGroup1->button(0))->state().checked);
}

QAccessibleTextInterface* textOf(QWidget* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  return accessible ? accessible->textInterface() : nullptr;
}

// A screen reader builds a field's spoken value from its attribute runs: every
// offset must lie in a run that reaches the end of the text.
TEST(Accessibility, AttributeRunsCoverTheWholeValue) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Edit_Kyuuyo->setText(QStringLiteral("300000"));
  form.Edit_FuyouCnt->setText(QStringLiteral("-9"));
  form.Edit_Zeigaku->setText(QStringLiteral("13070"));

  for (EditBox* box : {form.Edit_Kyuuyo, form.Edit_FuyouCnt, form.Edit_Zeigaku}) {
    SCOPED_TRACE(box->objectName().toStdString());
    QAccessibleTextInterface* text = textOf(box);
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    EXPECT_EQ(text->text(0, count), box->text());
    for (int offset = 0; offset < count; ++offset) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << "offset " << offset;
      EXPECT_EQ(end, count) << "offset " << offset;
    }
  }
}

// Text an assistive tool inserts obeys the byte limit the way a paste does, and
// cannot change the read-only result box.
TEST(Accessibility, EditsThroughTheInterfaceKeepTheByteLimit) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  struct Case {
    const char* name;
    EditBox* box;
    QString before;
    std::function<void(QAccessibleInterface*)> edit;
    QString after;
  };
  const auto insert = [](int at, QString t) {
    return [=](QAccessibleInterface* a) { a->editableTextInterface()->insertText(at, t); };
  };
  const auto replace = [](int from, int to, QString t) {
    return [=](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(from, to, t); };
  };
  const Case cases[] = {
      {"insert-fits", form.Edit_Kyuuyo, "300", insert(3, "000"), "300000"},
      {"insert-cut-to-the-room-left", form.Edit_Kyuuyo, "123456", insert(0, "7890"), "78123456"},
      {"insert-never-splits-a-character", form.Edit_Kyuuyo, "1234567", insert(7, "税"), "1234567"},
      {"replace-frees-the-replaced-room", form.Edit_FuyouCnt, "12", replace(0, 2, "税"), "税"},
      {"control-character-ends-the-insertion", form.Edit_Kyuuyo, "", insert(0, "1\n2\t3"), "1"},
      {"nothing-that-fits-leaves-the-text", form.Edit_Kyuuyo, "12345678", replace(2, 4, "\t"),
       "12345678"},
      {"set-value-keeps-the-limit", form.Edit_FuyouCnt, "0",
       [](QAccessibleInterface* a) { a->setText(QAccessible::Value, "123"); }, "12"},
      {"delete", form.Edit_Kyuuyo, "300000",
       [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(1, 3); }, "3000"},
      {"result-box-read-only", form.Edit_Zeigaku, "0", insert(0, "1"), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.box->setText(c.before);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.box);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    c.edit(accessible);
    EXPECT_EQ(c.box->text(), c.after);
  }
}

// The announcer's text each time it becomes showing, which is when a screen reader
// speaks a notification. (The offscreen platform has no live accessibility bridge
// to carry the event itself.)
// The failure message as an alert named by its text, which every screen reader
// speaks, and nothing else that would have it said twice; the caption stays.
TEST(Accessibility, TheFailureMessageIsAnAlertNamedByItsText) {
  TForm1 form(&app());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
  QString role, name, description, caption;
  DialogWatcher watcher({}, [&] {
    QAccessibleInterface* alert =
        QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
    role = alert->role() == QAccessible::AlertMessage ? "alert" : "other";
    name = alert->text(QAccessible::Name);
    description = alert->text(QAccessible::Description);
    caption = QApplication::activeModalWidget()->windowTitle();
    return QString();
  });
  form.Button2->click();
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(role, "alert");
  EXPECT_EQ(name, watcher.seen.front().text);
  EXPECT_TRUE(name.startsWith(QStringLiteral("源泉徴収税計算関数エラー終了")));
  EXPECT_EQ(description, "");
  EXPECT_EQ(caption, "Quilmark");
}

class AnnouncementRecorder : public QObject {
 public:
  explicit AnnouncementRecorder(QWidget* announcer) : announcer_(announcer) {
    announcer->installEventFilter(this);
  }

  QStringList spoken;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == announcer_ && event->type() == QEvent::Show) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer_);
      EXPECT_EQ(accessible->role(), QAccessible::Notification);
      EXPECT_FALSE(accessible->state().invisible);
      spoken.push_back(accessible->text(QAccessible::Name));
    }
    return false;
  }

 private:
  QWidget* announcer_;
};

TEST(Accessibility, EveryResultIsAnnouncedAndTheFocusStays) {
  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* announcer = form.findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  AnnouncementRecorder recorder(announcer);

  // Typing resets the result without a word; Enter announces the tax.
  form.Edit_Kyuuyo->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(form.Edit_Kyuuyo, QStringLiteral("300000"));
  EXPECT_EQ(recorder.spoken, QStringList{});
  QTest::keyClick(form.Edit_Kyuuyo, Qt::Key_Return);
  EXPECT_EQ(recorder.spoken, QStringList{"税額 13070"});
  EXPECT_EQ(QApplication::focusWidget(), form.Edit_Kyuuyo);

  // The button announces too; so does the 0 after the failure message.
  form.RadioGroup1->setItemIndex(1);
  form.Edit_FuyouCnt->setText(QStringLiteral("1"));
  form.Button2->click();
  form.Edit_Kyuuyo->setText(QStringLiteral("-5"));
  {
    DialogWatcher watcher;
    form.Button2->click();
    EXPECT_EQ(watcher.seen.size(), 1u);
  }
  // (once the window is active again, after the message box)
  EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.spoken.size() == 3; }));
  EXPECT_EQ(recorder.spoken, (QStringList{"税額 13070", "税額 8000", "税額 0"}));

  // The announcer draws nothing, takes no focus, and is never a tab stop.
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
  EXPECT_LE(announcer->width() * announcer->height(), 1);
}

}  // namespace
