// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"

namespace {

using commandline::Edition;
using commandline::Outcome;

std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const auto end = line.find(' ');
    words.push_back(line.substr(0, end));
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
  }
  return words;
}

// What each command line does in each edition; "named" is the argument an error
// line must quote.
TEST(CommandLine, TheFirstArgumentThatDecidesDecidesInEachEdition) {
  struct Case {
    const char* name;
    std::string_view line;
    Outcome qt;
    Outcome win32;
    std::string_view named = {};
  };
  constexpr Outcome kWindow = Outcome::StartWindow;
  constexpr Outcome kAnswer = Outcome::Answer;
  constexpr Outcome kError = Outcome::UsageError;
  const Case cases[] = {
      {"nothing", "", kWindow, kWindow},
      {"help", "--help", kAnswer, kAnswer},
      {"version", "--version", kAnswer, kAnswer},
      {"windows-help", "/?", kError, kAnswer, "/?"},
      {"help-before-an-unknown-option", "--help --frobnicate", kAnswer, kAnswer},
      {"unknown-option-before-help", "--frobnicate --help", kError, kError, "--frobnicate"},
      {"unknown-short-option", "-x", kError, kError, "-x"},
      {"single-dash-help-is-not-gnu", "-help", kError, kError, "-help"},
      {"help-with-a-value", "--help=all", kError, kError, "--help=all"},
      {"an-operand", "salary.txt", kError, kError, "salary.txt"},
      {"a-lone-dash", "-", kError, kError, "-"},
      {"end-of-options-alone", "--", kWindow, kWindow},
      {"help-after-end-of-options", "-- --help", kError, kError, "--help"},
      {"qt-platform", "-platform offscreen", kWindow, kError, "-platform"},
      {"qt-platform-two-dashes", "--platform offscreen", kWindow, kError, "--platform"},
      {"qt-platform-without-its-value", "-platform", kError, kError, "-platform"},
      {"qt-value-that-looks-like-help", "-platform --help", kWindow, kError, "-platform"},
      {"qt-display-then-help", "-display :1 --help", kAnswer, kError, "-display"},
      {"qt-style-joined", "-style=fusion", kWindow, kError, "-style=fusion"},
      {"qt-reverse", "-reverse", kWindow, kError, "-reverse"},
      {"qt-session-restart", "-session 1a2b3c", kWindow, kError, "-session"},
      {"qt-options-then-an-operand", "-style fusion salary.txt", kError, kError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string_view> arguments = split(c.line);
    for (const auto& [edition, expected] :
         {std::pair{Edition::Qt, c.qt}, {Edition::Win32, c.win32}}) {
      SCOPED_TRACE(edition == Edition::Qt ? "Qt" : "Win32");
      const commandline::Decision decision = commandline::decide(arguments, edition);
      EXPECT_EQ(decision.outcome, expected);
      switch (expected) {
        case Outcome::StartWindow:
          EXPECT_EQ(decision.exitCode(), 0);
          EXPECT_EQ(decision.text, "");
          break;
        case Outcome::Answer:
          EXPECT_EQ(decision.exitCode(), 0);
          EXPECT_TRUE(decision.text.starts_with("Usage: bransoli ") ||
                      decision.text.starts_with("bransoli (Bransoli) "))
              << decision.text;
          break;
        case Outcome::UsageError:
          EXPECT_EQ(decision.exitCode(), 2);
          EXPECT_TRUE(decision.text.starts_with("bransoli: ")) << decision.text;
          EXPECT_EQ(decision.text.find('\n'), decision.text.size() - 1) << "one line";
          if (!c.named.empty()) {
            std::string quoted(1, '\'');
            quoted.append(c.named).push_back('\'');
            EXPECT_NE(decision.text.find(quoted), std::string::npos) << decision.text;
          }
          break;
      }
    }
  }
}

TEST(CommandLine, TheHelpListsTheOptionsEachEditionTakes) {
  const std::string qt = commandline::helpText(Edition::Qt);
  const std::string win32 = commandline::helpText(Edition::Win32);
  for (const std::string& help : {qt, win32}) {
    EXPECT_NE(help.find("\n      --version "), std::string::npos) << help;
    EXPECT_EQ(help.back(), '\n');
  }
  EXPECT_NE(qt.find("\n      --help "), std::string::npos) << qt;
  EXPECT_NE(win32.find("\n  /?, --help "), std::string::npos) << win32;
  EXPECT_NE(qt.find("\n  -platform NAME "), std::string::npos) << qt;
  EXPECT_EQ(win32.find("-platform"), std::string::npos) << win32;
}

// Both editions' help says which tax the window computes and what it leaves out, in
// the official terms a payroll clerk looks for.
TEST(CommandLine, TheHelpSaysWhichTaxAndWhatItLeavesOut) {
  // The method and column, the rule set, what is not covered, the inputs, the rounding,
  // and that a click leaves a box's 0 in place.
  const std::vector<std::string_view> terms{"電子計算機等を使用する場合の特例",
                                            "甲欄",
                                            "月額表",
                                            "April 1999",
                                            "平成11年4月",
                                            "Later revisions are not",
                                            "乙欄",
                                            "丙欄",
                                            "賞与",
                                            "日額表",
                                            "年末調整",
                                            "社会保険料等控除後の給与等の金額",
                                            "控除対象配偶者",
                                            "扶養親族等の数",
                                            "A click into a box keeps its",
                                            "Tab selects it",
                                            "10 yen",
                                            "5 yen and more rounded"};
  for (const Edition edition : {Edition::Qt, Edition::Win32}) {
    const std::string help = commandline::helpText(edition);
    for (const std::string_view term : terms) {
      EXPECT_NE(help.find(term), std::string::npos) << term << " missing from:\n" << help;
    }
    EXPECT_EQ(help.find("exact"), std::string::npos) << help;
  }
}

TEST(CommandLine, TheVersionNamesProgramPackageCopyrightAndLicenceTheGnuWay) {
  const std::string version = commandline::versionText();
  const std::string first = version.substr(0, version.find('\n'));
  EXPECT_TRUE(first.starts_with("bransoli (Bransoli) ")) << first;
  EXPECT_NE(version.find("\nCopyright (C) 2026 The Bransoli developers\n"), std::string::npos);
  EXPECT_NE(version.find("\nLicense GPLv3+: GNU GPL version 3 or later "
                         "<https://gnu.org/licenses/gpl.html>.\n"),
            std::string::npos)
      << version;
  EXPECT_NE(version.find("\nThere is NO WARRANTY, to the extent permitted by law.\n"),
            std::string::npos);
}

}  // namespace
