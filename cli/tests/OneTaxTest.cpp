// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One tax from the command line, and what the command line refuses: the tax, the
// exit code and the one line on standard error.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FakeIo.h"

namespace taxcli::testing {
namespace {

struct OneTaxCase {
  const char* name;
  std::vector<std::string_view> arguments;
  const char* tax;
};

void PrintTo(const OneTaxCase& row, std::ostream* out) { *out << row.name; }

// Each expectation is worked out beside it: salary deduction, 31667 per person
// (earner, spouse, dependents), the taxable amount at its band's rate, rounded to
// 10 yen with 5 yen rounding up.
const OneTaxCase kOneTaxCases[] = {
    // 300000 - (300000 x 0.2 + 45000 = 105000) - 31667 x 3 = 99999; x 0.08 = 7999.92
    {"worked-example", {"300000", "--spouse", "--dependents", "1"}, "8000"},
    {"options-before-salary", {"--dependents=1", "--spouse", "300000"}, "8000"},
    // 300000 - 105000 - 31667 = 163333; x 0.08 = 13066.64
    {"no-spouse-no-dependents", {"300000"}, "13070"},
    // 200000 - (200000 x 0.3 + 15000 = 75000) - 63334 = 61666; x 0.08 = 4933.28
    {"spouse-only", {"200000", "--spouse"}, "4930"},
    // 200000 - 75000 - 31667 x 4 = -1668, taxable 0
    {"taxable-below-zero", {"200000", "--spouse", "--dependents", "2"}, "0"},
    // 500000 - 145000 - 31667 = 323333; x 0.16 - 22000 = 29733.28
    {"second-tax-band", {"500000"}, "29730"},
    // 875452 - ceil(875452 x 0.05 + 141667 = 185439.6) - 31667 = 658345; x 0.2 - 48334 = 83335
    {"five-yen-rounds-up", {"875452"}, "83340"},
    // 85896 - 54167 - 31667 = 62; x 0.08 = 4.96
    {"under-five-yen-rounds-down", {"85896"}, "0"},
    {"zero-salary", {"0"}, "0"},
    // 2147483647 - ceil(2147483647 x 0.05 + 141667) - 31667 = 2039936130;
    // x 0.37 - 228334 = 754548034.1
    {"largest-salary", {"2147483647"}, "754548030"},
    {"full-width-digits-and-separators", {"３００，０００", "--dependents", "０"}, "13070"},
    {"thousands-separators", {"300,000"}, "13070"},
    {"negative-zero-is-zero", {"--", "-0"}, "0"},
};

class OneTax : public ::testing::TestWithParam<OneTaxCase> {};

TEST_P(OneTax, PrintsTheTaxAndExitsZero) {
  const RunResult result = run(GetParam().arguments);
  EXPECT_EQ(result.out, std::string(GetParam().tax) + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OneTax, ::testing::ValuesIn(kOneTaxCases), RowName{});

struct RefusedCase {
  const char* name;
  std::vector<std::string_view> arguments;
  int exitCode;
  const char* err;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

const RefusedCase kRefusedCases[] = {
    {"negative-salary", {"--", "-5"}, 1, "源泉徴収税計算関数エラー終了\n"},
    {"negative-salary-full-width", {"－５"}, 1, "源泉徴収税計算関数エラー終了\n"},
    {"negative-salary-without-double-dash",
     {"-5"},
     2,
     "bransoli-tax: unrecognized option '-5' (try 'bransoli-tax --help')\n"},
    {"unknown-option",
     {"300000", "--frobnicate"},
     2,
     "bransoli-tax: unrecognized option '--frobnicate' (try 'bransoli-tax --help')\n"},
    {"unknown-before-help",
     {"--frobnicate", "--help"},
     2,
     "bransoli-tax: unrecognized option '--frobnicate' (try 'bransoli-tax --help')\n"},
    {"salary-not-a-number",
     {"30000O"},
     2,
     "bransoli-tax: the salary '30000O' is not a whole number (try 'bransoli-tax --help')\n"},
    {"salary-decimal",
     {"300000.5"},
     2,
     "bransoli-tax: the salary '300000.5' is not a whole number (try 'bransoli-tax --help')\n"},
    {"salary-too-large",
     {"2147483648"},
     2,
     "bransoli-tax: the salary '2147483648' is too large (at most 2147483647) (try "
     "'bransoli-tax --help')\n"},
    {"misplaced-separator",
     {"30,0000"},
     2,
     "bransoli-tax: the salary '30,0000' is not a whole number (try 'bransoli-tax --help')\n"},
    {"short-middle-group",
     {"3,00,000"},
     2,
     "bransoli-tax: the salary '3,00,000' is not a whole number (try 'bransoli-tax --help')\n"},
    {"no-salary", {"--spouse"}, 2, "bransoli-tax: no salary given (try 'bransoli-tax --help')\n"},
    {"two-salaries",
     {"300000", "200000"},
     2,
     "bransoli-tax: unexpected argument '200000' (try 'bransoli-tax --help')\n"},
    {"dependents-missing-value",
     {"300000", "--dependents"},
     2,
     "bransoli-tax: option '--dependents' requires an argument (try 'bransoli-tax --help')\n"},
    {"dependents-negative",
     {"300000", "--dependents", "-1"},
     2,
     "bransoli-tax: the number of dependents '-1' is negative (try 'bransoli-tax --help')\n"},
    {"dependents-text",
     {"300000", "--dependents=two"},
     2,
     "bransoli-tax: the number of dependents 'two' is not a whole number (try 'bransoli-tax "
     "--help')\n"},
    {"spouse-with-csv",
     {"--csv", "--spouse"},
     2,
     "bransoli-tax: option '--spouse' is for one tax, not with --csv (try 'bransoli-tax "
     "--help')\n"},
    {"salary-with-csv",
     {"300000", "--csv"},
     2,
     "bransoli-tax: unexpected argument '300000' (try 'bransoli-tax --help')\n"},
    {"two-files",
     {"--csv", "a.csv", "b.csv"},
     2,
     "bransoli-tax: unexpected argument 'b.csv' (try 'bransoli-tax --help')\n"},
    {"windows-help-on-linux",
     {"/?"},
     2,
     "bransoli-tax: the salary '/?' is not a whole number (try 'bransoli-tax --help')\n"},
    {"missing-file",
     {"--csv", "absent.csv"},
     1,
     "bransoli-tax: cannot open 'absent.csv': No such file\n"},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhyInOneLineAndPrintsNothing) {
  const RunResult result = run(GetParam().arguments);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.exitCode, GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kRefusedCases), RowName{});

TEST(Answers, HelpStatesWhichTaxAndHowItIsRounded) {
  const RunResult result = run({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  for (const char* phrase :
       {"Usage: bransoli-tax [OPTION]... SALARY", "甲欄", "電子計算機等を使用する場合の特例",
        "April 1999", "later revisions are not\nincluded", "乙欄", "bonuses", "daily table",
        "differ from this one by a few yen", "multiple of 10 yen",
        "a remainder of 5 yen or more rounding up", "社会保険料等控除後の給与等の金額",
        "扶養親族等の数", "控除対象配偶者"}) {
    EXPECT_NE(result.out.find(phrase), std::string::npos) << phrase;
  }
  EXPECT_EQ(result.out.find("/?"), std::string::npos);
  EXPECT_NE(run({"/?"}, {}, Edition::Windows).out.find("  /?, --help"), std::string::npos);
}

TEST(Answers, VersionNamesTheProgramAndTheProject) {
  const RunResult result = run({"--help-me-not", "--version"});
  EXPECT_EQ(result.exitCode, 2);
  const RunResult version = run({"--version", "--frobnicate"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("bransoli-tax (Bransoli) ")) << version.out;
  EXPECT_NE(version.out.find("License GPLv3+"), std::string::npos);
}

// Every stage of the working, exactly: the salary deduction with the fraction it
// was rounded up from, the tax before rounding with every decimal it has.
TEST(Explain, ShowsEveryStageOfTheWorkedExample) {
  const RunResult result = run({"300000", "--spouse", "--dependents", "1", "--explain"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "salary                      300000\n"
            "salary deduction            105000   300000 x 0.2 + 45000\n"
            "personal deductions          95001   31667 x 3 (earner, spouse, 1 dependent)\n"
            "taxable amount               99999   300000 - 105000 - 95001\n"
            "tax before rounding        7999.92   99999 x 0.08\n"
            "tax                           8000   to a multiple of 10 yen, a remainder of 5 "
            "yen or more rounding up\n");
}

TEST(Explain, ShowsRoundingUpAndATaxableAmountBelowZero) {
  // 875441 x 0.05 + 141667 = 185439.05, rounded up to 185440
  const std::string up = run({"875441", "--explain"}).out;
  EXPECT_NE(up.find("salary deduction            185440   875441 x 0.05 + 141667 = 185439.05, "
                    "rounded up to the yen"),
            std::string::npos)
      << up;
  // 658334 x 0.16 - 22000 = 83333.44
  EXPECT_NE(up.find("tax before rounding       83333.44   658334 x 0.16 - 22000"),
            std::string::npos)
      << up;
  const std::string below = run({"200000", "--spouse", "--dependents", "2", "--explain"}).out;
  EXPECT_NE(below.find("taxable amount                   0   200000 - 75000 - 126668 = -1668, "
                       "below 0"),
            std::string::npos)
      << below;
  const std::string fixed = run({"100000", "--explain"}).out;
  EXPECT_NE(fixed.find("salary deduction             54167   fixed for a salary up to 135416"),
            std::string::npos)
      << fixed;
}

}  // namespace
}  // namespace taxcli::testing
