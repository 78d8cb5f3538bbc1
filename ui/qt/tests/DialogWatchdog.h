// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One per window-test program: a modal dialog that opens while no DialogWatcher of
// the running test is there to answer it fails that test at once, by name, and is
// closed, so a fault that makes the command fail costs milliseconds, not ctest's
// time-out. A claimed dialog still open after a while is treated the same way. It
// looks only when a window shows, so it changes no test's timing.

#include <QObject>

class DialogWatchdog : public QObject {
 public:
  // Watches every window the application shows from now on.
  DialogWatchdog();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
