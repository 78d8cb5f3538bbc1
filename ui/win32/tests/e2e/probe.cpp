// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the running program's window from outside, the way an accessibility tool
// would: finds the form by its caption, reads every control with WM_GETTEXT and
// prints one "name=value" line each, in UTF-8.
//
//   probe window   the form, its owner (the task bar entry), focus and controls
//   probe dialog   the message box the program shows, once it is open (10 s), its
//                  owner and the program's task bar entries while it is open
//   probe closed   waits until no message box of the program is open (10 s)
//
// Exit code 0 when it found what it looked for, 1 otherwise.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "ControlNames.h"

namespace {

std::wstring textOf(HWND window) {
  wchar_t buffer[512] = {};
  SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

void line(const std::string& name, const std::string& value) {
  std::printf("%s=%s\n", name.c_str(), value.c_str());
}

int window() {
  HWND form = findForm();
  if (!form) return 1;
  line("caption", widetext::toUtf8(textOf(form)));
  HWND owner = GetWindow(form, GW_OWNER);
  line("owner", owner ? widetext::toUtf8(textOf(owner)) : "none");
  RECT outer{};
  GetWindowRect(form, &outer);
  line("outer", std::to_string(outer.left) + "," + std::to_string(outer.top) + "," +
                    std::to_string(outer.right - outer.left) + "," +
                    std::to_string(outer.bottom - outer.top));
  const auto style = GetWindowLongPtrW(form, GWL_STYLE);
  line("maximizebox", (style & WS_MAXIMIZEBOX) ? "1" : "0");
  line("minimizebox", (style & WS_MINIMIZEBOX) ? "1" : "0");
  HMENU systemMenu = GetSystemMenu(form, FALSE);
  line("menu_maximize",
       GetMenuState(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND) == 0xFFFFFFFF ? "0" : "1");

  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
  line("active", thread.hwndActive == form ? "form" : "other");
  line("foreground", GetForegroundWindow() == form ? "form" : "other");
  line("focus", thread.hwndFocus ? nameOfId(GetDlgCtrlID(thread.hwndFocus)) : "none");
  if (thread.hwndFocus) {
    const auto selection = static_cast<DWORD>(SendMessageW(thread.hwndFocus, EM_GETSEL, 0, 0));
    line("selection", std::to_string(LOWORD(selection)) + "," + std::to_string(HIWORD(selection)));
  }

  const form::Description& f = form::kForm1;
  for (const form::Control& c : f.controls) {
    const int id = controlId(f, c.name);
    // Where the control stands in the form's client area, in pixels.
    RECT r{};
    GetWindowRect(GetDlgItem(form, id), &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    line(std::string(c.name) + "@", std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                        std::to_string(r.right - r.left) + "," +
                                        std::to_string(r.bottom - r.top));
    if (c.kind == form::Kind::RadioGroup) {
      int checked = -1;
      for (std::size_t i = 0; i < c.items.size(); ++i) {
        HWND choice = GetDlgItem(form, choiceId(id, static_cast<int>(i)));
        if (SendMessageW(choice, BM_GETCHECK, 0, 0) == BST_CHECKED) checked = static_cast<int>(i);
      }
      line(std::string(c.name), std::to_string(checked));
    } else {
      line(std::string(c.name), widetext::toUtf8(textOf(GetDlgItem(form, id))));
    }
  }
  return 0;
}

// The program's message box: a visible dialog of the standard class in the form's
// process.
HWND findDialog() {
  HWND form = FindWindowW(kFormClass, nullptr);
  if (!form) return nullptr;
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  HWND dialog = nullptr;
  while ((dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr))) {
    DWORD owner = 0;
    GetWindowThreadProcessId(dialog, &owner);
    if (owner == process && IsWindowVisible(dialog)) return dialog;
  }
  return nullptr;
}

struct Entries {
  DWORD process;
  int count;
};

// A visible top-level window gets a task bar entry when no window owns it, or when it
// asks for one.
BOOL CALLBACK countEntry(HWND window, LPARAM found) {
  auto* entries = reinterpret_cast<Entries*>(found);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != entries->process || !IsWindowVisible(window)) return TRUE;
  const auto exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (exStyle & WS_EX_TOOLWINDOW) return TRUE;
  if (!GetWindow(window, GW_OWNER) || (exStyle & WS_EX_APPWINDOW)) ++entries->count;
  return TRUE;
}

int taskBarEntries(HWND ofProcess) {
  Entries entries{0, 0};
  GetWindowThreadProcessId(ofProcess, &entries.process);
  EnumWindows(countEntry, reinterpret_cast<LPARAM>(&entries));
  return entries.count;
}

int dialog() {
  for (int tries = 0; tries < 100; ++tries) {
    if (HWND box = findDialog()) {
      line("caption", widetext::toUtf8(textOf(box)));
      line("text", widetext::toUtf8(textOf(GetDlgItem(box, 0xFFFF))));
      // The icon's id: 0x14 on Windows, 0x440 on Wine.
      HWND icon = GetDlgItem(box, 0x14) ? GetDlgItem(box, 0x14) : GetDlgItem(box, 0x440);
      line("icon", icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0) != 0
                       ? "shown"
                       : "none");
      HWND form = FindWindowW(kFormClass, nullptr);
      line("form_enabled", IsWindowEnabled(form) ? "1" : "0");
      HWND owner = GetWindow(box, GW_OWNER);
      line("owner", owner ? widetext::toUtf8(textOf(owner)) : "none");
      line("taskbar_entries", std::to_string(taskBarEntries(box)));
      RECT r{};
      GetWindowRect(box, &r);
      const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
      const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
      const int dx = (r.left + r.right) / 2 - screenWidth / 2;
      const int dy = (r.top + r.bottom) / 2 - screenHeight / 2;
      line("centred", (dx * dx <= 4 && dy * dy <= 2500) ? "1" : "0");
      return 0;
    }
    Sleep(100);
  }
  return 1;
}

int closed() {
  for (int tries = 0; tries < 100; ++tries) {
    if (!findDialog()) return 0;
    Sleep(100);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Geometry in the screen's own pixels, as the program (per-monitor aware by its
  // manifest) lays itself out: a DPI-unaware reader gets coordinates scaled back to
  // 96 dpi from Wine 9 on.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  _setmode(_fileno(stdout), _O_BINARY);
  const std::string what = argc > 1 ? argv[1] : "";
  int status = 2;
  if (what == "window") status = window();
  if (what == "dialog") status = dialog();
  if (what == "closed") status = closed();
  std::fflush(stdout);
  return status;
}
