// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One per window-test program: a modal dialog that opens while no DialogWatcher of
// the running test is there to answer it fails that test at once, by name, and is
// closed, so a fault that makes the command fail costs milliseconds, not ctest's
// time-out. A claimed dialog still open after a while is treated the same way.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class DialogWatchdog : public ::testing::EmptyTestEventListener {
 public:
  DialogWatchdog();

  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  void check();

  QTimer timer_;
  QPointer<QWidget> open_;  // the modal widget seen last, and since when
  QElapsedTimer openFor_;
};
