// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told beyond what the controls show, the same in both
// editions: the names and descriptions the native controls lack, and each new tax,
// spoken wherever the focus is.

#include <optional>
#include <string>
#include <string_view>

#include "CalcWindow.h"
#include "FormDescription.h"

namespace screenreader {

// The control's name: the text of the label it is labelled by; empty for none.
[[nodiscard]] std::string_view name(const form::Form& form, const form::Control& control);

// The control's description: a button's hint, or the text of the label it is
// described by (an input box's unit, 円 or 人); empty for none.
[[nodiscard]] std::string_view description(const form::Form& form, const form::Control& control);

// Which writes of the result box are spoken, and in which words: each the Calculate
// command makes (a new tax, or the 0 after the failure message), as "税額 13070",
// the result box's name and its new text; none that the character rule makes as the
// user types, which only clears the old tax.
class ResultAnnouncer {
 public:
  explicit ResultAnnouncer(const form::Form& form);

  // Held while the character rule runs.
  class Silence {
   public:
    explicit Silence(int& depth) : depth_(depth) { ++depth_; }
    ~Silence() { --depth_; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

   private:
    int& depth_;
  };
  [[nodiscard]] Silence characterRule() { return Silence(silent_); }

  // The words to speak now that `box` shows shownUtf8; none when nothing is spoken.
  [[nodiscard]] std::optional<std::string> wordsFor(CalcBox box, std::string_view shownUtf8) const;

 private:
  std::string_view resultName_;
  int silent_ = 0;
};

}  // namespace screenreader
