#pragma once
// The child-window ids of the form's controls: a control's place in the form
// description, counted from 1, and for each choice of a radio group a number of its
// own. Other programs (the end-to-end probe, accessibility tools) find controls by
// them.

#include <string_view>

#include "FormDescription.h"

[[nodiscard]] inline int controlId(const form::Form& form, std::string_view name) {
  const form::Control& control = form::control(form, name);
  return static_cast<int>(&control - form.controls.data()) + 1;
}

[[nodiscard]] inline int choiceId(int groupId, int item) { return 0x100 + groupId * 16 + item; }
