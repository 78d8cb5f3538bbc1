// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: its own window carries the task bar entry with the
// application title and icon, and owns the main form, so the task bar reads the
// title while the form's caption bar reads its own caption. Minimising the form
// minimises the application: the form hides and only the task bar entry stays;
// restoring the entry brings the form back with the focus where it was.

#include <windows.h>

#include <memory>
#include <string_view>
#include <utility>

#include "Dialogs.h"
#include "Form.h"
#include "FormOwner.h"
#include "HandlerGuard.h"

// Runs the start-up and the message loop; an exception on the way is shown in the
// exception dialog. The exit code is 0 either way.
template <typename StartUp>
int runStartUp(StartUp&& startUp) noexcept {
  runGuarded(std::forward<StartUp>(startUp));
  return 0;
}

class Application final : public FormOwner {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  [[nodiscard]] HWND handle() const override { return handle_; }
  // The task bar entry's text and the caption of the program's dialogs.
  void setTitle(std::string_view utf8);

  // Creates the main form, owned by the application, and points reference at it.
  template <typename F>
  void createForm(F*& reference) {
    auto created = std::make_unique<F>(this);
    reference = created.get();
    mainForm_ = std::move(created);
  }

  // Shows the main form and processes messages until it is closed.
  void run();
  // One message through the application's keyboard handling and on to its window.
  void dispatch(MSG& message);

  void minimize() override;
  void restore();

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  std::unique_ptr<Form> mainForm_;
};
