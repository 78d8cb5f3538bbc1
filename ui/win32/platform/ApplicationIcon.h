// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, MAINICON, which the application window and the form both carry.

#include <windows.h>

// MAINICON at the system's large or small icon size.
[[nodiscard]] HICON applicationIcon(bool small);
