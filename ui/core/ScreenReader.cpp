// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReader.h"

namespace screenreader {

std::string_view name(const form::Description& form, const form::Control& control) {
  if (control.labelledBy.empty()) return {};
  return form::control(form, control.labelledBy).text;
}

std::string_view description(const form::Description& form, const form::Control& control) {
  if (!control.hint.empty()) return control.hint;
  if (control.describedBy.empty()) return {};
  return form::control(form, control.describedBy).text;
}

std::string resultWords(const form::Description& form, std::string_view shownUtf8) {
  std::string words(name(form, form::control(form, "Edit_Zeigaku")));
  words += ' ';
  words += shownUtf8;
  return words;
}

}  // namespace screenreader
