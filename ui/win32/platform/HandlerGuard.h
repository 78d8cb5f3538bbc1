// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window procedure of the program runs its work through runGuarded: the core's
// guard (ExceptionGuard.h), shown in this edition's exception dialog.

#include <string_view>
#include <utility>

#include "Dialogs.h"
#include "ExceptionGuard.h"

// True when the work returned normally; false when it threw and the dialog was shown,
// in which case the caller drops the rest of the message.
template <typename Work>
bool runGuarded(Work&& work) noexcept {
  return guard::run(std::forward<Work>(work),
                    [](std::string_view message) { showExceptionDialog(message); });
}
