// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormDescription.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace form {

const Control& control(const Description& form, std::string_view name) {
  const auto found = std::ranges::find(form.controls, name, &Control::name);
  if (found == form.controls.end()) {
    throw std::out_of_range("the form has no control " + std::string(name));
  }
  return *found;
}

const Control& control(const Description& form, std::string_view name, Kind kind) {
  const Control& found = control(form, name);
  if (found.kind != kind) {
    throw std::logic_error("the form describes " + std::string(name) +
                           " as another kind of control than the window builds there");
  }
  return found;
}

Bounds extent(const Description& form) {
  Bounds all;
  for (const Control& c : form.controls) {
    all.width = std::max(all.width, c.bounds.right());
    all.height = std::max(all.height, c.bounds.bottom());
  }
  return all;
}

}  // namespace form
