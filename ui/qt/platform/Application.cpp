// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <malloc.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "Dialogs.h"
#include "DisplayChoice.h"
#include "HandlerGuard.h"
#include "InputRules.h"

namespace {

// Qt can log from its own threads (D-Bus, Wayland) while QApplication connects.
std::mutex startupMessagesMutex;
std::string programName = "bransoli";
std::string firstStartupWarning;
std::string localeNotice;

[[noreturn]] void cannotOpenWindow(const std::string& reason) {
  std::fprintf(stderr, "%s: cannot open a window: %s\n", programName.c_str(), reason.c_str());
  std::_Exit(1);
}

// Qt warns, over four lines, of a locale that is not UTF-8 (and then uses C.UTF-8)
// before it connects to the display: a notice, never why no window opened.
bool isLocaleNotice(const QString& message) {
  return message.startsWith(QLatin1String("Detected locale "));
}

// While QApplication connects to the display, Qt reports a failure with a few
// warnings and then qFatal, which aborts. Say it in one line instead, with the
// first reason Qt gave.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::lock_guard lock(startupMessagesMutex);
  if (type != QtFatalMsg) {
    if (isLocaleNotice(message)) {
      localeNotice = message.toStdString();
    } else if (firstStartupWarning.empty()) {
      firstStartupWarning = message.toStdString();
    }
    return;
  }
  std::string reason = firstStartupWarning.empty() ? message.toStdString() : firstStartupWarning;
  cannotOpenWindow(reason.substr(0, reason.find('\n')));
}

int& watchingDisplayConnection(int& argc, char** argv) {
  if (argc > 0) programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  chooseDisplayPlatform(argc, argv);
  // A display that is plainly missing is named before Qt tries (whose Wayland
  // library would print a line of its own).
  if (const QString missing = missingDisplay(displayEnvironment(argc, argv)); !missing.isEmpty()) {
    cannotOpenWindow(missing.toStdString());
  }
  qInstallMessageHandler(startupMessageHandler);
  return argc;
}

// The package built against the older Qt also runs on the newer one, so a
// workaround for what Qt 6.8 fixed asks the Qt it runs on.
bool qtBefore68() {
  static const bool before = QLibraryInfo::version() < QVersionNumber(6, 8);
  return before;
}

// While a modal dialog is open, the application's other windows refuse the desktop's
// request to close them, as X11 has it. Qt 6.4's Wayland plugin passes a
// compositor's close request through QWindow::close(), which skips that check, so
// the main window would close under its message and take the message with it. The
// request reaches the native window as a spontaneous close event. Qt 6.8 refuses it
// itself; no Qt bug names the change, so the check goes with Qt 6.4.
bool closeBlockedByModal(QObject* receiver, const QEvent* event) {
  if (event->type() != QEvent::Close || !event->spontaneous() || !qtBefore68()) return false;
  auto* window = qobject_cast<QWindow*>(receiver);
  QWidget* modal = QApplication::activeModalWidget();
  return window != nullptr &&
         input::refusesClose(modal != nullptr && modal->windowHandle() != window);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(watchingDisplayConnection(argc, argv), argv) {
  qInstallMessageHandler(nullptr);
  // With a window open, Qt's own notices are said after all.
  const std::lock_guard lock(startupMessagesMutex);
  for (const std::string* notice : {&localeNotice, &firstStartupWarning}) {
    if (!notice->empty()) std::fprintf(stderr, "%s\n", notice->c_str());
  }
}

Application::~Application() {
  mainForm_.reset();  // the window and its controls go first, as always
  // Qt's Wayland plugin can hang for ever while it disconnects at exit: its event
  // thread waits in wl_display_read_events for a reader that never reads, and
  // ~QWaylandDisplay waits for that thread. Nothing is left that the system does not
  // undo itself, so on Wayland the process ends here. No Qt bug is filed for it; it
  // can go once the test wayland_native_and_platform_choice, run repeatedly without
  // it, never hangs.
  if (platformName().startsWith(QLatin1String("wayland"))) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
}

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
  runHandlerGuarded(steps);
  return 0;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  if (closeBlockedByModal(receiver, event)) {
    event->ignore();
    return true;
  }
  bool handled = false;
  runHandlerGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
