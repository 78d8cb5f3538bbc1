// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DLLs from System32 only. The exe statically imports only DLLs that Windows loads
// from System32 whatever the search order (its known DLLs, and common controls 6
// through the manifest); every other DLL it uses is loaded at run time, after
// limitDllSearchToSystem32(), so a DLL of the same name beside the exe or in the
// current directory is never loaded in its place.

#include <windows.h>

// Call before anything loads a DLL: from a constructor that runs before all others.
void limitDllSearchToSystem32();

// The function of that name in a System32 DLL, loaded on first use and kept for the
// rest of the run; null when the DLL or the function is missing (an older Windows,
// or Wine).
[[nodiscard]] FARPROC systemFunction(const wchar_t* dll, const char* name);

template <typename Function>
[[nodiscard]] Function* systemFunction(const wchar_t* dll, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(systemFunction(dll, name)));
}
