// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told beyond what the controls show, the same in both
// editions: the names and descriptions the native controls lack, and each new tax,
// spoken wherever the focus is.

#include <string>
#include <string_view>

#include "FormDescription.h"

namespace screenreader {

// The control's name: the text of the label it is labelled by; empty for none.
[[nodiscard]] std::string_view name(const form::Description& form, const form::Control& control);

// The control's description: a button's hint, or the text of the label it is
// described by (an input box's unit, 円 or 人); empty for none.
[[nodiscard]] std::string_view description(const form::Description& form,
                                           const form::Control& control);

// The words spoken for a result the Calculate command shows, wherever the focus is:
// the result box's name and its new text, as "税額 13070".
[[nodiscard]] std::string resultWords(const form::Description& form, std::string_view shownUtf8);

}  // namespace screenreader
