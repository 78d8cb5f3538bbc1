// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"

#include <QFileInfo>
#include <QStringList>
#include <cstring>

DisplayEnvironment displayEnvironment(int argc, char** argv) {
  DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                 qgetenv("WAYLAND_DISPLAY")};
  const QString runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
  environment.waylandDefaultSocket =
      !runtimeDirectory.isEmpty() &&
      QFileInfo::exists(runtimeDirectory + QStringLiteral("/wayland-0"));
  // Qt reads its options with one dash or two; the last one counts.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      environment.requested = argv[i + 1];
    }
  }
  return environment;
}

namespace {

// A Wayland compositor may be there: WAYLAND_DISPLAY names its socket, or the client
// library falls back on the default one. The same test for Qt's choice and the user's.
bool waylandReachable(const DisplayEnvironment& environment) {
  return !environment.waylandDisplay.isEmpty() || environment.waylandDefaultSocket;
}

}  // namespace

QByteArray platformToUse(const DisplayEnvironment& environment) {
  if (!environment.requested.isEmpty()) return environment.requested;
  if (environment.display.isEmpty()) {
    // Qt's own choice finds Wayland only by WAYLAND_DISPLAY (or the session type),
    // and would try X11 beside the default socket.
    if (environment.waylandDisplay.isEmpty() && environment.waylandDefaultSocket) {
      return QByteArrayLiteral("wayland");
    }
    return {};
  }
  return waylandReachable(environment) ? QByteArray("xcb;wayland") : QByteArray("xcb");
}

void chooseDisplayPlatform(int argc, char** argv) {
  const DisplayEnvironment environment = displayEnvironment(argc, argv);
  if (environment.requested.isEmpty()) {
    const QByteArray platform = platformToUse(environment);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
  }
}

QString missingDisplay(const DisplayEnvironment& environment) {
  const QByteArray platforms = platformToUse(environment);
  if (platforms.isEmpty()) {  // Qt's own choice: Wayland where WAYLAND_DISPLAY names it, else X11
    if (!environment.waylandDisplay.isEmpty()) return {};
    return QStringLiteral("no display, neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  QStringList missing;
  for (const QByteArray& entry : platforms.split(';')) {
    const QByteArray name = entry.split(':').first();  // without the plugin's options
    if (name.startsWith("wayland")) {
      if (waylandReachable(environment)) return {};
      missing << QStringLiteral("WAYLAND_DISPLAY");
    } else if (name == "xcb") {
      if (!environment.display.isEmpty()) return {};
      missing << QStringLiteral("DISPLAY");
    } else {
      return {};  // offscreen, vnc, eglfs and the like need no display variable
    }
  }
  missing.removeDuplicates();
  if (missing.size() == 1) return QStringLiteral("no display, %1 is not set").arg(missing.first());
  return QStringLiteral("no display, neither %1 is set").arg(missing.join(QStringLiteral(" nor ")));
}
