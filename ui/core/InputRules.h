// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input rules of the window's controls, decided once for both editions. Each
// edition translates its native events into these terms (a focus reason, a way in,
// a key with its modifiers) and does what the answer says; nothing here needs a
// toolkit.
//
//  - Which ways of receiving the focus select a box's whole text.
//  - The ways text gets into a box, and what the box takes of each: every way is cut
//    by the byte limit (ByteLimit.h), a read-only box takes nothing, and text written
//    by assistive technology is the user's input like a paste.
//  - The feedback for an insertion the box refuses.
//  - What a key press in a box gives: its key-down code, its characters, and whether
//    the box types it or edits with it.
//  - Which key presses click the push button, once per press.
//  - Whether a request to close the window is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace input {

// How a box came to have the focus.
enum class FocusCause {
  Keyboard,     // Tab, Shift+Tab, a label's access key
  Activation,   // the window became active: shown first, switched to, restored
  Program,      // the program moved the focus, after a message for example
  MouseClick,   // a click in the box, which places the caret
  PopupClosed,  // a popup such as the box's context menu closed and gave it back
};

// Whether the box selects its whole text when it receives the focus that way, so
// that typing replaces it. Never where the user has just placed the caret or is
// working on a selection: after a click, or when the context menu closes (its Paste
// goes in at the caret, Escape leaves the caret where it was).
[[nodiscard]] bool selectsAllOnFocus(FocusCause cause);

// The ways text gets into a box.
enum class Way {
  Typed,                // a key that types a character
  Pasted,               // the clipboard: Ctrl+V, Shift+Insert, the context menu's Paste
  PrimarySelection,     // a middle click, where the platform has a primary selection
  Dropped,              // text dragged onto the box, at the drop point
  Committed,            // an input method's commit
  AssistiveTechnology,  // written through the accessibility interface
};

// The box an insertion goes into: its text, the range the insertion replaces
// (code points; equal for an insertion at the caret), its byte limit (0: none) and
// whether it is read-only.
struct Target {
  std::u32string_view text;
  std::size_t from = 0;
  std::size_t to = 0;
  std::size_t maxBytes = 0;
  bool readOnly = false;
};

// What a box does with an insertion.
struct Admission {
  std::u32string taken;  // what goes in place of [from, to); may be a cut of the insertion
  bool refused = false;  // nothing goes in: the box, its selection included, stays as it was
  bool alert = false;    // the platform's alert sound tells the user so
};

// Every way is cut the same way: the insertion's characters in order, up to the
// first that the box does not take or that does not fit (bytelimit::fitInsertion);
// a box without a limit still stops at a character it does not take. A read-only box
// takes nothing. An insertion refused entirely sounds the alert, as a full box does
// on a desktop platform, except a write by assistive technology, which is answered
// through the interface and should not sound on the user's speakers. An empty
// insertion is neither taken nor refused.
[[nodiscard]] Admission admit(Way way, const Target& box, std::u32string_view inserted);

// The keys that click a push button that has the focus. Enter clicks on its press,
// Space on its release (both platforms' own buttons click on Space that way).
enum class ButtonKey { Enter, Space };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGr = false;  // the third-level key, where the platform tells it from Ctrl+Alt
};

// A key press in an edit box. The key is its virtual-key code (letters and digits
// their ASCII capitals, Enter 13 from either Enter key, Backspace 8, Tab 9, Escape 27,
// Space 32, Delete 46; 0 for a key without one). typed is what the keyboard layout
// made of the key with the modifiers held (a control character included), empty when
// it made nothing; it decides only for keys that type.
struct KeyPress {
  std::uint16_t key = 0;
  Modifiers held;
  std::u32string_view typed;
  bool autoRepeat = false;
};

// What the box and the window's handlers make of a key press.
struct KeyOutcome {
  std::uint16_t keyDown = 0;  // the code of the key-down event, always raised first
  std::u32string characters;  // then one character event per code page 932 byte of these
  bool inserts = false;       // the box takes the characters in as typed text (admit)
  bool boxEdits = false;      // the box's own handling of the key runs: caret moves,
                              // deletion, and its shortcuts (select all, copy, cut,
                              // paste, undo)
};

// The one rule for keys in an edit box, the same on every platform:
//  - Enter, either one, with any modifiers: key-down 13, then the character 13, and
//    nothing else, so the result its key-down computed stays on show.
//  - Alt without Ctrl is a menu key: no character event, nothing typed, no editing.
//  - The third level (AltGr, or Ctrl+Alt where the layout makes it that) types the
//    character it makes like any typed character; with a key that types nothing
//    there, AltGr is as if not held, while Ctrl+Alt is a chord that does nothing.
//  - Ctrl with a letter raises its control character (Ctrl+M 13, Ctrl+J 10, ...)
//    and types nothing; the box's own shortcuts run. Ctrl with any other key that
//    types raises nothing.
//  - Backspace raises 8, Escape 27, with Shift or Ctrl too; Tab, Delete and the keys
//    that move the caret raise none.
//  - Any other key raises what the layout typed and types it when it is printable.
// An auto-repeat is a press like the first.
[[nodiscard]] KeyOutcome keyPress(const KeyPress& press);

// Whether the key clicks the button: Enter only without Shift, Ctrl or Alt, Space
// with any; once per press, never for the auto-repeat of a key held down.
[[nodiscard]] bool clicksButton(ButtonKey key, Modifiers held, bool autoRepeat);

// Whether a request to close the main window is refused: while one of the program's
// dialogs is open, whoever asks (the task bar, the desktop, another program), the
// dialog is answered first and its owner stays. The session's end is no such request;
// it ends the program, dialog or not.
[[nodiscard]] constexpr bool refusesClose(bool dialogOpen) { return dialogOpen; }

}  // namespace input
