// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function: keep DLLs to System32, answer --help, --version and /? (or
// refuse an unknown option) without a window, else title the application, create
// its one window, run until the window is closed. The exit code is then 0 whatever
// happened; a failure on the way is shown in the exception dialog.

#include <windows.h>

#include <optional>

#include "FormDescription.h"
#include "Unit1.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/CommandLineAnswer.h"
#include "platform/SystemLibrary.h"

// Before every other constructor: the stack protector's set-up, itself one, loads
// the system's crypto provider for its canary.
__attribute__((constructor(101))) static void limitDllSearchFirst() { limitDllSearchToSystem32(); }

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (const auto answered = answerCommandLine()) return *answered;
  const accessibility::ComApartment com;
  // The application window stands before the form is built and until the dialog of a
  // failure there is closed: the dialog is then its, with no task bar entry of its
  // own. A failure to create it is shown too, captioned with the default title.
  std::optional<Application> application;
  runStartUp([&application] { application.emplace(); });
  if (!application) return 0;
  return runStartUp([&application] {
    application->setTitle(form::kApplicationTitle);
    application->createForm(Form1);
    application->run();
  });
}
