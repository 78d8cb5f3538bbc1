// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real files and standard streams: POSIX descriptors on Linux
// (PlatformIoPosix.cpp); on Windows (PlatformIoWindows.cpp) the handles in binary,
// with text to a console written as UTF-16, and the console found even when the
// program was started without standard handles.

#include <memory>

#include "Program.h"

namespace taxcli {

[[nodiscard]] std::unique_ptr<ProgramIo> platformIo();

}  // namespace taxcli
