// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputRules.h"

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

bool clicksButton(ButtonKey key, Modifiers held, bool autoRepeat) {
  if (autoRepeat) return false;
  if (key == ButtonKey::Space) return true;
  return !held.shift && !held.ctrl && !held.alt;
}

}  // namespace input
