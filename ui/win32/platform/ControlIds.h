// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How other programs (the end-to-end probes, accessibility tools) find the form and
// its controls: the form's window class, and the child-window ids of its controls, a
// control's place in the form description, counted from 1, and for each choice of a
// radio group a number of its own.

#include <string_view>

#include "FormDescription.h"

inline constexpr wchar_t kFormClass[] = L"BransoliForm";

[[nodiscard]] inline int controlId(const form::Description& form, std::string_view name) {
  const form::Control& control = form::control(form, name);
  return static_cast<int>(&control - form.controls.data()) + 1;
}

[[nodiscard]] inline int choiceId(int groupId, int item) { return 0x100 + groupId * 16 + item; }
