#include "ByteLimit.h"

#include <algorithm>

#include "Cp932.h"

namespace bytelimit {

std::size_t insertedWidth(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  return control ? 0 : cp932::width(c);
}

std::u32string fitToRoom(std::u32string_view inserted, std::size_t roomBytes) {
  std::u32string fitted;
  for (char32_t c : inserted) {
    const std::size_t bytes = insertedWidth(c);
    if (bytes == 0) continue;
    if (bytes > roomBytes) break;
    roomBytes -= bytes;
    fitted += c;
  }
  return fitted;
}

std::optional<Text> limitEdit(std::u32string_view before, std::u32string_view after,
                              std::size_t cursorAfter, std::size_t maxBytes) {
  cursorAfter = std::min(cursorAfter, after.size());

  // The edit replaced before[prefix, before.size() - suffix) with
  // after[prefix, after.size() - suffix). The cursor sits after the insertion, which
  // settles where a run of equal characters was edited.
  std::size_t suffix = 0;
  const std::size_t maxSuffix = std::min(before.size(), after.size() - cursorAfter);
  while (suffix < maxSuffix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  std::size_t prefix = 0;
  const std::size_t maxPrefix = std::min(before.size(), after.size()) - suffix;
  while (prefix < maxPrefix && before[prefix] == after[prefix]) ++prefix;

  const std::u32string_view inserted = after.substr(prefix, after.size() - suffix - prefix);
  if (inserted.empty()) return std::nullopt;  // deleting never breaks the limit

  const std::size_t keptBytes = cp932::length(before.substr(0, prefix)) +
                                cp932::length(before.substr(before.size() - suffix));
  const std::size_t room = maxBytes > keptBytes ? maxBytes - keptBytes : 0;
  const std::u32string fitted = fitToRoom(inserted, room);
  if (fitted == inserted) return std::nullopt;

  Text limited;
  limited.text.append(before.substr(0, prefix));
  limited.text.append(fitted);
  limited.cursor = limited.text.size();
  limited.text.append(before.substr(before.size() - suffix));
  return limited;
}

}  // namespace bytelimit
