// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "ApplicationIcon.h"
#include "Dialogs.h"
#include "FontChoice.h"
#include "HandlerGuard.h"
#include "InputRules.h"
#include "WideText.h"

namespace {

void registerFormClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hIcon = applicationIcon(false);
    windowClass.hIconSm = applicationIcon(true);
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  if (!registered) throw std::runtime_error("Cannot register the window class");
}

// Every live form by its window. Not the window's user data: another process can
// write that.
std::unordered_map<HWND, Form*>& liveForms() {
  static std::unordered_map<HWND, Form*> forms;
  return forms;
}

// The form whose constructor is creating its window on this (the only) UI thread.
Form* formBeingCreated = nullptr;

}  // namespace

Form::Form(FormOwner* owner, const form::Description& description)
    : owner_(owner), description_(description) {
  registerFormClass(&Form::windowProc);
  const form::Bounds& outer = description.outer;
  formBeingCreated = this;
  // No scroll bars yet: they come with the scroll information once the controls are
  // placed, and only if the controls need them, so the frame is not changed twice
  // before the window is first shown.
  window_.reset(CreateWindowExW(
      WS_EX_CONTROLPARENT, kFormClass, widetext::fromUtf8(description.caption).c_str(),
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, outer.left,
      outer.top, outer.width, outer.height, owner ? owner->handle() : nullptr, nullptr,
      GetModuleHandleW(nullptr), this));
  formBeingCreated = nullptr;
  if (!window_) throw std::runtime_error("Cannot create the window");
  layout_ = std::make_unique<ScrollLayout>(handle(), form::extent(description));
  setIcons(layout_->dpi());
  navigation_ = KeyboardNavigation(handle());
  liveForms()[handle()] = this;
  // No maximise in the system menu either.
  HMENU systemMenu = GetSystemMenu(handle(), FALSE);
  DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
  const int dpi = layout_->dpi();
  SetWindowPos(handle(), nullptr, 0, 0, scaleToDpi(outer.width, dpi), scaleToDpi(outer.height, dpi),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window and its controls' windows go first: destroying them sends messages
// (WM_KILLFOCUS, WM_IME_SETCONTEXT, WM_DESTROY) that the controls' procedures still
// handle, so the objects behind them must outlive them.
Form::~Form() {
  liveForms().erase(handle());
  window_.reset();
  controls_.clear();
  if (font_) DeleteObject(font_);
}

void Form::controlsCreated() {
  // The tab order, and the z-order that matches it: Windows' accessibility names a
  // box after the label just before it in z-order.
  std::vector<HWND> zOrder;
  std::vector<Control*> tabOrder;
  for (std::string_view name : description_.tabOrder) {
    Control* control = named(name);
    if (form::isTabStop(control->described().kind)) tabOrder.push_back(control);
    const std::string_view label = control->described().labelledBy;
    if (!label.empty()) zOrder.push_back(named(label)->handle());
    for (HWND part : control->parts()) zOrder.push_back(part);
  }
  for (const auto& control : controls_) {
    for (HWND part : control->parts()) {
      if (std::ranges::find(zOrder, part) == zOrder.end()) zOrder.push_back(part);
    }
  }
  for (HWND window : zOrder) {
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  navigation_.setTabOrder(std::move(tabOrder));
  applyFont();
  layout_->fitScrollBars();
  layout();
}

Form* Form::fromHandle(HWND window) {
  const auto found = liveForms().find(window);
  return found == liveForms().end() ? nullptr : found->second;
}

Control* Form::named(std::string_view name) const {
  const auto found = std::ranges::find_if(
      controls_, [&](const auto& control) { return control->described().name == name; });
  if (found == controls_.end()) throw std::out_of_range("No control " + std::string(name));
  return found->get();
}

Control* Form::controlOwning(HWND window) const {
  for (const auto& control : controls_) {
    if (control->owns(window)) return control.get();
  }
  return nullptr;
}

void Form::applyFont() {
  HFONT old = font_;
  font_ = createFormFont(description_, layout_->dpi());
  for (const auto& control : controls_) control->setFont(font_);
  if (old) DeleteObject(old);
}

// The caption's and the task switcher's icons drawn at the window's DPI, not a copy
// of the system DPI's scaled by the system. At the system's DPI they are the class's:
// the window sets none of its own, which under Wine would each go to the X server
// (about 9 ms of the start), and drops those it set for another DPI.
void Form::setIcons(int dpi) {
  if (applicationIconsFitDpi(dpi)) {
    if (!bigIcon_) return;
    SendMessageW(handle(), WM_SETICON, ICON_BIG, 0);
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, 0);
    bigIcon_.reset();
    smallIcon_.reset();
    return;
  }
  OwnedIcon big(applicationIconForDpi(false, dpi));
  OwnedIcon little(applicationIconForDpi(true, dpi));
  if (!big || !little) return;  // the class's icons stay
  SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
  SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little.get()));
  bigIcon_ = std::move(big);
  smallIcon_ = std::move(little);
}

