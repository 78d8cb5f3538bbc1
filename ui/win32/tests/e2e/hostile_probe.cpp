// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the desktop that sends the running program what any program
// may send it, from outside its process:
//
//   hostile_probe messages   to the form, its owner and every control: each message
//                            from WM_USER to WM_USER+0x40 and from WM_APP to
//                            WM_APP+0x40 with junk wParam and lParam (addresses
//                            that are not the program's), and WM_GETOBJECT with odd
//                            object ids and flags
//   hostile_probe userdata   junk in the user data of the form and its owner, the
//                            one word of a window another process may write, then
//                            a harmless message to each
//
// Prints "sent=<count>" and one "unanswered=<window> <message>" line for each
// message that got no answer within 2 s (a hung or dead program). Exit code 0 when
// every message was answered, 1 otherwise.

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ControlNames.h"

namespace {

// Junk for both parameters: small and high addresses, all bits, a pattern, a valid
// window of another process (the desktop's).
std::vector<LPARAM> junk() {
  return {0x10, -1, static_cast<LPARAM>(0x4141414141414141),
          static_cast<LPARAM>(0x00007ffe00000000), reinterpret_cast<LPARAM>(GetDesktopWindow())};
}

// Object ids an accessibility client may ask for, known and odd: every standard id
// from OBJID_WINDOW down to UI Automation's root, positive ones, and ids with junk in
// the upper half of a 64-bit lParam.
std::vector<LPARAM> objectIds() {
  std::vector<LPARAM> ids;
  for (LONG id = 0; id >= -25; --id) ids.push_back(id);
  for (LPARAM id : {LPARAM{1}, LPARAM{0x7fffffff}, LPARAM{0x80000000}, LPARAM{0xffffffff},
                    static_cast<LPARAM>(0xdeadbeef00000000 | 0xfffffffc),
                    static_cast<LPARAM>(0x4141414141414141)}) {
    ids.push_back(id);
  }
  return ids;
}

std::vector<HWND> targets(HWND form) {
  std::vector<HWND> windows{form};
  if (HWND owner = GetWindow(form, GW_OWNER)) windows.push_back(owner);
  EnumChildWindows(
      form,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string nameOf(HWND form, HWND window) {
  if (window == form) return "Form1";
  if (GetParent(window) == form) return nameOfId(GetDlgCtrlID(window));
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  return "class:" + widetext::toUtf8(className);
}

struct Sender {
  HWND form;
  int sent = 0;
  int unanswered = 0;

  void send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    ++sent;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000,
                             &result)) {
      ++unanswered;
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%04x", message);
      std::printf("unanswered=%s %s\n", nameOf(form, window).c_str(), hex);
    }
  }
};

int messages() {
  HWND form = findForm();
  if (!form) return 1;
  Sender sender{form};
  for (HWND window : targets(form)) {
    for (UINT first : {UINT{WM_USER}, UINT{WM_APP}}) {
      for (UINT message = first; message <= first + 0x40; ++message) {
        for (LPARAM junkValue : junk()) {
          sender.send(window, message, static_cast<WPARAM>(junkValue), junkValue);
        }
      }
    }
    for (LPARAM id : objectIds()) {
      for (WPARAM flags : {WPARAM{0}, WPARAM{1}, static_cast<WPARAM>(-1)}) {
        sender.send(window, WM_GETOBJECT, flags, id);
      }
    }
  }
  std::printf("sent=%d\n", sender.sent);
  return sender.unanswered == 0 ? 0 : 1;
}

int userdata() {
  HWND form = findForm();
  if (!form) return 1;
  Sender sender{form};
  std::vector<HWND> windows{form};
  if (HWND owner = GetWindow(form, GW_OWNER)) windows.push_back(owner);
  for (HWND window : windows) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0x10);
    sender.send(window, WM_NULL, 0, 0);
    sender.send(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
  }
  std::printf("sent=%d\n", sender.sent);
  return sender.unanswered == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const std::string what = argc > 1 ? argv[1] : "";
  int status = 2;
  if (what == "messages") status = messages();
  if (what == "userdata") status = userdata();
  std::fflush(stdout);
  return status;
}
