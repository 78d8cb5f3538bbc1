// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window procedure of the program runs its work through runGuarded: an
// exception stops at the procedure's edge and is shown in the exception dialog. It
// must never unwind through the frames of Windows that called the procedure.

#include <exception>
#include <utility>

#include "Dialogs.h"

// True when the work returned normally; false when it threw and the dialog was shown,
// in which case the caller drops the rest of the message.
template <typename Work>
bool runGuarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& exception) {
    showExceptionDialog(exception);
  } catch (...) {
    showExceptionDialog(L"Unexpected error");
  }
  return false;
}
