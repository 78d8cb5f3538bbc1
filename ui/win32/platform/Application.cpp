// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <commctrl.h>

#include <stdexcept>
#include <unordered_map>

#include "ApplicationIcon.h"
#include "Dialogs.h"
#include "HandlerGuard.h"
#include "WideText.h"

namespace {
constexpr wchar_t kApplicationClass[] = L"BransoliApplication";

// The live application objects by their windows. Not the window's user data: another
// process can write that.
std::unordered_map<HWND, Application*>& liveApplications() {
  static std::unordered_map<HWND, Application*> applications;
  return applications;
}
}  // namespace

Application::Application() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Application::windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = applicationIcon(false);
  windowClass.hIconSm = applicationIcon(true);
  windowClass.lpszClassName = kApplicationClass;
  // A second application in the same process finds the class registered already.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("Cannot register the application window class");
  }

  // No size of its own: only its task bar entry shows. No maximise on that entry.
  handle_ = CreateWindowExW(0, kApplicationClass, L"",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!handle_) throw std::runtime_error("Cannot create the application window");
  liveApplications()[handle_] = this;
  HMENU systemMenu = GetSystemMenu(handle_, FALSE);
  DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
  DeleteMenu(systemMenu, SC_SIZE, MF_BYCOMMAND);
  setDialogOwner(handle_);
}

Application::~Application() {
  mainForm_.reset();
  setDialogOwner(nullptr);
  liveApplications().erase(handle_);
  DestroyWindow(handle_);
}

void Application::setTitle(std::string_view utf8) {
  const std::wstring title = widetext::fromUtf8(utf8);
  SetWindowTextW(handle_, title.c_str());
  setDialogCaption(title);
}

void Application::run() {
  if (!mainForm_) return;
  mainForm_->quitOnDestroy();
  ShowWindow(handle_, SW_SHOWNOACTIVATE);
  mainForm_->show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(message);
}

void Application::dispatch(MSG& message) {
  Form* form = Form::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
  if (form && form->handleDialogKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Application::minimize() {
  if (!mainForm_) return;
  mainForm_->rememberFocus();
  ShowWindow(mainForm_->handle(), SW_HIDE);
  ShowWindow(handle_, SW_MINIMIZE);
}

void Application::restore() {
  ShowWindow(handle_, SW_RESTORE);
  if (!mainForm_) return;
  ShowWindow(mainForm_->handle(), SW_SHOW);
  SetActiveWindow(mainForm_->handle());
  mainForm_->restoreFocus();
}

LRESULT CALLBACK Application::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = liveApplications().find(window);
  Application* self = found == liveApplications().end() ? nullptr : found->second;
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  if (!runGuarded([&] { result = self->handleMessage(message, wParam, lParam); })) return 0;
  return result;
}

LRESULT Application::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND form = mainForm_ ? mainForm_->handle() : nullptr;
  switch (message) {
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_RESTORE:
          restore();
          return 0;
        case SC_MINIMIZE:
          minimize();
          return 0;
        case SC_MAXIMIZE:
        case SC_SIZE:
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      if (form) PostMessageW(form, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      // A click on the task bar entry activates this window; the form takes over.
      if (LOWORD(wParam) != WA_INACTIVE && form && IsWindowVisible(form) && !IsIconic(handle_)) {
        SetActiveWindow(form);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}
