// The entry function: title the application, create its one window, run until the
// window is closed. The exit code is 0 whatever happened.

#include <QIcon>
#include <QPixmap>

#include "Unit1.h"
#include "icons/mainicon.xpm"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  application.setWindowIcon(QPixmap(mainicon_xpm));
  return application.runGuarded([&application] {
    application.setTitle(QStringLiteral("Quilmark"));
    application.createForm(Form1);
    application.run();
  });
}
