// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's font: the described face where Windows has it, else the first installed
// of the description's fallbacks (Wine finds them through fontconfig), at the
// described height scaled to the window's DPI.

#include <windows.h>

#include "FormDescription.h"

// A new font the caller deletes.
[[nodiscard]] HFONT createFormFont(const form::Description& description, int dpi);
