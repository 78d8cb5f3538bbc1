// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input-path table both editions share (InputPaths.h), on the Qt window: keys
// as key events, the context menu opened by a right click on the window and its Paste
// chosen by a click on the item's rectangle or by its access key (either closes the
// menu before the action runs), the primary selection by a middle click, a drop as
// drag events, an input method's commit, and assistive technology through the box's
// accessible interface.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <vector>

#include "Cp932.h"
#include "DialogWatcher.h"
#include "SjisText.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/EditBox.h"
#include "platform/QtTranslations.h"
#include "testing/InputPaths.h"
#include "testing/RowNames.h"

namespace {

using inputpaths::Action;

QString qt(std::u32string_view text) { return QString::fromStdU32String(std::u32string(text)); }

// Where the keyboard sends a key: the focused control, which a test must have.
QWidget* focused() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) ADD_FAILURE() << "no control has the focus";
  return focus;
}

void typeText(std::u32string_view text) {
  for (char32_t c : text) {
    const int key =
        c < 0x80 ? int{QChar(static_cast<char16_t>(c)).toUpper().unicode()} : int{Qt::Key_unknown};
    if (QWidget* focus = focused()) sendKey(focus, key, QString::fromUcs4(&c, 1));
  }
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* focus = focused()) QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Right-clicks the box through its window, as the platform delivers the click, and
// once the context menu is open does what choose says with it.
void withContextMenu(EditBox* box, const std::function<void(QMenu*)>& choose) {
  bool opened = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible() || opened) return;
    // Qt's offscreen platform activates the menu through its event queue: a choice
    // made before that leaves the activation to arrive for a closed menu, and no
    // window active after it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        QGuiApplication::focusWindow() != menu->windowHandle())
      return;
    opened = true;
    choose(menu);
  });
  poll.start(10);
  // A menu the test fails to close must not hang it.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    ADD_FAILURE() << "the context menu stayed open";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  watchdog.start(5000);
  QWindow* window = box->window()->windowHandle();
  const QPoint at = box->mapTo(box->window(), QPoint(box->width() - 4, box->height() / 2));
  QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
  watchdog.stop();  // the menu's loop has ended
  EXPECT_TRUE(opened) << "no context menu opened";
  // The focus comes back to the box once the menu has closed; the user's next key
  // waits for it.
  EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }))
      << "the focus did not come back to the box, but to "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                      : std::string("no control"));
}

QAction* pasteItem(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) return action;
  }
  ADD_FAILURE() << "the menu has no Paste";
  return nullptr;
}

// Drags text from another program and drops it at the box's left edge.
void dropText(EditBox* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(1, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
}

void perform(TForm1& form, EditBox* box, const inputpaths::Step& step) {
  const QString text = qt(step.text);
  switch (step.action) {
    case Action::Type:
      typeText(step.text);
      break;
    case Action::CtrlV:
      QApplication::clipboard()->setText(text);
      press(Qt::Key_V, Qt::ControlModifier);
      break;
    case Action::ShiftInsert:
      QApplication::clipboard()->setText(text);
      press(Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Action::MenuPasteClick:
      QApplication::clipboard()->setText(text);
      withContextMenu(box, [](QMenu* menu) {
        if (QAction* paste = pasteItem(menu)) {
          QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                            menu->actionGeometry(paste).center());
        }
      });
      break;
    case Action::MenuPasteKey:
      QApplication::clipboard()->setText(text);
      withContextMenu(box, [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_P); });
      break;
    case Action::MenuEscape:
      withContextMenu(box, [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
      break;
    case Action::MiddleClick:
      QApplication::clipboard()->setText(text, QClipboard::Selection);
      QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(1, box->height() / 2));
      break;
    case Action::Drop:
      dropText(box, text);
      break;
    case Action::Commit:
      if (QWidget* focus = focused()) commit(focus, text);
      break;
    case Action::AccessibleInsert: {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
      accessible->editableTextInterface()->insertText(box->cursorPosition(), text);
      break;
    }
    case Action::Undo:
      press(Qt::Key_Z, Qt::ControlModifier);
      break;
    case Action::TabOutAndBack:
      if (box == form.Edit_Zeigaku) {
        press(Qt::Key_Tab);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
      } else {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Tab);
      }
      break;
  }
}

struct BoxState {
  QString text;
  std::size_t caret;
  std::size_t selStart;
  std::size_t selEnd;
};

BoxState stateOf(const EditBox* box) {
  const QString text = box->text();
  const auto at = [&text](int utf16) { return toU32(text.left(utf16)).size(); };
  const std::size_t caret = at(box->cursorPosition());
  if (!box->hasSelectedText()) return {text, caret, caret, caret};
  return {text, caret, at(box->selectionStart()), at(box->selectionEnd())};
}

