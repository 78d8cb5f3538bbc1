#include "Dialogs.h"

#include <windows.h>

#include "WideText.h"

namespace {

std::wstring& caption() {
  static std::wstring text;
  return text;
}

// MB_TASKMODAL with no owner disables every window of the thread while the box is
// open, and the system centres an ownerless box on the screen. A box with only OK
// takes Escape as OK.
// Windows disables the thread's windows for the box, which takes the focus from the
// control that had it; the window and the control get it back once the box closes.
void showBox(const std::wstring& text, UINT icon) {
  HWND active = GetActiveWindow();
  HWND focus = GetFocus();
  MessageBoxW(nullptr, text.c_str(), caption().c_str(), MB_OK | icon | MB_TASKMODAL);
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
const std::wstring& dialogCaption() { return caption(); }

void showMessageDialog(const std::wstring& text) { showBox(text, 0); }

void showExceptionDialog(const std::wstring& message) { showBox(message + L".", MB_ICONERROR); }

void showExceptionDialog(const std::exception& exception) {
  showExceptionDialog(fromNarrow(exception.what()));
}
