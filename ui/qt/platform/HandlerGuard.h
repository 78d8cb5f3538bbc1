// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one of the window's event handlers through the core's guard
// (ExceptionGuard.h), shown in this edition's exception dialog: Qt's own frames free
// nothing while an exception passes through them, so letting it reach the event loop
// would leak the event being delivered and could leave a widget half-way through its
// reaction.

#include <string_view>
#include <utility>

#include "Dialogs.h"
#include "ExceptionGuard.h"

// True when the handler returned normally; false when it threw and the dialog was
// shown, in which case the caller drops the rest of the event.
template <typename Handler>
bool runHandlerGuarded(Handler&& handler) noexcept {
  return guard::run(std::forward<Handler>(handler),
                    [](std::string_view message) { showExceptionDialog(message); });
}
