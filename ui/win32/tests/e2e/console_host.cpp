// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program the two ways a Windows user does, and reports what it did:
//
//   console_host console <program> [arguments...]
//       from a console, as from a Command Prompt: the program is a child of this
//       console program and is given no standard handles, so what it prints can only
//       reach the console by attaching to it; that console's screen is read back.
//   console_host desktop <program> [arguments...]
//       from the desktop: no console and no standard handles at all.
//
// While the program runs, each window it shows is reported and closed as a user
// would: its main window ("window caption=..."), a message box ("box caption=..."
// and its text, one "box text=" line per line). Then "console=" lines (console
// mode) and "exit=<code>". Exit code 0 when the program ended within 30 s.

#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "ControlNames.h"

namespace {

HANDLE output = nullptr;  // where this report goes: the standard output it was given

void report(const std::string& name, const std::wstring& value) {
  std::string line = name + "=" + widetext::toUtf8(value) + "\n";
  DWORD written = 0;
  WriteFile(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void reportLines(const std::string& name, const std::wstring& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == L'\r' || line.back() == L' ')) line.pop_back();
    if (end < text.size() || !line.empty()) report(name, line);
    start = end + 1;
  }
}

std::wstring textOf(HWND window) {
  wchar_t buffer[4096] = {};
  SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

std::wstring classOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

struct Search {
  DWORD process;
  std::set<HWND>* seen;
};

// Reports and closes each visible window of the program not met before.
BOOL CALLBACK visit(HWND window, LPARAM found) {
  auto* search = reinterpret_cast<Search*>(found);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (search->seen->count(window)) return TRUE;
  const std::wstring kind = classOf(window);
  if (kind == L"#32770") {
    search->seen->insert(window);
    report("box caption", textOf(window));
    reportLines("box text", textOf(GetDlgItem(window, 0xFFFF)));
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  } else if (kind == kFormClass) {
    search->seen->insert(window);
    report("window caption", textOf(window));
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

std::wstring quoted(const wchar_t* argument) {
  std::wstring text = L"\"";
  for (const wchar_t* c = argument; *c; ++c) {
    if (*c == L'"') text += L'\\';
    text += *c;
  }
  return text + L"\"";
}

// The console's screen, each row without its trailing blanks, the empty rows at the
// end left out.
std::wstring consoleScreen() {
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) return L"";
  std::wstring text;
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), {0, row},
                                &read);
    line.resize(read);
    text += line + L"\n";
  }
  CloseHandle(screen);
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (argc < 3) return 2;
  const std::wstring mode = argv[1];
  std::wstring line = quoted(argv[2]);
  for (int i = 3; i < argc; ++i) line += L" " + quoted(argv[i]);

  // A console of our own, fresh, for the program to find; or none at all.
  if (mode == L"console") {
    // A console of its own whose window stays hidden (a new console's window would
    // be one more window on the screen): this program again, in that console.
    STARTUPINFOW inner{};
    inner.cb = sizeof(inner);
    inner.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    inner.wShowWindow = SW_HIDE;
    inner.hStdOutput = output;
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    std::wstring self = quoted(argv[0]) + L" in-console " + line;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, self.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE, nullptr,
                        nullptr, &inner, &process)) {
      report("error", L"cannot open a console");
      return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 2;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
  }
  if (mode != L"in-console") FreeConsole();
  // The program gets no standard handles, as a window program started from a Command
  // Prompt gets none: it must find the console itself.
  for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    SetStdHandle(which, nullptr);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION child{};
  const DWORD flags = mode == L"in-console" ? 0 : DETACHED_PROCESS;
  if (!CreateProcessW(argv[2], line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                      &startup, &child)) {
    report("error", L"cannot start the program");
    return 2;
  }
  std::set<HWND> seen;
  Search search{child.dwProcessId, &seen};
  bool ended = false;
  for (int tick = 0; tick < 600 && !ended; ++tick) {
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    ended = WaitForSingleObject(child.hProcess, 50) == WAIT_OBJECT_0;
  }
  if (!ended) {
    TerminateProcess(child.hProcess, 99);
    report("error", L"the program did not end within 30 s");
    return 1;
  }
  if (mode == L"in-console") reportLines("console", consoleScreen());
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  report("exit", std::to_wstring(code));
  return 0;
}
