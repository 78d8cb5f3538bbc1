// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The byte limit of the edit boxes on arbitrary texts and edits. The input picks a
// limit, a starting text, a selection and the text that replaces it; what the box
// takes must be a front part of the inserted text, made only of characters the box
// takes, that fits beside the text outside the selection, and that stops only at a
// character that the box refuses or that would not fit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ByteLimit.h"
#include "Cp932.h"

namespace {

// Reads characters from the fuzzer's bytes: mostly ASCII and BMP characters (where
// code page 932 lives), sometimes any code point, surrogates included.
class CharReader {
 public:
  CharReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool atEnd() const { return pos_ >= size_; }

  std::uint8_t byte() { return atEnd() ? 0 : data_[pos_++]; }

  char32_t character() {
    const std::uint8_t selector = byte();
    if (selector < 0x80) return selector;
    const char32_t low = byte() | static_cast<char32_t>(byte()) << 8;
    if (selector < 0xE0) return low;
    return (low | static_cast<char32_t>(byte()) << 16) % 0x110000;
  }

  std::u32string text(std::size_t count) {
    std::u32string result;
    while (result.size() < count && !atEnd()) result += character();
    return result;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CharReader reader(data, size);
  const std::size_t maxBytes = reader.byte() % 24;
  const std::u32string before = reader.text(reader.byte() % 24);
  const std::size_t selFrom = before.empty() ? 0 : reader.byte() % (before.size() + 1);
  const std::size_t selTo =
      selFrom + (before.empty() ? 0 : reader.byte() % (before.size() - selFrom + 1));
  const std::u32string inserted = reader.text(SIZE_MAX);

  const std::u32string fitted = bytelimit::fitInsertion(before, selFrom, selTo, inserted, maxBytes);

  if (inserted.compare(0, fitted.size(), fitted) != 0) std::abort();
  std::size_t fittedBytes = 0;
  for (char32_t c : fitted) {
    const std::size_t width = bytelimit::insertedWidth(c);
    if (width == 0) std::abort();
    fittedBytes += width;
  }

  // Never beyond the limit, unless the program had already set a longer text, which
  // the user may shorten but not lengthen.
  const std::size_t keptBytes =
      cp932::length(before.substr(0, selFrom)) + cp932::length(before.substr(selTo));
  const std::size_t room = maxBytes > keptBytes ? maxBytes - keptBytes : 0;
  if (fittedBytes > room) std::abort();

  // Cut only at a character the box refuses or one that would not fit.
  if (fitted.size() < inserted.size()) {
    const std::size_t next = bytelimit::insertedWidth(inserted[fitted.size()]);
    if (next != 0 && fittedBytes + next <= room) std::abort();
  }
  return 0;
}
