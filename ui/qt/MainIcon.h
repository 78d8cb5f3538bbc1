// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's icon, MAINICON: 32 x 32, plus 2x and 4x copies that repeat its
// pixels, so a high-density screen or a task bar that asks for a larger icon gets
// hard edges rather than a blur.

#include <QIcon>

[[nodiscard]] QIcon mainIcon();
