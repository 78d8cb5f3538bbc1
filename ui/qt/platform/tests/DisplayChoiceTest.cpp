// The display platform the program asks Qt for, and what its no-display message
// names as missing.

#include <gtest/gtest.h>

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
    {"only-the-default-wayland-socket-left-to-qt",
     {"", "", "", true},
     "",
     "no display, neither DISPLAY nor WAYLAND_DISPLAY is set"},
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

}  // namespace
