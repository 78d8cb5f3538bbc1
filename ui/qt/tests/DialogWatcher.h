// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal message boxes a test opens, and writes down what they showed.
// A dialog the test did not expect is still closed, so no test can hang on one.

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

  std::vector<SeenDialog> seen;

 private:
  void poll();

  Answer answer_;
  Probe probe_;
  QTimer timer_;
};
