// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Structured exceptions in the test process, seen first-hand. A window procedure's
// caller can swallow an access violation (Wine's does, and so can Windows'), so a
// test that stays green over a use-after-free is still caught: a vectored exception
// handler writes down every exception of warning or error severity (a C++ throw is
// neither), and the window tests fail on any.

#include <windows.h>

#include <string>
#include <vector>

namespace faultwatch {

// Installs the handler once, first in line.
void install();

// The exceptions seen since the last call, one line each ("c0000005 at 0x…").
[[nodiscard]] std::vector<std::string> take();

}  // namespace faultwatch
