// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte limit of an edit box: the box holds at most maxBytes bytes of code page
// 932 (a double-byte character counts two). It limits what the user inserts, by
// typing, pasting, dropping or an input method, never text that the program sets.
//
// An insertion is cut, never the text around it: the box takes the inserted
// characters in order and stops at the first one it cannot take, because it is a
// character the box refuses or because it does not fit into the bytes left. So a
// character is never split, the user's own text is never pushed out, and a paste of
// "300000<Tab>1" gives 300000, not a number glued together from its pieces.

#include <cstddef>
#include <string>
#include <string_view>

namespace bytelimit {

// Bytes a character takes when the user inserts it: its code page 932 width, or 0
// for a character the box does not take (one outside the code page, or a C0/C1
// control character or DEL, which a paste or an input method could otherwise slip
// in where typing cannot).
[[nodiscard]] std::size_t insertedWidth(char32_t c);

// Characters from the front of inserted, in order, up to the first one that the box
// does not take or that does not fit into roomBytes.
[[nodiscard]] std::u32string fitToRoom(std::u32string_view inserted, std::size_t roomBytes);

// What the box takes of inserted when the user puts it in place of
// text[selStart, selEnd) (code points): fitToRoom with the bytes that the text
// outside the selection leaves free.
[[nodiscard]] std::u32string fitInsertion(std::u32string_view text, std::size_t selStart,
                                          std::size_t selEnd, std::u32string_view inserted,
                                          std::size_t maxBytes);

}  // namespace bytelimit
