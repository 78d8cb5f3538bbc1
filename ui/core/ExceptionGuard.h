// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's work that a platform calls (an event handler, a window procedure,
// the start-up) runs through guard::run: an exception stops at that edge and is
// shown in the exception dialog, the same on both editions. It never unwinds through
// the platform's frames, which free nothing on the way and may not be built to pass
// it at all.

#include <exception>
#include <string_view>
#include <utility>

namespace guard {

// What the exception dialog says of an exception that is no std::exception.
inline constexpr std::string_view kUnexpectedError = "Unexpected error";

// Runs work. When it throws, show gets the message (a std::exception's what(), else
// kUnexpectedError) and the exception ends there. True when work returned normally,
// false when it threw: the caller then drops the rest of the event.
template <typename Work, typename Show>
bool run(Work&& work, Show&& show) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& exception) {
    show(std::string_view(exception.what()));
  } catch (...) {
    show(kUnexpectedError);
  }
  return false;
}

}  // namespace guard
