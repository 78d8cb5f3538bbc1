// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, MAINICON, which the application window and the form both carry.

#include <windows.h>

// MAINICON at the system's large or small icon size, one for the process: never
// destroyed.
[[nodiscard]] HICON applicationIcon(bool small);

// MAINICON at the large or small icon size for a window of that DPI (the system's
// size where Windows has no per-DPI metrics), a copy the caller destroys.
[[nodiscard]] HICON applicationIconForDpi(bool small, int dpi);

// Whether applicationIcon's two already have the sizes for a window of that DPI.
[[nodiscard]] bool applicationIconsFitDpi(int dpi);
