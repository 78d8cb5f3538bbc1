// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReader.h"

namespace screenreader {

std::string_view name(const form::Form& form, const form::Control& control) {
  if (control.labelledBy.empty()) return {};
  return form::control(form, control.labelledBy).text;
}

std::string_view description(const form::Form& form, const form::Control& control) {
  if (!control.hint.empty()) return control.hint;
  if (control.describedBy.empty()) return {};
  return form::control(form, control.describedBy).text;
}

ResultAnnouncer::ResultAnnouncer(const form::Form& form)
    : resultName_(name(form, form::control(form, "Edit_Zeigaku"))) {}

std::optional<std::string> ResultAnnouncer::wordsFor(CalcBox box,
                                                     std::string_view shownUtf8) const {
  if (box != CalcBox::Zeigaku || silent_ > 0) return std::nullopt;
  std::string words(resultName_);
  words += ' ';
  words += shownUtf8;
  return words;
}

}  // namespace screenreader
