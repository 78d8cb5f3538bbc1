// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line answered before any window exists (CommandLine.h decides): the
// help (--help or /?) or the version on standard output, an argument the program
// does not understand in one line on standard error. Standard output and error are
// what the program was started with, a file or pipe it was redirected to, else the
// console of the program that started it; started with neither (from the desktop),
// the same text shows in a message box captioned with the application title.

#include <optional>

// The exit code when the command line has been answered; nothing when the window
// is to open.
[[nodiscard]] std::optional<int> answerCommandLine();
