// The entry function: title the application, create its one window, run until the
// window is closed. The exit code is 0 whatever happened.

#include "MainIcon.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/FontconfigWarmUp.h"
#include "platform/QuitOnSignal.h"

int main(int argc, char* argv[]) {
  FontconfigWarmUp fontconfig;
  Application application(argc, argv);
  quitOnTerminationSignals(&application);
  application.setWindowIcon(mainIcon());
  fontconfig.wait();
  QApplication::setFont(TForm1::formFont());
  return application.runGuarded([&application] {
    application.setTitle(QStringLiteral("Quilmark"));
    // Ties the window to its desktop entry on Wayland (its app id); on X11 the
    // window class "Quilmark" does, through the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.bransoli.Quilmark"));
    application.createForm(Form1);
    application.run();
  });
}
