// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWatchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <string>

#include "DialogWatcher.h"

namespace {

// Longer than any watcher takes to answer (it polls every 10 ms), far shorter than
// any time-out.
constexpr int kClaimedDialogLimitMs = 10'000;

std::string describe(QWidget* modal) {
  QString text = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
  return '"' + text.toStdString() + "\" (" + modal->metaObject()->className() + ")";
}

std::string runningTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + "." + test->name() : "no test";
}

void failAndClose(QWidget* modal, const char* what) {
  ADD_FAILURE() << "a modal dialog " << describe(modal) << what << runningTest() << "; closed it";
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

}  // namespace

DialogWatchdog::DialogWatchdog() { qApp->installEventFilter(this); }

bool DialogWatchdog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow() || !window->isModal()) return false;
  // Looked at once its modal loop runs, and again when a watcher has had its time.
  const QPointer<QWidget> modal(window);
  QTimer::singleShot(0, window, [modal] {
    if (modal && modal->isVisible() && DialogWatcher::live() == 0)
      failAndClose(modal, " that nothing answers opened in ");
  });
  QTimer::singleShot(kClaimedDialogLimitMs, window, [modal] {
    if (modal && modal->isVisible()) failAndClose(modal, " stayed open in ");
  });
  return false;
}
