// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <algorithm>
#include <array>

#include "VersionText.h"

namespace commandline {

namespace {

constexpr std::string_view kProgram = "bransoli";

// The options Qt reads from the command line itself (QGuiApplication, QApplication
// and the X11 platform plugin), which it takes with one dash or two.
struct QtOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-session", true},
    QtOption{"-display", true},
    QtOption{"-geometry", true},
    QtOption{"-title", true},
    QtOption{"-icon", true},
    QtOption{"-name", true},
    QtOption{"-visual", true},
    QtOption{"-style", true},
    QtOption{"-stylesheet", true},
    QtOption{"-qmljsdebugger", true},
    QtOption{"-reverse", false},
    QtOption{"-widgetcount", false},
    QtOption{"-sync", false},
    QtOption{"-nograb", false},
    QtOption{"-dograb", false},
    QtOption{"-testability", false},
};
// Qt's options that carry their value after '=' in the same argument.
constexpr std::array<std::string_view, 3> kQtValueOptions{
    "-style=", "-stylesheet=", "-qmljsdebugger="};

const QtOption* qtOption(std::string_view argument) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  const auto* found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                   [argument](const QtOption& o) { return o.name == argument; });
  return found == kQtOptions.end() ? nullptr : found;
}

bool qtOptionWithValue(std::string_view argument) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  return std::any_of(kQtValueOptions.begin(), kQtValueOptions.end(),
                     [argument](std::string_view prefix) { return argument.starts_with(prefix); });
}

Decision usageError(std::string_view what, std::string_view argument) {
  std::string line{kProgram};
  line.append(": ").append(what).append(" '").append(argument).append("' (try '");
  line.append(kProgram).append(" --help')\n");
  return {Outcome::UsageError, line};
}

Decision missingValue(std::string_view option) {
  std::string line{kProgram};
  line.append(": option '").append(option).append("' requires an argument (try '");
  line.append(kProgram).append(" --help')\n");
  return {Outcome::UsageError, line};
}

}  // namespace

Decision decide(std::span<const std::string_view> arguments, Edition edition) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (!option) {
      if (!optionsEnded && edition == Edition::Win32 && argument == "/?") {
        return {Outcome::Answer, helpText(edition)};
      }
      return usageError("unexpected argument", argument);  // the program reads no files
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help") {
      return {Outcome::Answer, helpText(edition)};
    } else if (argument == "--version") {
      return {Outcome::Answer, versionText()};
    } else if (edition == Edition::Qt && qtOptionWithValue(argument)) {
      continue;
    } else if (const QtOption* qt = edition == Edition::Qt ? qtOption(argument) : nullptr) {
      if (qt->takesValue && ++i == arguments.size()) return missingValue(argument);
    } else {
      return usageError("unrecognized option", argument);
    }
  }
  return {};
}

std::string helpText(Edition edition) {
  std::string text =
      "Usage: bransoli [OPTION]...\n"
      "Open the window that computes the Japanese income tax withheld from one\n"
      "month's salary, by the formula of the computer-calculation method\n"
      "(電子計算機等を使用する場合の特例) for the 甲欄 column of the monthly table\n"
      "(月額表), under the rules of April 1999 (平成11年4月). Later revisions are not\n"
      "included, so it does not give the tax on a salary paid today. Not covered:\n"
      "the 乙欄 and 丙欄 columns, bonuses (賞与), the daily table (日額表), the\n"
      "year-end adjustment (年末調整).\n"
      "\n"
      "The inputs: the salary after social insurance and similar deductions\n"
      "(社会保険料等控除後の給与等の金額), あり for a spouse who qualifies for the\n"
      "spouse deduction (控除対象配偶者), and the number of dependents without that\n"
      "spouse (the monthly table's 扶養親族等の数 counts the spouse too). The tax is\n"
      "rounded to a multiple of 10 yen, 5 yen and more rounded up; the printed\n"
      "monthly table can differ from the formula. A click into a box keeps its\n"
      "text, its 0 too; Tab selects it, so that typing replaces it.\n"
      "\n"
      "Options:\n";
  if (edition == Edition::Win32) {
    text +=
        "  /?, --help     display this help and exit\n"
        "      --version  output version information and exit\n";
  } else {
    text +=
        "      --help     display this help and exit\n"
        "      --version  output version information and exit\n"
        "\n"
        "Qt's standard options apply as well, among them:\n"
        "  -platform NAME     use Qt's platform plugin NAME, for example xcb or wayland\n"
        "  -display DISPLAY   the X display to connect to, on the xcb platform\n"
        "  -style STYLE       the widget style\n"
        "  -reverse           lay the window out from right to left\n";
  }
  text +=
      "\n"
      "Exit status:\n"
      " 0  the window was closed\n";
  if (edition == Edition::Qt) text += " 1  there is no display to open the window on\n";
  text += " 2  the command line was not understood\n";
  return text;
}

std::string versionText() { return bransoli::versionText(kProgram); }

}  // namespace commandline
