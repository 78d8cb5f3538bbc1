// The byte limit of the edit boxes on arbitrary texts and edits. The input picks a
// limit, a starting text, a selection and the text that replaces it; the limited
// result must keep everything outside the selection, take the inserted characters
// in order up to the first that does not fit (dropping only those the box does not
// take), and never exceed the limit.

#include <algorithm>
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

// Where kept ends in inserted, when kept is inserted with only characters the box
// does not take left out before that point; npos otherwise.
std::size_t endOfRun(const std::u32string& kept, const std::u32string& inserted) {
  std::size_t at = 0;
  for (char32_t c : kept) {
    while (at < inserted.size() && inserted[at] != c) {
      if (bytelimit::insertedWidth(inserted[at]) != 0) return std::u32string::npos;
      ++at;
    }
    if (at == inserted.size()) return std::u32string::npos;
    ++at;
  }
  return at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CharReader reader(data, size);
  const std::size_t maxBytes = reader.byte() % 24;
  const std::u32string before = reader.text(reader.byte() % 24);
  const std::size_t selFrom = before.empty() ? 0 : reader.byte() % (before.size() + 1);
  const std::size_t selTo =
      selFrom + (before.empty() ? 0 : reader.byte() % (before.size() - selFrom + 1));
  const std::u32string inserted = reader.text(SIZE_MAX);

  const std::u32string after = before.substr(0, selFrom) + inserted + before.substr(selTo);
  const std::size_t cursorAfter = selFrom + inserted.size();
  const auto limited = bytelimit::limitEdit(before, after, cursorAfter, maxBytes);
  const std::u32string result = limited ? limited->text : after;
  const std::size_t cursor = limited ? limited->cursor : cursorAfter;

  // What was there outside the selection is kept, and the cursor ends the insertion.
  const std::u32string head = before.substr(0, selFrom);
  const std::u32string tail = before.substr(selTo);
  if (result.size() < head.size() + tail.size() || result.compare(0, head.size(), head) != 0 ||
      result.compare(result.size() - tail.size(), tail.size(), tail) != 0 ||
      cursor != result.size() - tail.size()) {
    std::abort();
  }
  const std::u32string kept = result.substr(head.size(), result.size() - head.size() - tail.size());
  std::size_t next = endOfRun(kept, inserted);
  if (next == std::u32string::npos) std::abort();

  // Never beyond the limit, unless the program had already set a longer text, which
  // the user may shorten but not lengthen.
  const std::size_t beforeBytes = cp932::length(before);
  const std::size_t resultBytes = cp932::length(result);
  if (resultBytes > std::max(maxBytes, beforeBytes)) std::abort();

  if (limited) {
    // Cut only for want of room: the first inserted character left out (one the box
    // takes) would not have fitted.
    while (next < inserted.size() && bytelimit::insertedWidth(inserted[next]) == 0) ++next;
    if (next < inserted.size() &&
        resultBytes + bytelimit::insertedWidth(inserted[next]) <= maxBytes) {
      std::abort();
    }
  } else if (beforeBytes <= maxBytes && resultBytes > maxBytes) {
    std::abort();
  }
  return 0;
}
