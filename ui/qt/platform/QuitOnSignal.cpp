// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitOnSignal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

namespace {

int signalSocket[2] = {-1, -1};
// Where no socket pair could be made (no descriptor left), the handler raises this
// flag instead and the message loop looks at it a few times a second.
volatile std::sig_atomic_t signalPending = 0;
constexpr int kSignalPollMs = 100;

// Both ends are non-blocking: the handler must never wait, however many signals
// arrive before the message loop reads them (a burst fills the socket after a few
// hundred), and the reader empties it without waiting for more.
void onTerminationSignal(int signal) {
  if (signalSocket[0] < 0) {
    signalPending = 1;
    return;
  }
  const int savedErrno = errno;  // the handler may interrupt code about to read errno
  const char byte = static_cast<char>(signal);
  const ssize_t written = ::write(signalSocket[0], &byte, 1);
  (void)written;  // a full socket means a quit is pending already
  errno = savedErrno;
}

void drainSignalSocket() {
  char bytes[256];
  for (;;) {
    const ssize_t read = ::read(signalSocket[1], bytes, sizeof bytes);
    if (read > 0) continue;
    if (read < 0 && errno == EINTR) continue;
    return;  // empty (EAGAIN) or closed
  }
}

// In the message loop, quit() closes the windows and ends the loop. Before it runs
// (the exception dialog of a failed start-up, in a loop of its own), quit() does
// nothing (Qt 6); exit() ends every loop that runs, so the dialog returns and the
// program ends as after its OK.
void quitAllLoops() {
  QCoreApplication::quit();
  QCoreApplication::exit(0);
}

}  // namespace

void quitOnTerminationSignals(QObject* owner) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) == 0) {
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
      drainSignalSocket();
      quitAllLoops();
    });
  } else {
    signalSocket[0] = signalSocket[1] = -1;
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [] {
      if (signalPending == 0) return;
      signalPending = 0;
      quitAllLoops();
    });
    poll->start(kSignalPollMs);
  }

  struct sigaction action = {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}
