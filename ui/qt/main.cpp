// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function: answer --help and --version (or refuse an unknown option)
// without a display, else title the application, create its one window, run until
// the window is closed. The exit code is then 0 whatever happened.

#include "FormDescription.h"
#include "MainIcon.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/CommandLineAnswer.h"
#include "platform/FontconfigWarmUp.h"
#include "platform/QtTranslations.h"
#include "platform/QuitOnSignal.h"

int main(int argc, char* argv[]) {
  if (const auto answered = answerCommandLine(argc, argv)) return *answered;
  Application application(argc, argv);
  // Before anything can fail: the title is the caption of the exception dialog.
  application.setTitle(QString::fromUtf8(form::kApplicationTitle.data(),
                                         static_cast<qsizetype>(form::kApplicationTitle.size())));
  // Only now: fontconfig reads the environment, which the program (the display
  // platform it chooses) and Qt (the start-up notification's id) write until the
  // application object stands.
  FontconfigWarmUp fontconfig;
  quitOnTerminationSignals(&application);
  loadQtTranslations(&application);
  application.setWindowIcon(mainIcon());
  // The form sets its own font; Qt's own texts (the boxes' context menu, in the
  // session's language) keep the desktop's font and its fallbacks.
  fontconfig.wait();
  return application.runGuarded([&application] {
    // Ties the window to its desktop entry on Wayland (its app id); on X11 the
    // window class "Quilmark" does, through the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.bransoli.Quilmark"));
    application.createForm(Form1);
    application.run();
  });
}
