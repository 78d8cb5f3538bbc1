// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Windows window tests share: the one application object, a message pump
// that goes through the application's own keyboard handling, keys and characters
// posted the way the keyboard delivers them, and a watcher that answers the modal
// message boxes a test opens and writes down what they showed.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "BoxModel.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/WideText.h"

Application& app();

// Handles every message waiting in the thread's queue, as the message loop would.
void pump();

// A key pressed and released in the focused window: WM_KEYDOWN, then what
// TranslateMessage makes of it, then WM_KEYUP; with Shift held if asked.
void pressKey(WORD virtualKey, bool shift = false);
// A key message's lParam: one press of the key, with its scan code; released adds
// the bits of a key-up (down before, going up).
[[nodiscard]] LPARAM keyData(WORD virtualKey, bool released = false);
// Characters typed into the focused window, one WM_CHAR per UTF-16 unit.
void typeText(std::u32string_view text);
// An input method's commit into the box, as the input method completes its
// composition.
void commitComposition(HWND box, std::u32string_view text);

// A form shown and active, with the focus on its first tab stop.
struct ShownForm {
  ShownForm();
  ~ShownForm();
  TForm1 form{&app()};
};

[[nodiscard]] std::wstring textOf(HWND window);
// An edit box's text, caret and selection in code points. EM_GETSEL gives the
// selection in order; the caret is the end the system caret stands at.
[[nodiscard]] boxmodel::State boxState(HWND box);
// The clipboard holding text.
void setClipboard(std::u32string_view text);

struct SeenDialog {
  std::wstring caption;
  std::wstring text;
  bool icon = false;
  bool ownerEnabled = true;  // whether the watched window took input while it was open
  bool centred = false;
  // Where the box stood when it was read, the screen and its work area, and each
  // place it took from its creation on, for a failure to show how it got there.
  std::string placement;
  HWND owner = nullptr;
  bool ownTaskBarEntry = false;  // no owner, or asks for an entry of its own
  std::wstring resultWhileOpen;
  // When the activation first leaves the open box: whether its owner and the watched
  // window could take it (Windows passes over a disabled owner to another program's
  // window).
  bool activationLeft = false;
  bool ownerEnabledAsItCloses = false;
  bool watchedEnabledAsItCloses = false;
};

class DialogWatcher {
 public:
  enum class Answer { Escape, Enter, Click };
  explicit DialogWatcher(Answer answer = Answer::Escape, HWND watched = nullptr,
                         std::function<std::wstring()> probe = {});
  ~DialogWatcher();
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  std::vector<SeenDialog> seen;

 private:
  static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK watchMoves(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK answer(HWND, UINT, UINT_PTR timer, DWORD);

  Answer answer_;
  HWND watched_;
  std::function<std::wstring()> probe_;
  HHOOK hook_;
  HHOOK movesHook_;
  HWND dialog_ = nullptr;
  std::string moves_;  // the places the box took, as the system moved it
};
