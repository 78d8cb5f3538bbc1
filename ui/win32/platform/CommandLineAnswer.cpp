// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineAnswer.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FormDescription.h"
#include "WideText.h"

namespace {

// Windows text ends its lines with CR LF.
std::string withCrLf(std::string_view text) {
  std::string lines;
  for (char c : text) {
    if (c == '\n') lines.push_back('\r');
    lines.push_back(c);
  }
  return lines;
}

bool writeAll(HANDLE handle, std::string_view utf8) {
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {  // a console takes UTF-16 whatever its code page
    const std::wstring wide = widetext::fromUtf8(utf8);
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
           written == wide.size();
  }
  while (!utf8.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    utf8.remove_prefix(written);
  }
  return true;
}

bool usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes to the standard handle the program was given, else to the console of the
// program that started it. False when it has neither: no one would read the text.
bool writeToStandard(DWORD which, std::string_view utf8) {
  if (HANDLE given = GetStdHandle(which); usable(given)) return writeAll(given, utf8);
  // ERROR_ACCESS_DENIED: the program has a console already, as AttachConsole
  // documents (Wine gives a window program its parent's; no Wine bug is filed, and
  // the check stays right on Windows).
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
    return false;
  }
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  const bool written = writeAll(console, utf8);
  CloseHandle(console);
  return written;
}

}  // namespace

std::optional<int> answerCommandLine() {
  // The C runtime's own split of the command line (-municode), the Windows rules
  // for quotes and backslashes.
  std::vector<std::string> utf8;
  for (int i = 1; i < __argc; ++i) utf8.push_back(widetext::toUtf8(__wargv[i]));
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  const commandline::Decision decision =
      commandline::decide(arguments, commandline::Edition::Win32);
  if (decision.outcome == commandline::Outcome::StartWindow) return std::nullopt;

  const bool error = decision.outcome == commandline::Outcome::UsageError;
  const std::string text = withCrLf(decision.text);
  if (!writeToStandard(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE, text)) {
    const std::wstring caption = widetext::fromUtf8(form::kApplicationTitle);
    MessageBoxW(nullptr, widetext::fromUtf8(text).c_str(), caption.c_str(),
                static_cast<UINT>(MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION)));
  }
  return decision.exitCode();
}
