// The entry function: title the application, create its one window, run until the
// window is closed. The exit code is 0 whatever happened.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "Unit1.h"
#include "icons/mainicon.xpm"
#include "platform/Application.h"

namespace {

// The 32 x 32 icon, plus 2x and 4x copies that repeat its pixels, so that a
// high-density screen or a task bar that asks for a larger icon gets hard edges
// rather than a blur.
QIcon mainIcon() {
  const QImage original(mainicon_xpm);
  QIcon icon(QPixmap::fromImage(original));
  for (int factor : {2, 4}) {
    icon.addPixmap(QPixmap::fromImage(
        original.scaled(original.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  application.setWindowIcon(mainIcon());
  return application.runGuarded([&application] {
    application.setTitle(QStringLiteral("Quilmark"));
    application.createForm(Form1);
    application.run();
  });
}
