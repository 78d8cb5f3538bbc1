// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, decided before any window or display exists, the
// same way in both editions: --help and --version answer at once and end the
// program with exit code 0; an argument the program does not understand ends it
// with one line and exit code 2; anything else starts the window. The Linux
// edition lets Qt's own options through (-platform and the rest), which Qt reads
// once the application object exists; the Windows edition also answers /? with
// its help, as Windows programs do. An edition only writes the texts out.

#include <span>
#include <string>
#include <string_view>

namespace commandline {

enum class Edition { Qt, Win32 };

enum class Outcome {
  StartWindow,  // nothing to say: the window opens
  Answer,       // the text goes to standard output; exit code 0
  UsageError,   // the one line goes to standard error; exit code 2
};

struct Decision {
  Outcome outcome = Outcome::StartWindow;
  std::string text;  // the help, the version or the error line, each line ending in '\n'
  [[nodiscard]] int exitCode() const { return outcome == Outcome::UsageError ? 2 : 0; }
};

// arguments: the command line without the program's own name, as given (the
// Windows edition passes UTF-8). The first argument that decides, decides.
[[nodiscard]] Decision decide(std::span<const std::string_view> arguments, Edition edition);

[[nodiscard]] std::string helpText(Edition edition);
[[nodiscard]] std::string versionText();

}  // namespace commandline
