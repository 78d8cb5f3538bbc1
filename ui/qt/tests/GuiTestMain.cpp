// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run in one application object, like the program; on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise. A modal dialog that no
// test answers fails that test at once (DialogWatchdog.h).

#include <gtest/gtest.h>

#include "DialogWatchdog.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  application.setTitle(QStringLiteral("Quilmark"));
  ::testing::InitGoogleTest(&argc, argv);
  const DialogWatchdog watchdog;
  return RUN_ALL_TESTS();
}
