// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text typed through an input method (fcitx5, IBus): what it commits reaches the
// character handler and obeys the byte limits; preedit text is neither counted nor
// typed until it is committed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <string>

#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"

namespace {

void preedit(QWidget* box, const QString& text) {
  QInputMethodEvent event(text, {});
  QApplication::sendEvent(box, &event);
}

TEST(InputMethod, CommitsAreTypedTextAndPreeditIsNot) {
  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EditBox* salary = form.Edit_Kyuuyo;

  // Every character byte the salary box's handler receives, then the real handler.
  std::string received;
  const EditBox::KeyPressHandler handler = salary->onKeyPress;
  salary->onKeyPress = [&](QObject* sender, char& key) {
    received += key;
    handler(sender, key);
  };

  struct Case {
    const char* name;
    QString before;
    int cursor;  // -1 selects all
    std::function<void(QWidget*)> input;
    QString after;
    std::string bytes;
  };
  const Case cases[] = {
      {"commit-raises-one-event-per-byte", "", 0, [](QWidget* b) { commit(b, "あ1"); }, "あ1",
       "\x82\xa0"
       "1"},
      {"preedit-raises-nothing", "12", 2, [](QWidget* b) { preedit(b, "ぜいがく"); }, "12", ""},
      // The selection goes as the preedit starts, but nothing is typed yet.
      {"preedit-over-a-selection-raises-nothing", "0", -1,
       [](QWidget* b) { preedit(b, "あいうえお"); }, "", ""},
      {"preedit-takes-no-room", "1234567", 7,
       [](QWidget* b) {
         preedit(b, "あいうえお");
         commit(b, "8");
       },
       "12345678", "8"},
      {"cancelled-preedit-leaves-the-text", "12", 2,
       [](QWidget* b) {
         preedit(b, "あ");
         commit(b, "");
       },
       "12", ""},
      {"commit-cut-to-the-room-left", "12345", 5, [](QWidget* b) { commit(b, "６７８"); },
       "12345６", "\x82\x55\x82\x56\x82\x57"},
      {"commit-never-splits-a-character", "1234567", 7, [](QWidget* b) { commit(b, "税"); },
       "1234567", "\x90\xc5"},
      {"commit-replaces-the-selection", "12345678", -1, [](QWidget* b) { commit(b, "９"); }, "９",
       "\x82\x58"},
      {"reconversion-replaces-before-the-cursor", "12", 2,
       [](QWidget* b) { commit(b, "税", -1, 1); }, "1税", "\x90\xc5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    salary->setFocus(Qt::TabFocusReason);
    salary->setText(c.before);
    if (c.cursor < 0) {
      salary->selectAll();
    } else {
      salary->setCursorPosition(c.cursor);
    }
    form.Edit_Zeigaku->setText(QStringLiteral("8000"));
    received.clear();

    c.input(salary);

    EXPECT_EQ(salary->text(), c.after);
    EXPECT_EQ(received, c.bytes);
    EXPECT_EQ(form.Edit_Zeigaku->text(), c.bytes.empty() ? "8000" : "0");
  }
}

}  // namespace
