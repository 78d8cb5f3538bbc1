// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the input-path table (InputPaths.h) as JSON, one row per line, for the
// end-to-end drivers that send the platform's native events from a script: the
// table is written once, in C++.

#include <array>
#include <cstdio>
#include <string>

#include "InputPaths.h"
#include "Utf8Append.h"

namespace {

std::string utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) utf8::append(out, c);
  return out;
}

std::string quoted(std::u32string_view text) {
  std::string out = "\"";
  for (char c : utf8(text)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

const char* actionName(inputpaths::Action action) {
  static constexpr std::array names{
      "type",        "ctrl-v",          "shift-insert", "menu-paste-click", "menu-paste-key",
      "menu-escape", "middle-click",    "drop",         "commit",           "accessible-insert",
      "undo",        "tab-out-and-back"};
  return names[static_cast<std::size_t>(action)];
}

const char* boxName(inputpaths::Box box) {
  switch (box) {
    case inputpaths::Box::Kyuuyo:
      return "Edit_Kyuuyo";
    case inputpaths::Box::FuyouCnt:
      return "Edit_FuyouCnt";
    case inputpaths::Box::Zeigaku:
      break;
  }
  return "Edit_Zeigaku";
}

}  // namespace

int main() {
  for (const inputpaths::Row& row : inputpaths::kRows) {
    std::string steps;
    for (const inputpaths::Step& step : row.steps) {
      if (!steps.empty()) steps += ", ";
      steps += "{\"action\": " + quoted(std::string_view(actionName(step.action))) +
               ", \"text\": " + quoted(step.text) + "}";
    }
    std::printf(
        "{\"name\": %s, \"box\": \"%s\", \"salary\": %s, \"before\": %s, \"caret\": %zu, "
        "\"selected\": %zu, \"steps\": [%s], \"after\": %s, \"caret_after\": %zu, "
        "\"selection_after\": [%zu, %zu], \"resets\": %s, \"alert\": %s, \"linux_only\": %s}\n",
        quoted(row.name).c_str(), boxName(row.box),
        quoted(row.box == inputpaths::Box::Kyuuyo ? row.before : inputpaths::kSalary).c_str(),
        quoted(row.before).c_str(), row.caret, row.selected, steps.c_str(),
        quoted(row.after).c_str(), row.caretAfter, row.selStartAfter, row.selEndAfter,
        row.resets ? "true" : "false", row.alert ? "true" : "false",
        row.editions == inputpaths::Editions::LinuxOnly ? "true" : "false");
  }
}
