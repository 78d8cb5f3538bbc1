// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line answered on the terminal, before the application object looks
// for a display (CommandLine.h decides): the help or the version on standard
// output, an argument the program does not understand in one line on standard
// error.

#include <optional>

// The exit code when the command line has been answered; nothing when the window
// is to open.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char** argv);
