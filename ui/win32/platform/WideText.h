// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts at the window's edge: Windows speaks UTF-16, the form description UTF-8, the
// byte-limit rule code points and the Calculate command code page 932 bytes.

#include <windows.h>

#include <string>
#include <string_view>

namespace widetext {

[[nodiscard]] std::wstring fromUtf8(std::string_view utf8);
[[nodiscard]] std::string toUtf8(std::wstring_view wide);

// Code points of UTF-16; a lone surrogate stays as it is, and no code page takes it.
[[nodiscard]] std::u32string toU32(std::wstring_view wide);
[[nodiscard]] std::wstring fromU32(std::u32string_view text);

// The text in a block of memory of that many bytes that another program filled (the
// clipboard's): up to its first null unit, or to the block's end when the program
// left the null out. Nothing beyond the block is read.
[[nodiscard]] std::wstring fromBlock(const wchar_t* block, std::size_t bytes);

// The whole text of a window or control.
[[nodiscard]] std::wstring windowText(HWND window);

// A control's text as code page 932 bytes (a character outside it becomes "?"), and
// back.
[[nodiscard]] std::string sjisText(HWND control);
void setSjisText(HWND control, std::string_view sjis);

}  // namespace widetext
