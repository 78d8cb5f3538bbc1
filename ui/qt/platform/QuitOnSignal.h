// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the session ends, the session's processes get SIGTERM (or SIGHUP when their
// terminal goes); Ctrl+C in a terminal sends SIGINT. Any of them ends the program the
// way closing its window does: windows and the failure message close, the message
// loop ends, the exit code is 0.

class QObject;

// Call once, after the application object exists. The signals reach the message
// loop through a socket pair, the one thing a signal handler may safely touch.
void quitOnTerminationSignals(QObject* owner);
