// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window laid out in fixed pixel positions, the way a form designer
// stores it, built from a form description:
//  - it opens at the described screen position with the described outer size, scaled
//    to the monitor's DPI (the program is per-monitor DPI aware), and follows a move
//    to a monitor of another DPI;
//  - it can be resized and minimised but not maximised, from its caption or its
//    system menu; the controls neither move nor stretch, and scroll bars appear
//    when the client area is smaller than their extent;
//  - Tab and Shift+Tab move through the described tab order, wrapping; the first
//    activation focuses the first tab stop and a later one the control that had the
//    focus last;
//  - it belongs to the application window, which carries the task bar entry.
// The layout lives in ScrollLayout, the keyboard navigation in KeyboardNavigation, the
// font in FontChoice; the form ties them to its window's messages.

#include <windows.h>

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Control.h"
#include "ControlIds.h"
#include "FormDescription.h"
#include "FormOwner.h"
#include "KeyboardNavigation.h"
#include "ScrollLayout.h"

// Destroys the window it holds: a form whose constructor throws leaves none behind.
struct WindowDestroyer {
  void operator()(HWND window) const {
    if (IsWindow(window)) DestroyWindow(window);
  }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct IconDestroyer {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

class Form {
 public:
  // owner: the window the form belongs to, or null.
  Form(FormOwner* owner, const form::Description& description);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The form whose window this is, or null.
  [[nodiscard]] static Form* fromHandle(HWND window);

  [[nodiscard]] HWND handle() const { return window_.get(); }
  [[nodiscard]] int dpi() const { return layout_->dpi(); }
  [[nodiscard]] const std::vector<Control*>& tabOrder() const { return navigation_.tabOrder(); }
  // The control that is this window or owns it; null for none.
  [[nodiscard]] Control* controlOwning(HWND window) const;

  void show();
  // Ends the message loop when the window is destroyed.
  void quitOnDestroy() { quitOnDestroy_ = true; }
  // Tab and Shift+Tab for this window; true when the message was such a key.
  bool handleDialogKey(const MSG& message) { return navigation_.handleDialogKey(message); }
  void rememberFocus() { navigation_.rememberFocus(); }
  void restoreFocus() { navigation_.restoreFocus(); }

 protected:
  // The control of that name, built as the described kind (C::kKind); throws
  // std::logic_error when the description names another kind there.
  template <typename C>
  C* add(std::string_view name) {
    auto control = std::make_unique<C>(handle(), controlId(description_, name),
                                       form::control(description_, name, C::kKind));
    C* created = control.get();
    controls_.push_back(std::move(control));
    return created;
  }
  // Call once every control is added: font, z-order, tab order and layout.
  void controlsCreated();

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  [[nodiscard]] Control* named(std::string_view name) const;
  void applyFont();
  void setIcons(int dpi);
  void layout();
  // Where the controls really reach, in the window's pixels, unscrolled.
  [[nodiscard]] SIZE controlsExtent() const;
  void bringIntoView(HWND focused);

  FormOwner* owner_;
  const form::Description& description_;
  // The icons outlive the window that shows them.
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  HFONT font_ = nullptr;
  bool quitOnDestroy_ = false;
  std::unique_ptr<ScrollLayout> layout_;
  KeyboardNavigation navigation_{nullptr};
  std::vector<std::unique_ptr<Control>> controls_;
  // Last, so destroyed first when the constructor throws: the window's messages
  // still find the form's members alive.
  OwnedWindow window_;
};
