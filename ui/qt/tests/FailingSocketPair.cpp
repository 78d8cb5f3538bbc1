// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into quit_on_signal_tests: every socket pair fails, as when the process
// has no file descriptor left.

#include <sys/socket.h>

#include <cerrno>

extern "C" int socketpair(int, int, int, int*) noexcept {
  errno = EMFILE;
  return -1;
}
