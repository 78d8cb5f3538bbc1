// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one edit box of the running program, and its context menu, from outside, for
// the end-to-end input-path runs; prints "name=value" lines in UTF-8.
//
//   box_probe box <name>   the box's text, selection, caret (where the system caret
//                          stands), whether it has the focus, whether the form is the
//                          foreground window, the box's place on the screen, and the
//                          result box's text
//   box_probe menu         the open context menu's place on the screen, once it is
//                          open (60 s), and the middle of its Paste item
//   box_probe clipboard    how often the clipboard has changed
//   box_probe copied <changes> <name>
//                          once the program that owns the form has put something
//                          on the clipboard since it had changed <changes> times
//                          (60 s), the clipboard's text as "copied", then the box as
//                          `box <name>` reads it
//   box_probe clipboard-text   the clipboard's text
//   box_probe dialogs      how many dialog boxes (message boxes) of the program show
//   box_probe serve        answers each line on standard input, a question above
//                          ("box Edit_Kyuuyo"), until the input ends: its lines, then
//                          "missed=<what>" if it missed something, then "." alone
//
// Exit code 0 when it found what it looked for, 1 otherwise, with what it missed on
// stderr. A runner keeps one probe serving for as long as it drives a program, so
// that it starts one Windows process per program rather than one per question.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "ControlNames.h"

namespace {

// One line whatever the value holds: its backslashes, tabs and line breaks escaped
// as in C.
void line(const std::string& name, const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        escaped += c;
    }
  }
  std::printf("%s=%s\n", name.c_str(), escaped.c_str());
}

std::string rect(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
}

// Code points in the first units of text: the rows count characters.
std::size_t points(const std::wstring& text, DWORD units) {
  std::size_t count = 0;
  for (DWORD i = 0; i < units && i < text.size(); ++i) {
    if (text[i] < 0xDC00 || text[i] > 0xDFFF) ++count;
  }
  return count;
}

bool serving = false;

int missing(const std::string& what) {
  if (serving) {
    line("missed", what);
  } else {
    std::fprintf(stderr, "box_probe: %s\n", what.c_str());
  }
  return 1;
}

int noForm() { return missing("no window of the form's class within 10 s"); }

int box(const char* name) {
  HWND form = findForm();
  if (!form) return noForm();
  HWND edit = GetDlgItem(form, controlId(form::kForm1, name));
  if (!edit) return missing(std::string("the form has no box ") + name);
  wchar_t buffer[512] = {};
  SendMessageW(edit, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
  const std::wstring text = buffer;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  DWORD caret = end;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
  if (start != end && thread.hwndCaret == edit) {
    const auto at = static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, start, 0)));
    if (std::abs(at - thread.rcCaret.left) <= 1) caret = start;
  }
  line("text", widetext::toUtf8(text));
  line("selection", std::to_string(points(text, start)) + "," + std::to_string(points(text, end)));
  line("caret", std::to_string(points(text, caret)));
  line("focused", thread.hwndFocus == edit ? "1" : "0");
  // Keys reach the foreground window, which Windows sets apart from any window
  // manager's activation.
  line("foreground", GetForegroundWindow() == form ? "1" : "0");
  RECT r{};
  GetWindowRect(edit, &r);
  line("screen", rect(r));
  SendMessageW(GetDlgItem(form, controlId(form::kForm1, "Edit_Zeigaku")), WM_GETTEXT, 512,
               reinterpret_cast<LPARAM>(buffer));
  line("result", widetext::toUtf8(buffer));
  return 0;
}

// The open popup menu of the program that owns the form.
HWND findMenu(HWND form) {
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  HWND menu = nullptr;
  while ((menu = FindWindowExW(nullptr, menu, L"#32768", nullptr))) {
    DWORD owner = 0;
    GetWindowThreadProcessId(menu, &owner);
    if (owner == process && IsWindowVisible(menu)) return menu;
  }
  return nullptr;
}

