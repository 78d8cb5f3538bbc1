// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <windows.h>

#include <vector>

#include "WideText.h"

namespace {

std::wstring& caption() {
  static std::wstring text;
  return text;
}

HWND& owner() {
  static HWND window = nullptr;
  return window;
}

BOOL CALLBACK disableEnabled(HWND window, LPARAM disabled) {
  if (IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
  }
  return TRUE;
}

// Every window of the thread is disabled while the box is open. An ownerless box
// (MB_TASKMODAL) would do that itself, but gets a task bar entry of its own; an owned
// one disables only its owner, so the rest is done here. The system centres the box
// on the screen either way. A box with only OK takes Escape as OK.
// Disabling the windows takes the focus from the control that had it; the window and
// the control get it back once the box closes.
void showBox(const std::wstring& text, UINT icon) {
  HWND active = GetActiveWindow();
  HWND focus = GetFocus();
  HWND boxOwner = owner() && IsWindow(owner()) ? owner() : nullptr;
  if (boxOwner) {
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), disableEnabled, reinterpret_cast<LPARAM>(&disabled));
    MessageBoxW(boxOwner, text.c_str(), caption().c_str(), MB_OK | icon | MB_APPLMODAL);
    for (HWND window : disabled) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  } else {
    MessageBoxW(nullptr, text.c_str(), caption().c_str(), MB_OK | icon | MB_TASKMODAL);
  }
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
const std::wstring& dialogCaption() { return caption(); }

void showMessageDialog(const std::wstring& text) { showBox(text, 0); }

void showExceptionDialog(const std::wstring& message) { showBox(message + L".", MB_ICONERROR); }

void showExceptionDialog(const std::exception& exception) {
  showExceptionDialog(fromNarrow(exception.what()));
}
