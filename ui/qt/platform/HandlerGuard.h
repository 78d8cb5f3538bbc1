// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one of the window's event handlers and shows a std::exception that escapes it
// in the exception dialog. The exception stops there, at the handler's edge: Qt's
// own frames free nothing while an exception passes through them, so letting it
// reach the event loop would leak the event being delivered and could leave a widget
// half-way through its reaction.

#include <exception>
#include <utility>

#include "Dialogs.h"

// True when the handler returned normally; false when it threw and the dialog was
// shown, in which case the caller drops the rest of the event.
template <typename Handler>
bool runHandlerGuarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (const std::exception& exception) {
    showExceptionDialog(exception);
    return false;
  }
}
