// The entry function: title the application, create its one window, run until the
// window is closed. The exit code is 0 whatever happened; a failure on the way is
// shown in the exception dialog.

#include <windows.h>

#include "FormDescription.h"
#include "Unit1.h"
#include "platform/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return runStartUp([] {
    Application application;
    application.setTitle(form::kApplicationTitle);
    application.createForm(Form1);
    application.run();
  });
}
