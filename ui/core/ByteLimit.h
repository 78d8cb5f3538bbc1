#pragma once
// The byte limit of an edit box: the box holds at most maxBytes bytes of code page
// 932 (a double-byte character counts two). It limits what the user inserts, by
// typing, pasting, dropping or an input method, never text that the program sets,
// and never splits a character.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bytelimit {

struct Text {
  std::u32string text;
  std::size_t cursor = 0;  // in code points
  bool operator==(const Text&) const = default;
};

// Bytes a character takes when the user inserts it: its code page 932 width, or 0
// for a character the box does not take (one outside the code page, or a C0/C1
// control character or DEL, which a paste or an input method could otherwise slip
// in where typing cannot).
[[nodiscard]] std::size_t insertedWidth(char32_t c);

// Characters from the front of inserted, in order, that fit into roomBytes: a
// character the box does not take is dropped, and the first one that does not fit
// ends the run.
[[nodiscard]] std::u32string fitToRoom(std::u32string_view inserted, std::size_t roomBytes);

// Given the text before and after one user edit (cursor after the edit, at the end
// of what was inserted), the text that keeps the limit: everything outside the edit
// stays, the inserted part is cut to the room left. Nothing when the edit fits as it
// is.
[[nodiscard]] std::optional<Text> limitEdit(std::u32string_view before, std::u32string_view after,
                                            std::size_t cursorAfter, std::size_t maxBytes);

}  // namespace bytelimit
