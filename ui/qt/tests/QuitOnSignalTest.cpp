// The termination signals, raised in the program itself: each raise() runs the
// handler before it returns, and no message loop reads the signal socket until
// exec(), so a burst fills the socket. The handler must neither wait for room (that
// would hang the program in the handler) nor change errno under the code it
// interrupts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <QtGlobal>
#include <cerrno>
#include <csignal>

#include "QuitOnSignal.h"

namespace {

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
