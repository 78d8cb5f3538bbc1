// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a form needs of the window that owns it, and nothing more: the owner's handle,
// and minimising, which the owner does for the form (the application window carries
// the task bar entry). The application implements it; a form knows no application.

#include <windows.h>

class FormOwner {
 public:
  [[nodiscard]] virtual HWND handle() const = 0;
  virtual void minimize() = 0;

 protected:
  ~FormOwner() = default;
};
