// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteLimit.h"

#include <algorithm>

#include "Cp932.h"

namespace bytelimit {

std::size_t insertedWidth(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  return control ? 0 : cp932::width(c);
}

std::u32string fitToRoom(std::u32string_view inserted, std::size_t roomBytes) {
  std::size_t taken = 0;
  for (char32_t c : inserted) {
    const std::size_t bytes = insertedWidth(c);
    if (bytes == 0 || bytes > roomBytes) break;
    roomBytes -= bytes;
    ++taken;
  }
  return std::u32string(inserted.substr(0, taken));
}

std::u32string fitInsertion(std::u32string_view text, std::size_t selStart, std::size_t selEnd,
                            std::u32string_view inserted, std::size_t maxBytes) {
  selEnd = std::min(selEnd, text.size());
  selStart = std::min(selStart, selEnd);
  // A text that the program set may already be over the limit; the user can shorten
  // it but not lengthen it.
  const std::size_t keptBytes =
      cp932::length(text.substr(0, selStart)) + cp932::length(text.substr(selEnd));
  const std::size_t room = maxBytes > keptBytes ? maxBytes - keptBytes : 0;
  return fitToRoom(inserted, room);
}

}  // namespace bytelimit
