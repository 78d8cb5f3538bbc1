// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QString at the window's edge, code page 932 bytes inside.

#include <QString>
#include <string>
#include <string_view>

[[nodiscard]] std::u32string toU32(const QString& text);
[[nodiscard]] QString fromU32(std::u32string_view text);

// A character outside code page 932 becomes "?".
[[nodiscard]] std::string toSjis(const QString& text);
[[nodiscard]] QString fromSjis(std::string_view bytes);
