// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs the program can show, both captioned with the application title.
// Natively on Wayland both are transient for the main window, so that the
// compositor keeps them above it.

#include <QString>
#include <string_view>

// A plain message: no icon, one "OK" button that Enter, Escape and a click all
// close; modal, centred on the screen (on X11). Returns once the user has closed it.
void showMessageDialog(const QString& text);

// An error: the message followed by ".", the error icon and one OK button; modal for
// the application, over the window that was active.
void showExceptionDialog(const QString& message);
// The same for an exception's message (what()), in the locale's encoding.
void showExceptionDialog(std::string_view narrow);
