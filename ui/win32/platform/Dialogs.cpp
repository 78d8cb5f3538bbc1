// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <vector>

#include "FormDescription.h"
#include "WideText.h"

namespace {

// The application's title until the entry function sets it, so that a failure
// before then is captioned too.
std::wstring& caption() {
  static std::wstring text = widetext::fromUtf8(form::kApplicationTitle);
  return text;
}

HWND& owner() {
  static HWND window = nullptr;
  return window;
}

// The windows of the thread disabled while a box is open, and the box's owner.
struct OpenBox {
  HWND owner;
  std::vector<HWND> disabled;
  OpenBox* outer;  // a box opened while this one is open
};
OpenBox* openBox = nullptr;
int boxesOpen = 0;

BOOL CALLBACK disableEnabled(HWND window, LPARAM data) {
  auto* box = reinterpret_cast<OpenBox*>(data);
  if (window != box->owner && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    box->disabled.push_back(window);
  }
  return TRUE;
}

void enableAgain(OpenBox& box) {
  for (HWND window : box.disabled) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  box.disabled.clear();
}

// The box's OK (Enter, Escape, a click, closing it) ends it: the windows are enabled
// again first, so that the window the box then activates, and a window manager that
// gives the focus to what is left, find the form able to take it.
LRESULT CALLBACK closingBox(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    enableAgain(*reinterpret_cast<OpenBox*>(data));
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &closingBox, 0);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Finds the box as the system creates it for the owner.
LRESULT CALLBACK watchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && openBox) {
    const auto* created = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (created->lpcs->hwndParent == openBox->owner && std::wstring(className) == L"#32770") {
      SetWindowSubclass(window, &closingBox, 0, reinterpret_cast<DWORD_PTR>(openBox));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Every window of the thread is disabled while the box is open. An ownerless box
// (MB_TASKMODAL) would do that itself, but gets a task bar entry of its own; an owned
// one disables only its owner, so the rest is done here. The owner is left to the
// box: a box that finds its owner disabled leaves it so when it closes, and the
// system then activates another program's window. The box enables and activates its
// owner as it closes, which hands the activation on to the form, enabled by then.
// The system centres the box on the screen either way. A box with only OK takes
// Escape as OK.
// Disabling the windows takes the focus from the control that had it; the window and
// the control get it back once the box closes.
void showBox(const std::wstring& text, UINT icon) {
  HWND active = GetActiveWindow();
  HWND focus = GetFocus();
  HWND boxOwner = owner() && IsWindow(owner()) ? owner() : nullptr;
  ++boxesOpen;
  if (boxOwner) {
    OpenBox box{boxOwner, {}, openBox};
    EnumThreadWindows(GetCurrentThreadId(), disableEnabled, reinterpret_cast<LPARAM>(&box));
    openBox = &box;
    HHOOK hook = SetWindowsHookExW(WH_CBT, &watchCreation, nullptr, GetCurrentThreadId());
    MessageBoxW(boxOwner, text.c_str(), caption().c_str(), MB_OK | icon | MB_APPLMODAL);
    if (hook) UnhookWindowsHookEx(hook);
    openBox = box.outer;
    enableAgain(box);
  } else {
    MessageBoxW(nullptr, text.c_str(), caption().c_str(), MB_OK | icon | MB_TASKMODAL);
  }
  --boxesOpen;
  if (active && IsWindow(active)) SetActiveWindow(active);
  if (focus && IsWindow(focus) && IsWindowEnabled(focus)) SetFocus(focus);
}

std::wstring fromNarrow(const char* text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  const UINT codePage = size > 0 ? CP_UTF8 : CP_ACP;
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
  if (!wide.empty()) wide.pop_back();  // the terminating null
  return wide;
}

}  // namespace

void setDialogCaption(std::wstring text) { caption() = std::move(text); }
void setDialogOwner(HWND window) { owner() = window; }
bool dialogOpen() { return boxesOpen > 0; }

void showMessageDialog(const std::wstring& text) { showBox(text, 0); }

void showExceptionDialog(const std::wstring& message) { showBox(message + L".", MB_ICONERROR); }

void showExceptionDialog(std::string_view narrow) {
  showExceptionDialog(fromNarrow(std::string(narrow).c_str()));
}
