// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputRules.h"

#include <cstdint>
#include <limits>

#include "ByteLimit.h"

namespace input {

bool selectsAllOnFocus(FocusCause cause) {
  switch (cause) {
    case FocusCause::Keyboard:
    case FocusCause::Activation:
    case FocusCause::Program:
      return true;
    case FocusCause::MouseClick:
    case FocusCause::PopupClosed:
      break;
  }
  return false;
}

Admission admit(Way way, const Target& box, std::u32string_view inserted) {
  Admission result;
  if (inserted.empty()) return result;
  if (!box.readOnly) {
    const std::size_t limit =
        box.maxBytes > 0 ? box.maxBytes : std::numeric_limits<std::size_t>::max();
    result.taken = bytelimit::fitInsertion(box.text, box.from, box.to, inserted, limit);
  }
  result.refused = result.taken.empty();
  result.alert = result.refused && way != Way::AssistiveTechnology;
  return result;
}

namespace {

constexpr std::uint16_t kBackspace = 8;
constexpr std::uint16_t kEnter = 13;
constexpr std::uint16_t kEscape = 27;

// Keys that type nothing on any level: Tab, the modifiers, the keys that move the
// caret or the focus, Insert, Delete, the function keys.
bool typesNothing(std::uint16_t key) {
  switch (key) {
    case 9:  // Tab
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:  // Shift, Ctrl, Alt, Pause, Caps Lock
    case 33:
    case 34:
    case 35:
    case 36:  // Page Up, Page Down, End, Home
    case 37:
    case 38:
    case 39:
    case 40:  // the arrows
    case 45:
    case 46:  // Insert, Delete
    case 91:
    case 92:
    case 93:  // the system keys, Menu
    case 144:
    case 145:  // Num Lock, Scroll Lock
      return true;
    default:
      return key >= 112 && key <= 135;  // F1 to F24
  }
}

bool isLetter(std::uint16_t key) { return key >= 'A' && key <= 'Z'; }

bool printable(std::u32string_view text) {
  if (text.empty()) return false;
  for (char32_t c : text) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  }
  return true;
}

}  // namespace

KeyOutcome keyPress(const KeyPress& press) {
  KeyOutcome out;
  out.keyDown = press.key;
  const Modifiers& held = press.held;
  if (press.key == kEnter) {
    out.characters = U"\r";
    return out;
  }
  if (held.alt && !held.ctrl) return out;  // a menu key
  const bool ctrlAlt = held.ctrl && held.alt;
  if ((held.altGr || ctrlAlt) && !typesNothing(press.key) && printable(press.typed)) {
    out.characters = press.typed;
    out.inserts = true;
    return out;
  }
  if (ctrlAlt) return out;  // a chord the layout types nothing for
  // From here AltGr is as if not held: it made nothing of its own.
  out.boxEdits = true;
  if (press.key == kBackspace) {
    out.characters = U"\b";
  } else if (press.key == kEscape) {
    out.characters = U"\x1b";
  } else if (typesNothing(press.key)) {
    // no character
  } else if (held.ctrl) {
    if (isLetter(press.key)) out.characters = char32_t(press.key - 'A' + 1);
  } else if (printable(press.typed)) {
    out.characters = press.typed;
    out.inserts = true;
    out.boxEdits = false;
  } else {
    // A character that came without a key the rule knows (another program's, say)
    // is raised as it came.
    out.characters = press.typed;
  }
  return out;
}

bool clicksButton(ButtonKey key, Modifiers held, bool autoRepeat) {
  if (autoRepeat) return false;
  if (key == ButtonKey::Space) return true;
  return !held.shift && !held.ctrl && !held.alt;
}

}  // namespace input
