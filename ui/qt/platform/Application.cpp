#include "Application.h"

#include <malloc.h>

#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Dialogs.h"

namespace {

std::string programName = "bransoli";
std::string firstStartupWarning;

// While QApplication connects to the display, Qt reports a missing display with a
// few warnings and then qFatal, which aborts. Say it in one line instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    if (firstStartupWarning.empty()) firstStartupWarning = message.toStdString();
    return;
  }
  std::string reason = firstStartupWarning.empty() ? message.toStdString() : firstStartupWarning;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    reason = "no display, DISPLAY is not set";
  }
  std::fprintf(stderr, "%s: cannot open a window: %s\n", programName.c_str(), reason.c_str());
  std::_Exit(1);
}

int& watchingDisplayConnection(int& argc, char** argv) {
  if (argc > 0) programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  qInstallMessageHandler(startupMessageHandler);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(watchingDisplayConnection(argc, argv), argv) {
  qInstallMessageHandler(nullptr);
  if (!firstStartupWarning.empty()) std::fprintf(stderr, "%s\n", firstStartupWarning.c_str());
}

Application::~Application() = default;

void Application::setTitle(const QString& title) { setApplicationName(title); }

int Application::run() {
  if (mainForm_) mainForm_->show();
  // Once the window is up, give back to the system the heap that start-up used and
  // freed (fontconfig's parsed configuration, layout scratch): glibc keeps it
  // otherwise, and it is a good part of an idle window's memory.
  QTimer::singleShot(500, this, [] { malloc_trim(0); });
  return exec();
}

int Application::runGuarded(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& exception) {
    showExceptionDialog(exception);
  }
  return 0;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& exception) {
    showExceptionDialog(exception);
    return false;
  }
}
