// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the key rows of the shared behaviour cases (BehaviourCases.h) as JSON, one
// row per line, for the end-to-end drivers that press the keys with xdotool: each
// row's key as the X key names a German layout has, its modifiers, and what the
// window shows afterwards.

#include <cstdio>
#include <string>

#include "BehaviourCases.h"

namespace {

using behaviour::Held;
using behaviour::KeyName;
using behaviour::Reach;

const char* keyName(KeyName key) {
  switch (key) {
    case KeyName::Enter:
      return "Return";
    case KeyName::KeypadEnter:
      return "KP_Enter";
    case KeyName::Digit7:
      return "7";
    case KeyName::LetterQ:
      return "q";
    case KeyName::LetterM:
      return "m";
    case KeyName::LetterJ:
      return "j";
    case KeyName::Space:
      return "space";
    case KeyName::Backspace:
      return "BackSpace";
    case KeyName::Escape:
      return "Escape";
    case KeyName::Delete:
      return "Delete";
    case KeyName::Tab:
      break;
  }
  return "Tab";
}

// xdotool's prefix for the modifiers; the third level is its own key on the layout.
const char* heldPrefix(Held held) {
  switch (held) {
    case Held::None:
      return "";
    case Held::Shift:
      return "shift+";
    case Held::Ctrl:
      return "ctrl+";
    case Held::Alt:
      return "alt+";
    case Held::CtrlAlt:
      return "ctrl+alt+";
    case Held::AltGr:
      break;
  }
  return "ISO_Level3_Shift+";
}

const char* reachName(Reach reach) {
  switch (reach) {
    case Reach::Everywhere:
      return "everywhere";
    case Reach::DesktopKey:
      return "desktop-key";
    case Reach::NoLayoutMakesIt:
      break;
  }
  return "no-layout-makes-it";
}

// The rows' texts are ASCII digits and symbols: only a quote or a backslash needs
// escaping.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

int main() {
  std::printf("{\"start_box\": %s, \"start_result\": %s}\n",
              quoted(behaviour::kKeyRowsStartBox).c_str(),
              quoted(behaviour::kKeyRowsStartResult).c_str());
  for (const behaviour::KeyRow& row : behaviour::kKeyRows) {
    std::printf(
        "{\"name\": %s, \"keys\": \"%s%s\", \"box\": %s, \"result\": %s, \"focus\": %s, "
        "\"command_ran\": %s, \"message\": %s, \"reach\": \"%s\"}\n",
        quoted(row.name).c_str(), heldPrefix(row.held), keyName(row.key), quoted(row.box).c_str(),
        quoted(row.result).c_str(), quoted(row.focus).c_str(), row.commandRan ? "true" : "false",
        row.message ? "true" : "false", reachName(row.reach));
  }
}
