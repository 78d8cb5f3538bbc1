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

// The whole text of a window or control.
[[nodiscard]] std::wstring windowText(HWND window);

// A control's text as code page 932 bytes (a character outside it becomes "?"), and
// back.
[[nodiscard]] std::string sjisText(HWND control);
void setSjisText(HWND control, std::string_view sjis);

}  // namespace widetext
