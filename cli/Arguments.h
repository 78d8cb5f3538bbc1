// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of bransoli-tax, read before anything is computed:
//   bransoli-tax SALARY [--spouse] [--dependents N] [--explain]   one tax
//   bransoli-tax --csv [FILE]                                      a staff list
//   bransoli-tax --help | --version
// As in the window program, the first argument that decides, decides: --help and
// --version answer at once, and an argument that is not understood ends the program
// with one line and exit code 2. The Windows edition also answers /? with its help.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace taxcli {

struct Request {
  enum class Kind { OneTax, Csv, Answer, UsageError, NegativeSalary };
  Kind kind = Kind::UsageError;
  std::int32_t salary = 0;
  bool spouse = false;
  std::int32_t dependents = 0;
  bool explain = false;
  std::string csvFile = "-";  // "-" is standard input
  std::string text;           // the help, the version or the error line, ending in '\n'
};

enum class Edition { Linux, Windows };

// arguments: without the program's own name, as UTF-8.
[[nodiscard]] Request readArguments(std::span<const std::string_view> arguments, Edition edition);

[[nodiscard]] std::string helpText(Edition edition);

// The line a negative salary gives, the computation's own failure text.
inline constexpr std::string_view kFailureText = "源泉徴収税計算関数エラー終了";

}  // namespace taxcli
