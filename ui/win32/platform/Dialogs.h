// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs the program can show, both the system's message box captioned
// with the application title, both modal for the whole application, both owned by
// the application window, so that they add no task bar entry of their own.

#include <windows.h>

#include <string>
#include <string_view>

// The application title the dialogs carry: the core's application title from the
// start, so that a failure before the entry function sets it is captioned too.
void setDialogCaption(std::wstring caption);
// The window that owns the dialogs; none before the application window exists and
// after it is gone (a start-up failure's dialog then has an entry of its own).
void setDialogOwner(HWND owner);
// Whether one of the dialogs is open.
[[nodiscard]] bool dialogOpen();

// A plain message: no icon, one OK button that Enter, Escape and a click all close;
// centred on the screen. Returns once the user has closed it.
void showMessageDialog(const std::wstring& text);

// An error: the message followed by ".", the stop icon and one OK button.
void showExceptionDialog(const std::wstring& message);
// The same for an exception's message (what()), read as UTF-8 (else in the ANSI code
// page).
void showExceptionDialog(std::string_view narrow);
