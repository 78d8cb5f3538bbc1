#include "ScreenReader.h"

#include <algorithm>

namespace screenreader {

std::string_view name(const form::Form& form, const form::Control& control) {
  if (control.labelledBy.empty()) return {};
  return form::control(form, control.labelledBy).text;
}

std::string_view description(const form::Form& form, const form::Control& control) {
  if (!control.hint.empty()) return control.hint;
  if (control.kind != form::Kind::Edit) return {};
  // The nearest label right of the box whose top lies within the box's height.
  const form::Control* unit = nullptr;
  for (const form::Control& label : form.controls) {
    const form::Bounds& b = label.bounds;
    if (label.kind != form::Kind::Label || b.left < control.bounds.right() ||
        b.top < control.bounds.top || b.top >= control.bounds.bottom()) {
      continue;
    }
    if (!unit || b.left < unit->bounds.left) unit = &label;
  }
  return unit ? unit->text : std::string_view{};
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
