// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets of the window beyond oleacc's standard proxies of the
// native controls (Active Accessibility, which UI Automation's proxy also reads):
//  - a name and a description where the proxy has none: WM_GETOBJECT for the
//    client area is answered with the proxy wrapped (AccessibleProxy.h);
//  - a box whose new text is spoken wherever the focus is: it is a polite live
//    region and raises EVENT_OBJECT_LIVEREGIONCHANGED; where UI Automation has
//    notifications (Windows 10 1709 on), a notification carries the words too.
// Each system function beyond the known DLLs is looked up at run time, so the exe
// starts where it is missing (Wine 8 has no UiaRaiseNotificationEvent, and its
// dynamic annotation setters return E_NOTIMPL).
// Only a program that is read pays for it: COM, oleacc and UI Automation are started
// by the first WM_GETOBJECT one of these windows gets, or at once when the system
// says a screen reader runs; until then a live region is only noted.

#include <windows.h>

#include <string>

namespace accessibility {

// Ends COM on the calling thread with this object if a client started it there.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

// Answers WM_GETOBJECT (OBJID_CLIENT) of window with its standard proxy, given name
// and description where the proxy has none; empty texts add nothing.
void describe(HWND window, std::wstring name, std::wstring description);

// Makes box a polite live region, where the system has dynamic annotation.
void makeLiveRegion(HWND box);

// Tells a screen reader the box's new text, wherever the focus is: words is what
// a UI Automation notification says ("税額 13070").
void announce(HWND box, const std::wstring& words);

}  // namespace accessibility
