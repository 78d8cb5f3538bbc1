// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "DialogWatcher.h"

namespace {

// Longer than any watcher takes to answer (it polls every 10 ms), far shorter than
// any time-out.
constexpr qint64 kClaimedDialogLimitMs = 10'000;

std::string describe(QWidget* modal) {
  QString text = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
  return '"' + text.toStdString() + "\" (" + modal->metaObject()->className() + ")";
}

}  // namespace

DialogWatchdog::DialogWatchdog() {
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
}

void DialogWatchdog::OnTestStart(const ::testing::TestInfo&) { timer_.start(); }

void DialogWatchdog::OnTestEnd(const ::testing::TestInfo&) {
  timer_.stop();
  open_ = nullptr;
}

void DialogWatchdog::check() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) {
    open_ = nullptr;
    return;
  }
  if (modal != open_) {
    open_ = modal;
    openFor_.start();
  }
  if (DialogWatcher::live() > 0 && openFor_.elapsed() < kClaimedDialogLimitMs) return;

  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  ADD_FAILURE() << "a modal dialog " << describe(modal)
                << (DialogWatcher::live() > 0 ? " stayed open in "
                                              : " that nothing answers opened in ")
                << (test ? std::string(test->test_suite_name()) + "." + test->name() : "no test")
                << "; closed it";
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
  open_ = nullptr;
}
