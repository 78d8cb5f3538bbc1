#pragma once
// The standard accessible object of a native control (oleacc's proxy, made by
// CreateStdAccessibleObject) with a name and a description added where the proxy
// has none. Everything else, role, state, value, children, actions, location, is
// the proxy's own.

#include <oleacc.h>
#include <windows.h>

#include <string>

// A new proxy of window's client area with one reference, or null when oleacc is
// missing.
[[nodiscard]] IAccessible* createAccessibleProxy(HWND window, std::wstring name,
                                                 std::wstring description);