void Form::layout() {
  const auto place = [this] {
    for (const auto& control : controls_) control->place(layout_->dpi(), layout_->offset());
  };
  place();
  if (layout_->setRealExtent(controlsExtent())) {
    layout_->fitScrollBars();
    place();  // at the offset kept within the new range
  }
  InvalidateRect(handle(), nullptr, TRUE);
}

SIZE Form::controlsExtent() const {
  const POINT offset = layout_->offset();
  SIZE extent{0, 0};
  for (const auto& control : controls_) {
    for (HWND part : control->parts()) {
      RECT r{};
      GetWindowRect(part, &r);
      MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&r), 2);
      extent.cx = std::max(extent.cx, r.right + offset.x);
      extent.cy = std::max(extent.cy, r.bottom + offset.y);
    }
  }
  return extent;
}

// The whole control, a radio group with its frame, in view.
void Form::bringIntoView(HWND focused) {
  const Control* control = controlOwning(focused);
  if (!control) return;
  RECT bounds{};
  GetWindowRect(control->handle(), &bounds);
  MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&bounds), 2);
  if (layout_->bringIntoView(bounds)) layout();
}

void Form::show() {
  ShowWindow(handle(), SW_SHOWNORMAL);
  UpdateWindow(handle());
}

LRESULT CALLBACK Form::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The form passes itself through CreateWindowExW. Another program can send
  // WM_NCCREATE too: its pointer is taken only while this thread creates that form's
  // window, whose first message it is.
  if (message == WM_NCCREATE && formBeingCreated && !fromHandle(window)) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (create && create->lpCreateParams == formBeingCreated) {
      liveForms()[window] = formBeingCreated;
    }
  }
  Form* self = fromHandle(window);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) liveForms().erase(window);
  // Until the constructor has the window and its layout, the system handles it all.
  if (self->handle() != window || !self->layout_) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (!runGuarded([&] { result = self->handleMessage(message, wParam, lParam); })) return 0;
  return result;
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam) {
        const auto from = reinterpret_cast<HWND>(lParam);
        if (Control* control = controlOwning(from)) control->command(from, HIWORD(wParam));
      }
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlType == ODT_STATIC) Panel::draw(*item);
      return TRUE;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        rememberFocus();
      } else if (!HIWORD(wParam)) {
        restoreFocus();
      }
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
          return 0;
        case SC_MINIMIZE:
          if (owner_) {
            owner_->minimize();
            return 0;
          }
          break;
        default:
          break;
      }
      break;
    case WM_SIZE:
      layout_->fitScrollBars();
      layout();
      return 0;
    case WM_HSCROLL:
      if (layout_->scroll(SB_HORZ, LOWORD(wParam))) layout();
      return 0;
    case WM_VSCROLL:
      if (layout_->scroll(SB_VERT, LOWORD(wParam))) layout();
      return 0;
    case kControlFocused:
      bringIntoView(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DPICHANGED: {
      layout_->setDpi(HIWORD(wParam));
      setIcons(HIWORD(wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      applyFont();
      SetWindowPos(handle(), nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      layout_->fitScrollBars();
      layout();
      return 0;
    }
    case WM_CLOSE:
      if (!input::refusesClose(dialogOpen())) DestroyWindow(handle());
      return 0;
    case WM_DESTROY:
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle(), message, wParam, lParam);
}
