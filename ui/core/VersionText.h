// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What --version says, the same for each of the project's programs.

#include <string>
#include <string_view>

namespace bransoli {

// "<program> (Bransoli) <version>", the copyright and the licence, each line ending
// in '\n'.
[[nodiscard]] std::string versionText(std::string_view program);

}  // namespace bransoli
