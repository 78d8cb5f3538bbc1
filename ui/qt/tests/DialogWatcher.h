// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal message boxes a test opens, and writes down what they showed.
// While one is alive it claims every modal dialog; a dialog no watcher claims fails
// the test (DialogWatchdog.h).

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenDialog {
  QString objectName;
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  QString resultWhileOpen;  // what the probe said while the dialog was open
};

class DialogWatcher : public QObject {
 public:
  using Answer = std::function<void(QMessageBox&)>;
  using Probe = std::function<QString()>;

  // By default a dialog is answered with Escape.
  explicit DialogWatcher(Answer answer = {}, Probe probe = {});
  ~DialogWatcher() override;
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  // How many watchers are alive.
  static int live();

  std::vector<SeenDialog> seen;

 private:
  void poll();

  Answer answer_;
  Probe probe_;
  QTimer timer_;
};
