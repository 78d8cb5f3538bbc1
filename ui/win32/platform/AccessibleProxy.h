// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard accessible object of a native control (oleacc's proxy, made by
// CreateStdAccessibleObject) with a name and a description added where the proxy
// has none, and an edit box's value set as the user's input, cut to the box's limit.
// Everything else, role, state, value read, children, actions, location, is the
// proxy's own.

#include <oleacc.h>
#include <windows.h>

#include <string>

// A new proxy of window's client area with one reference, or null when oleacc is
// missing.
[[nodiscard]] IAccessible* createAccessibleProxy(HWND window, std::wstring name,
                                                 std::wstring description);
