// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the probes share: the program's window, a control's name from its child-window
// id, and UTF-8 out.

#include <windows.h>

#include <string>

#include "ControlIds.h"
#include "FormDescription.h"
#include "WideText.h"

// The program's main window, waited for up to 10 s: it may not be there yet, and under
// load a lookup from a freshly started process has missed one that was.
inline HWND findForm() {
  for (int tries = 0; tries < 100; ++tries) {
    if (HWND form = FindWindowW(kFormClass, nullptr)) return form;
    Sleep(100);
  }
  return nullptr;
}

// The described name of the control with that child-window id, with "[i]" for the
// i-th choice of a radio group; "none" for an id the form lacks.
inline std::string nameOfId(int id) {
  const form::Description& f = form::kForm1;
  for (const form::Control& c : f.controls) {
    const int own = controlId(f, c.name);
    if (own == id) return std::string(c.name);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      if (choiceId(own, static_cast<int>(i)) == id) {
        return std::string(c.name) + "[" + std::to_string(i) + "]";
      }
    }
  }
  return "none";
}
