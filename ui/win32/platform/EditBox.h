// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line EDIT control that behaves the way the window's handlers expect:
//  - maxBytes limits what the user types, pastes or commits through an input
//    method, counted in bytes of code page 932, never text the program sets.
//    EM_LIMITTEXT would count UTF-16 units, so every insertion (WM_CHAR, WM_PASTE,
//    Shift+Insert, an input method's WM_IME_CHAR or result string) is caught here
//    and only the part that fits goes in, with EM_REPLACESEL; the text around it
//    stays;
//  - every key press raises onKeyDown with the virtual-key code, then one onKeyPress
//    per code page 932 byte of its characters, before the box takes it in; what a
//    press gives, and whether the box types it or edits with it, is the core's key
//    rule (InputRules.h), to which WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR and WM_SYSCHAR
//    are translated;
//  - what each way in (typing, both paste keys, the context menu, an input method)
//    takes, and which focus selects the whole text, follow the shared input rules
//    (InputRules.h);
//  - a handler that throws has its exception shown and ends the key.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Control.h"
#include "InputRules.h"

// Modifier keys held during a key-down.
enum ShiftState : std::uint8_t { ssNone = 0, ssShift = 1, ssAlt = 2, ssCtrl = 4 };

class EditBox : public Control {
 public:
  using KeyDownHandler = std::function<void(Control* sender, WORD& key, ShiftState shift)>;
  using KeyPressHandler = std::function<void(Control* sender, char& key)>;

  EditBox(HWND parent, int id, const form::Control& described);

  [[nodiscard]] HWND tabStop() const override { return handle(); }
  [[nodiscard]] int maxBytes() const { return maxBytes_; }
  // Replaces the text like a paste over all of it, cut the same way, without the
  // alert; an empty value empties the box. The result box takes nothing.
  ValueWrite writeAccessibleValue(std::wstring_view value) override;

  KeyDownHandler onKeyDown;
  KeyPressHandler onKeyPress;
  // Tells the user that an insertion was refused: the system's default sound.
  std::function<void()> alert = [] { MessageBeep(MB_OK); };

  static constexpr form::Kind kKind = form::Kind::Edit;

 protected:
  LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT keyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT typed(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool raiseCharacters(std::u32string_view characters);  // false when a handler failed
  // An insertion by one of the ways text gets in, cut by the rules every box follows;
  // true when any of it went in.
  bool insert(input::Way way, std::u32string_view inserted);
  void pasteClipboard();
  // Whether the input method's result went in; none when there is no input context.
  std::optional<bool> commitInputMethodResult(HWND window);

  struct Selection {
    std::wstring text;
    DWORD start = 0;
    DWORD end = 0;
    bool caretAtStart = false;
  };
  static Selection selection(HWND window);
  static void restoreSelection(HWND window, const Selection& before);

  int maxBytes_;
  bool readOnly_;
  bool clicking_ = false;
  wchar_t highSurrogate_ = 0;
  // The scan code of the key whose characters its key-down raised.
  std::optional<unsigned> raisedAtKeyDown_;
  Selection beforeComposition_;
};
