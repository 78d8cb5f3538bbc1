// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
int liveWatchers = 0;
}  // namespace

int DialogWatcher::live() { return liveWatchers; }

DialogWatcher::~DialogWatcher() { --liveWatchers; }

DialogWatcher::DialogWatcher(Answer answer, Probe probe)
    : answer_(std::move(answer)), probe_(std::move(probe)) {
  ++liveWatchers;
  if (!answer_) answer_ = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
  connect(&timer_, &QTimer::timeout, this, &DialogWatcher::poll);
  timer_.start(10);
}

void DialogWatcher::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible() || box->property("watched").toBool()) return;
  box->setProperty("watched", true);

  SeenDialog dialog{
      box->objectName(), box->windowTitle(), box->text(), box->icon(), {}, {}, {}, {}};
  for (QAbstractButton* button : box->buttons()) dialog.buttons << button->text();
  if (box->defaultButton()) dialog.defaultButton = box->defaultButton()->text();
  if (box->escapeButton()) dialog.escapeButton = box->escapeButton()->text();
  if (probe_) dialog.resultWhileOpen = probe_();
  seen.push_back(dialog);
  answer_(*box);
}
