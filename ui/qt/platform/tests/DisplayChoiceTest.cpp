// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display platform the program asks Qt for, and what its no-display message
// names as missing.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DisplayChoice.h"

namespace {

struct Case {
  const char* name;
  DisplayEnvironment environment;
  const char* platform;
  const char* missing;
};

const Case cases[] = {
    {"x11-only", {"", ":0", "", false}, "xcb", ""},
    {"xwayland-on-a-wayland-session", {"", ":0", "wayland-0", true}, "xcb;wayland", ""},
    {"wayland-only-left-to-qt", {"", "", "wayland-0", true}, "", ""},
    {"nothing-at-all",
     {"", "", "", false},
     "",
     "no display, neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"only-the-default-wayland-socket", {"", "", "", true}, "wayland", ""},
    {"x11-and-the-default-wayland-socket", {"", ":0", "", true}, "xcb;wayland", ""},
    {"user-chose-wayland", {"wayland", ":0", "wayland-0", true}, "wayland", ""},
    {"user-chose-wayland-default-socket", {"wayland", "", "", true}, "wayland", ""},
    {"user-chose-wayland-without-compositor",
     {"wayland", ":0", "", false},
     "wayland",
     "no display, WAYLAND_DISPLAY is not set"},
    {"user-chose-wayland-egl",
     {"wayland-egl", "", "", false},
     "wayland-egl",
     "no display, WAYLAND_DISPLAY is not set"},
    {"user-list-falls-back-on-x11", {"wayland;xcb", ":0", "", false}, "wayland;xcb", ""},
    {"user-list-with-neither",
     {"wayland;xcb", "", "", false},
     "wayland;xcb",
     "no display, neither WAYLAND_DISPLAY nor DISPLAY is set"},
    {"user-chose-xcb-without-x",
     {"xcb", "", "wayland-0", true},
     "xcb",
     "no display, DISPLAY is not set"},
    {"user-chose-xcb-with-options",
     {"xcb:nograb", "", "", false},
     "xcb:nograb",
     "no display, DISPLAY is not set"},
    {"user-chose-offscreen", {"offscreen", "", "", false}, "offscreen", ""},
};

TEST(DisplayChoice, PlatformAndMissingDisplay) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platformToUse(c.environment), QByteArray(c.platform));
    EXPECT_EQ(missingDisplay(c.environment), QString::fromLatin1(c.missing));
  }
}

TEST(DisplayChoice, PlatformOptionWinsOverTheEnvironment) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  char program[] = "bransoli", option[] = "-platform", first[] = "offscreen",
       dashes[] = "--platform", last[] = "wayland";
  char* argv[] = {program, option, first, dashes, last, nullptr};
  EXPECT_EQ(displayEnvironment(5, argv).requested, QByteArray("wayland"));
  EXPECT_EQ(displayEnvironment(3, argv).requested, QByteArray("offscreen"));
  EXPECT_EQ(displayEnvironment(1, argv).requested, QByteArray("xcb"));
  qunsetenv("QT_QPA_PLATFORM");
}

// Only the compositor's default socket in the runtime folder, no display variable:
// the program goes to Wayland, as it does when the user names Wayland.
TEST(DisplayChoice, DefaultWaylandSocketAloneIsWayland) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  char program[] = "bransoli", option[] = "-platform", wayland[] = "wayland";
  char* argv[] = {program, option, wayland, nullptr};

  EXPECT_FALSE(displayEnvironment(1, argv).waylandDefaultSocket);
  EXPECT_FALSE(missingDisplay(displayEnvironment(1, argv)).isEmpty());
  EXPECT_FALSE(missingDisplay(displayEnvironment(3, argv)).isEmpty());

  QFile socket(runtime.filePath(QStringLiteral("wayland-0")));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));  // stands for the socket: only its name counts
  socket.close();
  for (const int argc : {1, 3}) {
    SCOPED_TRACE(argc == 1 ? "no choice" : "-platform wayland");
    const DisplayEnvironment environment = displayEnvironment(argc, argv);
    EXPECT_TRUE(environment.waylandDefaultSocket);
    EXPECT_EQ(platformToUse(environment), QByteArray("wayland"));
    EXPECT_EQ(missingDisplay(environment), QString());
  }
  qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