int menu() {
  HWND form = findForm();
  if (!form) return noForm();
  for (int tries = 0; tries < 600; ++tries) {
    if (HWND popup = findMenu(form)) {
      RECT r{};
      GetWindowRect(popup, &r);
      line("screen", rect(r));
      // Its items cannot be read from another process. The edit box's menu holds six
      // items of one height and two separators of half the menu-size metric, within
      // a margin of three pixels; Paste is the fourth item, after the first
      // separator. An error in the margin or the separators moves the middle found
      // by a sixth of it.
      const int margin = 3;
      const int separator = GetSystemMetrics(SM_CYMENUSIZE) / 2;
      const double item = (r.bottom - r.top - 2 * margin - 2 * separator) / 6.0;
      const auto y = static_cast<int>(r.top + margin + separator + 3.5 * item);
      line("paste", std::to_string((r.left + r.right) / 2) + "," + std::to_string(y));
      return 0;
    }
    Sleep(100);
  }
  return missing("no context menu of the program within 60 s");
}

int clipboard() {
  line("sequence", std::to_string(GetClipboardSequenceNumber()));
  return 0;
}

std::string clipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return {};
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Another program's data: never read past its block, terminated or not.
      text.assign(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return widetext::toUtf8(text);
}

// The clipboard is opened only once the program owns it: a paste the program has
// yet to make would find it taken.
int copied(const char* since, const char* name) {
  HWND form = findForm();
  if (!form) return noForm();
  DWORD program = 0;
  GetWindowThreadProcessId(form, &program);
  const DWORD before = static_cast<DWORD>(std::strtoul(since, nullptr, 10));
  for (int tries = 0; tries < 600; ++tries) {
    DWORD owner = 0;
    if (HWND window = GetClipboardOwner()) GetWindowThreadProcessId(window, &owner);
    if (owner == program && GetClipboardSequenceNumber() != before) {
      line("copied", clipboardText());
      return box(name);
    }
    Sleep(100);
  }
  box(name);
  return missing("the program put nothing on the clipboard within 60 s");
}

// The dialog boxes of the program that owns the form; a serving probe outlives one
// program and sees the next.
struct DialogCount {
  DWORD process = 0;
  int counted = 0;
};

BOOL CALLBACK countDialog(HWND window, LPARAM data) {
  auto* count = reinterpret_cast<DialogCount*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (owner == count->process && IsWindowVisible(window) && std::wstring(className) == L"#32770")
    ++count->counted;
  return TRUE;
}

int dialogs() {
  HWND form = findForm();
  if (!form) return noForm();
  DialogCount count;
  GetWindowThreadProcessId(form, &count.process);
  EnumWindows(countDialog, reinterpret_cast<LPARAM>(&count));
  line("dialogs", std::to_string(count.counted));
  return 0;
}

// One question, as its words: exit code 2 for one it does not know.
int answer(const std::vector<std::string>& words) {
  const std::string what = words.empty() ? "" : words[0];
  if (what == "box" && words.size() > 1) return box(words[1].c_str());
  if (what == "menu") return menu();
  if (what == "clipboard") return clipboard();
  if (what == "copied" && words.size() > 2) return copied(words[1].c_str(), words[2].c_str());
  if (what == "clipboard-text") {
    line("text", clipboardText());
    return 0;
  }
  if (what == "dialogs") return dialogs();
  return missing("no such question: " + what);
}

int serve() {
  serving = true;
  char input[256];
  while (std::fgets(input, sizeof input, stdin)) {
    std::vector<std::string> words;
    for (const char* word = std::strtok(input, " \r\n"); word; word = std::strtok(nullptr, " \r\n"))
      words.emplace_back(word);
    answer(words);
    std::printf(".\n");
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 2 && std::string(argv[1]) == "serve") return serve();
  const int status = answer(std::vector<std::string>(argv + 1, argv + argc));
  std::fflush(stdout);
  return status;
}
