// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersionText.h"

namespace bransoli {

std::string versionText(std::string_view program) {
  std::string text{program};
  text.append(" (Bransoli) " BRANSOLI_VERSION "\n");
  text.append(
      "Copyright (C) 2026 The Bransoli developers\n"
      "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n");
  return text;
}

}  // namespace bransoli