void run(const inputpaths::Row& row) {
  DialogWatcher watcher;
  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EditBox* box = form.box(row.box);

  // Set-up, as a user does it (see InputPaths.h).
  ASSERT_EQ(QApplication::focusWidget(), form.Edit_Zeigaku);
  press(Qt::Key_Tab);
  typeText(row.box == inputpaths::Box::Kyuuyo ? row.before : inputpaths::kSalary);
  if (row.box == inputpaths::Box::FuyouCnt) {
    press(Qt::Key_Tab);
    typeText(row.before);
  }
  press(Qt::Key_Return);
  const QString tax = form.Edit_Zeigaku->text();
  ASSERT_NE(tax, "0") << "a reset would not show";
  if (row.box == inputpaths::Box::Zeigaku) press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), box);
  ASSERT_EQ(box->text(), qt(row.before));
  press(Qt::Key_Home);
  for (std::size_t i = 0; i < row.caret; ++i) press(Qt::Key_Right);
  for (std::size_t i = 0; i < row.selected; ++i) press(Qt::Key_Right, Qt::ShiftModifier);

  QSignalSpy alerts(box, &EditBox::alerted);
  // No listener, a screen reader included, may ever see a text over the limit.
  QStringList overLimit;
  QObject::connect(box, &QLineEdit::textChanged, box, [&overLimit, box](const QString& text) {
    if (box->maxBytes() > 0 && cp932::length(toU32(text)) > std::size_t(box->maxBytes()))
      overLimit << text;
  });
  for (const inputpaths::Step& step : row.steps) perform(form, box, step);

  const BoxState after = stateOf(box);
  EXPECT_EQ(after.text.toStdString(), qt(row.after).toStdString());
  EXPECT_EQ(after.caret, row.caretAfter);
  EXPECT_EQ(after.selStart, row.selStartAfter);
  EXPECT_EQ(after.selEnd, row.selEndAfter);
  if (row.box != inputpaths::Box::Zeigaku) {
    EXPECT_EQ(form.Edit_Zeigaku->text().toStdString(), row.resets ? "0" : tax.toStdString())
        << (row.resets ? "the result was not reset" : "the result was reset");
  }
  EXPECT_EQ(!alerts.isEmpty(), row.alert) << "alerts: " << alerts.size();
  EXPECT_TRUE(overLimit.isEmpty()) << overLimit.join(u'|').toStdString();
  EXPECT_TRUE(watcher.seen.empty()) << "a message box opened";
}

// The rows a middle click starts paste X11's primary selection, which Qt's offscreen
// platform lacks: a suite of their own, which runs on X11 only (input_paths_on_x11).
bool pastesThePrimarySelection(const inputpaths::Row& row) {
  return row.steps.front().action == Action::MiddleClick;
}

std::vector<inputpaths::Row> rowsWhere(bool primarySelection) {
  std::vector<inputpaths::Row> rows;
  for (const inputpaths::Row& row : inputpaths::kRows) {
    if (pastesThePrimarySelection(row) == primarySelection) rows.push_back(row);
  }
  return rows;
}

class EveryWayIn : public ::testing::TestWithParam<inputpaths::Row> {};
TEST_P(EveryWayIn, OnTheQtWindow) { run(GetParam()); }
INSTANTIATE_TEST_SUITE_P(InputPaths, EveryWayIn, ::testing::ValuesIn(rowsWhere(false)),
                         rownames::ByRowName{});

class PrimarySelection : public ::testing::TestWithParam<inputpaths::Row> {};
TEST_P(PrimarySelection, OnTheQtWindow) {
  ASSERT_TRUE(QApplication::clipboard()->supportsSelection())
      << "no primary selection on " << qPrintable(QGuiApplication::platformName());
  run(GetParam());
}
INSTANTIATE_TEST_SUITE_P(InputPaths, PrimarySelection, ::testing::ValuesIn(rowsWhere(true)),
                         rownames::ByRowName{});

}  // namespace

// In a Japanese session the context menu reads in Japanese (Qt's own translations),
// and its Paste still goes through the byte limit.
TEST(InputPaths, TheContextMenuInTheDesktopsLanguage) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  const auto restore = qScopeGuard([&before] {
    for (QTranslator* translator : app().findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    QLocale::setDefault(before);
  });
  ASSERT_TRUE(loadQtTranslations(&app())) << "no Qt translations for Japanese";

  TForm1 form(&app());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EditBox* salary = form.Edit_Kyuuyo;
  press(Qt::Key_Tab);
  typeText(U"1234567");
  press(Qt::Key_Home);
  QApplication::clipboard()->setText(QStringLiteral("xy"));
  QStringList items;
  withContextMenu(salary, [&items](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) items << action->text().section(u'\t', 0, 0);
    }
    if (QAction* paste = pasteItem(menu)) {
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    }
  });
  EXPECT_TRUE(items.contains(QStringLiteral("貼り付け(&P)"))) << items.join(u'|').toStdString();
  EXPECT_FALSE(items.contains(QStringLiteral("&Paste"))) << items.join(u'|').toStdString();
  EXPECT_EQ(salary->text(), "x1234567");
}
