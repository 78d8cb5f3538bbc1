// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// bransoli-tax: the withholding tax on the command line (Program.h). On Windows the
// arguments arrive as UTF-16 (wmain, linked with -municode) and are passed on as
// UTF-8, as on Linux.

#include <string>
#include <string_view>
#include <vector>

#include "PlatformIo.h"
#include "Program.h"

#ifdef _WIN32
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  // DLLs only from System32, never from the folder the program was started in.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  std::vector<std::string> utf8;
  for (int i = 1; i < argc; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, text.data(), size, nullptr, nullptr);
    utf8.push_back(std::move(text));
  }
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  return taxcli::runProgram(arguments, taxcli::Edition::Windows, *taxcli::platformIo());
}
#else
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return taxcli::runProgram(arguments, taxcli::Edition::Linux, *taxcli::platformIo());
}
#endif
