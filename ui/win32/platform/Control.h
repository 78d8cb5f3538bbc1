// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A native control of the form, placed by its designed bounds (client pixels at
// 96 dpi) scaled to the window's DPI. Controls that need behaviour of their own
// subclass the native control and override handleMessage().

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "FormDescription.h"

class Control {
 public:
  // id: the child-window id (ControlIds.h).
  Control(HWND parent, int id, const form::Control& described, const wchar_t* windowClass,
          DWORD style, DWORD exStyle, const std::wstring& text);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The live control of this program whose window this is, from the program's own
  // record of its controls, never from data stored in the window (another process
  // can write that); null for any other window.
  [[nodiscard]] static Control* fromHandle(HWND window);

  [[nodiscard]] HWND handle() const { return handle_; }
  [[nodiscard]] const form::Control& described() const { return described_; }

  // Places the control at its designed bounds for dpi, shifted by the scroll offset.
  virtual void place(int dpi, POINT scroll);
  virtual void setFont(HFONT font);
  // The window that takes the focus when Tab reaches this control; none for a control
  // that is never a tab stop.
  [[nodiscard]] virtual HWND tabStop() const { return nullptr; }
  // Whether window is this control or one of its parts.
  [[nodiscard]] virtual bool owns(HWND window) const { return window == handle_; }
  // Its native windows, in the order they stand in the z-order.
  [[nodiscard]] virtual std::vector<HWND> parts() const { return {handle_}; }
  // A WM_COMMAND notification from one of its parts.
  virtual void command(HWND /*from*/, WORD /*code*/) {}

  // Assistive technology sets the control's whole value, on the control's thread.
  enum class ValueWrite { NotMine, Taken, Refused };
  // NotMine leaves the value to the system's own accessible object; an edit box
  // answers Taken when it took the value (cut to its limit), Refused when none of it.
  virtual ValueWrite writeAccessibleValue(std::wstring_view /*value*/) {
    return ValueWrite::NotMine;
  }

 protected:
  // Routes the native control's messages through handleMessage().
  void subclass(HWND window);
  virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  [[nodiscard]] static RECT scaled(const form::Bounds& bounds, int dpi, POINT scroll);
  // Moves a window of the control to r, in its parent's client pixels, unless it is
  // there already: a layout pass that changes nothing costs no move and no repaint.
  static void moveTo(HWND window, const RECT& r);

 private:
  static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);

  const form::Control& described_;
  HWND handle_;
  std::vector<HWND> subclassed_;
};

// Sent to the form when one of a control's windows has received the focus; lParam is
// that window.
inline constexpr UINT kControlFocused = WM_APP + 1;

[[nodiscard]] inline int scaleToDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

// A label: static text that sizes itself to its text in the window's font.
class Label : public Control {
 public:
  Label(HWND parent, int id, const form::Control& described);
  void place(int dpi, POINT scroll) override;
  static constexpr form::Kind kKind = form::Kind::Label;
};

// The separator: a raised bevel one pixel wide, drawn by the form (WM_DRAWITEM).
class Panel : public Control {
 public:
  Panel(HWND parent, int id, const form::Control& described);
  static void draw(const DRAWITEMSTRUCT& item);
  static constexpr form::Kind kKind = form::Kind::Panel;
};
