// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The termination signals, raised in the program itself: each raise() runs the
// handler before it returns, and no message loop reads the signal socket until
// exec(), so a burst fills the socket. The handler must neither wait for room (that
// would hang the program in the handler) nor change errno under the code it
// interrupts.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "Application.h"
#include "QuitOnSignal.h"

namespace {

// The run with socket pairs failing (CMakeLists.txt) proves it has its preload.
TEST(QuitOnSignalSetUp, SocketPairsFailExactlyWhenTheRunSaysSo) {
  int ends[2] = {-1, -1};
  const bool failed = ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0;
  if (!failed) {
    ::close(ends[0]);
    ::close(ends[1]);
  }
  EXPECT_EQ(failed, !qEnvironmentVariableIsEmpty("BRANSOLI_SOCKETPAIR_FAILS"));
}

class QuitOnSignal : public ::testing::Test {
 protected:
  // A handler that waits would hang the test; the alarm's default action ends it.
  void SetUp() override { alarm(60); }
  void TearDown() override { alarm(0); }

  int argc = 1;
  char name[16] = "quit_on_signal";
  char* argv[2] = {name, nullptr};
  QCoreApplication application{argc, argv};
};

TEST_F(QuitOnSignal, BurstEndsTheLoopAndLeavesErrnoAlone) {
  quitOnTerminationSignals(&application);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    for (int i = 0; i < 2000; ++i) {
      errno = EDOM;
      ASSERT_EQ(std::raise(signal), 0);
      ASSERT_EQ(errno, EDOM) << "after " << i + 1 << " signals";
    }
  }
  QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(application.exec(), 0) << "the loop went on after the signals";
}

TEST_F(QuitOnSignal, BurstEndsOneLoopOnly) {
  quitOnTerminationSignals(&application);
  for (int i = 0; i < 100; ++i) std::raise(SIGTERM);
  EXPECT_EQ(application.exec(), 0);
  // Every byte the burst left was read: the next loop runs until something ends it.
  QTimer::singleShot(300, &application, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(application.exec(), 7) << "a signal left over from the burst ended the loop";
}

}  // namespace

// A failed start-up shows its exception dialog before the message loop runs, where
// QCoreApplication::quit() does nothing: the signal must still close the dialog, and
// the program ends with exit code 0 as after its OK.
TEST(QuitOnSignalAtStartUp, ClosesTheExceptionDialogOfAFailedStartUp) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "quit_on_signal";
    char* argv[] = {name, nullptr};
    Application application(argc, argv);
    quitOnTerminationSignals(&application);

    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (shown || !dialog || !dialog->isVisible()) return;
      shown = true;
      std::raise(signal);
    });
    poll.start(10);
    bool stayedOpen = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      stayedOpen = true;
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    watchdog.start(5000);

    const int exitCode =
        application.runGuarded([] { throw std::runtime_error("Resource TForm1 not found"); });
    EXPECT_TRUE(shown) << "no exception dialog";
    EXPECT_FALSE(stayedOpen) << "the signal left the exception dialog open";
    EXPECT_EQ(exitCode, 0);
  }
}
