// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's platform plugins the program runs on, chosen before the application
// object connects to a display.
//
// With an X display at hand and no platform chosen by the user, the program runs on
// X11, XWayland included: there the window manager honours the window's position,
// its lack of a maximise command and the message centred on the screen, all of
// which native Wayland leaves to the compositor. A platform the user names, by
// QT_QPA_PLATFORM or Qt's -platform option, always wins.

#include <QByteArray>
#include <QString>

struct DisplayEnvironment {
  QByteArray requested;       // -platform's value, else QT_QPA_PLATFORM's; empty if neither
  QByteArray display;         // DISPLAY
  QByteArray waylandDisplay;  // WAYLAND_DISPLAY
  // Wayland's default socket, $XDG_RUNTIME_DIR/wayland-0, which a client reaches
  // without WAYLAND_DISPLAY.
  bool waylandDefaultSocket = false;
};

DisplayEnvironment displayEnvironment(int argc, char** argv);

// The platform to ask Qt for: the user's choice, else X11 where there is an X
// display (falling back on Wayland where there is one too), else Wayland where only
// its default socket is there, else Qt's own choice (empty). A Wayland display is
// WAYLAND_DISPLAY or the default socket, whichever way the platform was chosen.
QByteArray platformToUse(const DisplayEnvironment& environment);

// Sets QT_QPA_PLATFORM to platformToUse() when the user has not chosen.
void chooseDisplayPlatform(int argc, char** argv);

// Why no window can be opened, for the one-line message, when it is plain before Qt
// tries: names what every platform in use lacks. Empty when a display may be there.
QString missingDisplay(const DisplayEnvironment& environment);
