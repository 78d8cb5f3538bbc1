// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

#include <optional>

#include "CellValues.h"
#include "VersionText.h"

namespace taxcli {
namespace {

constexpr std::string_view kProgram = "bransoli-tax";

Request usageError(const std::string& message) {
  Request request;
  request.kind = Request::Kind::UsageError;
  request.text.append(kProgram).append(": ").append(message).append(" (try '");
  request.text.append(kProgram).append(" --help')\n");
  return request;
}

Request answer(std::string text) {
  Request request;
  request.kind = Request::Kind::Answer;
  request.text = std::move(text);
  return request;
}

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.append("'").append(text).append("'");
  return out;
}

}  // namespace

Request readArguments(std::span<const std::string_view> arguments, Edition edition) {
  Request request;
  bool csv = false;
  bool optionsEnded = false;
  std::optional<std::string_view> salaryText;
  std::optional<std::string_view> fileText;
  std::optional<std::string_view> dependentsText;
  std::string_view oneTaxOption;  // an option that only one tax takes, for the message

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (!option) {
      if (!optionsEnded && edition == Edition::Windows && argument == "/?") {
        return answer(helpText(edition));
      }
      if (!salaryText && !csv) {
        salaryText = argument;
      } else if (csv && !fileText && !salaryText) {
        fileText = argument;
      } else {
        return usageError("unexpected argument " + quoted(argument));
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help") {
      return answer(helpText(edition));
    } else if (argument == "--version") {
      return answer(bransoli::versionText(kProgram));
    } else if (argument == "--csv") {
      if (salaryText) return usageError("unexpected argument " + quoted(*salaryText));
      csv = true;
    } else if (argument == "--spouse") {
      request.spouse = true;
      oneTaxOption = argument;
    } else if (argument == "--explain") {
      request.explain = true;
      oneTaxOption = argument;
    } else if (argument == "--dependents" || argument.starts_with("--dependents=")) {
      if (argument == "--dependents") {
        if (++i == arguments.size()) {
          return usageError("option '--dependents' requires an argument");
        }
        dependentsText = arguments[i];
      } else {
        dependentsText = argument.substr(std::string_view("--dependents=").size());
      }
      oneTaxOption = "--dependents";
    } else {
      return usageError("unrecognized option " + quoted(argument));
    }
  }

  if (csv) {
    if (!oneTaxOption.empty()) {
      return usageError("option '" + std::string(oneTaxOption) +
                        "' is for one tax, not with --csv");
    }
    request.kind = Request::Kind::Csv;
    if (fileText) request.csvFile = std::string(*fileText);
    return request;
  }
  if (dependentsText) {
    const ReadValue dependents = readWholeNumber(*dependentsText);
    if (!dependents.ok()) {
      return usageError("the number of dependents " + quoted(*dependentsText) + " " +
                        std::string(describe(dependents.status)));
    }
    request.dependents = dependents.value;
  }
  if (!salaryText) return usageError("no salary given");
  const ReadValue salary = readWholeNumber(*salaryText);
  if (salary.status == ReadStatus::Negative) {
    request.kind = Request::Kind::NegativeSalary;
    request.text = std::string(kFailureText) + "\n";
    return request;
  }
  if (!salary.ok()) {
    return usageError("the salary " + quoted(*salaryText) + " " +
                      std::string(describe(salary.status)));
  }
  request.salary = salary.value;
  request.kind = Request::Kind::OneTax;
  return request;
}

std::string helpText(Edition edition) {
  std::string text =
      "Usage: bransoli-tax [OPTION]... SALARY\n"
      "  or:  bransoli-tax --csv [FILE]\n"
      "Compute the Japanese withholding tax on one month's salary, or on each row of\n"
      "a staff list in CSV.\n"
      "\n"
      "The tax is that of the monthly table's 甲欄, worked out by the formula of the\n"
      "computer-calculation method (電子計算機等を使用する場合の特例), under the\n"
      "rules in force from April 1999 (平成11年4月以降対応); later revisions are not\n"
      "included. It does not compute the 乙欄, the tax on bonuses or the daily table.\n"
      "The printed monthly table (月額表) goes in steps of salary, so its figure may\n"
      "differ from this one by a few yen. The tax is rounded to a multiple of 10 yen,\n"
      "a remainder of 5 yen or more rounding up.\n"
      "\n"
      "SALARY is the salary after social insurance and similar deductions\n"
      "(社会保険料等控除後の給与等の金額) in yen, a whole number of 0 or more. The tax\n"
      "is printed in yen.\n"
      "\n"
      "Options:\n"
      "      --spouse          count a spouse (控除対象配偶者)\n"
      "      --dependents N    count N dependents (扶養親族等の数), 0 or more; 0 if not\n"
      "                        given\n"
      "      --explain         print each stage of the working before the tax\n"
      "      --csv [FILE]      read a staff list from FILE (standard input when it is\n"
      "                        absent or -) and write it to standard output with the\n"
      "                        tax of each row appended\n";
  if (edition == Edition::Windows) {
    text += "  /?, --help            display this help and exit\n";
  } else {
    text += "      --help            display this help and exit\n";
  }
  text +=
      "      --version         output version information and exit\n"
      "\n"
      "A staff list's columns are found by their headers, in any order: the salary\n"
      "(salary, 給与, or a header beginning 社会保険), the spouse (spouse, or a header\n"
      "beginning 配偶者) and the dependents (dependents, or a header beginning 扶養).\n"
      "Every other column passes through unchanged, and a column tax (税額 when the\n"
      "salary's header is Japanese) is appended. Numbers may have full-width digits\n"
      "and thousands separators; a spouse is あり/なし, 有/無, 1/0, yes/no or\n"
      "true/false, and an empty cell means none, or 0 dependents. The list is UTF-8,\n"
      "with or without a byte order mark, or Shift-JIS (code page 932), and comes out\n"
      "in its own encoding and line endings. A row that cannot be read keeps its\n"
      "place with an empty tax and one line on standard error, and the run goes on.\n"
      "\n"
      "Exit status:\n"
      " 0  the tax was computed (for every row of a list)\n"
      " 1  the salary is negative, a row could not be read, the list has no salary\n"
      "    column, or reading or writing failed\n"
      " 2  the command line was not understood\n";
  return text;
}

}  // namespace taxcli
