// The entry function: title the application, create its one window, run until the
// window is closed. The exit code is 0 whatever happened; a failure on the way is
// shown in the exception dialog.

#include <windows.h>

#include <exception>

#include "FormDescription.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    Application application;
    application.setTitle(form::kApplicationTitle);
    application.createForm(Form1);
    application.run();
  } catch (const std::exception& exception) {
    showExceptionDialog(exception);
  }
  Form1 = nullptr;
  return 0;
}
