// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineAnswer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "CommandLine.h"

std::optional<int> answerCommandLine(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const commandline::Decision decision = commandline::decide(arguments, commandline::Edition::Qt);
  switch (decision.outcome) {
    case commandline::Outcome::StartWindow:
      return std::nullopt;
    case commandline::Outcome::UsageError:
      std::fputs(decision.text.c_str(), stderr);
      return decision.exitCode();
    case commandline::Outcome::Answer:
      break;
  }
  // An answer that could not be written (a full disk, a closed pipe) is a failure,
  // not a success.
  errno = 0;
  if (std::fputs(decision.text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "bransoli: write error: %s\n",
                 errno != 0 ? std::strerror(errno) : "standard output");
    return 1;
  }
  return decision.exitCode();
}
