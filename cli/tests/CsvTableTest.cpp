// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Staff lists in, lists out, byte for byte, with what standard error says and the
// exit code. Each row runs with the input handed over whole and one byte per read,
// so that no place a record can be split goes untried.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FakeIo.h"

namespace taxcli::testing {
namespace {

// Code page 932 bytes of the Japanese words the rows use, as a spreadsheet saves
// them.
#define SJ_KYUUYO "\x8b\x8b\x97\x5e"                        // 給与
#define SJ_HAIGUUSHA "\x94\x7a\x8b\xf4\x8e\xd2"             // 配偶者
#define SJ_FUYOU_NINZUU "\x95\x7d\x97\x7b\x90\x6c\x90\x94"  // 扶養人数
#define SJ_ARI "\x82\xa0\x82\xe8"                           // あり
#define SJ_NASHI "\x82\xc8\x82\xb5"                         // なし
#define SJ_ZEIGAKU "\x90\xc5\x8a\x7a"                       // 税額
#define SJ_SHIMEI "\x8e\x81\x96\xbc"                        // 氏名
#define SJ_SO_HYOU "\x83\x5c\x95\x5c"                       // ソ表: second bytes are '\'
#define SJ_300000_FULL_WIDTH \
  "\x82\x52\x82\x4f\x82\x4f\x81\x43\x82\x4f\x82\x4f\x82\x4f"  // ３００，０００
#define SJ_UMU "\x97\x4c"                                     // 有

struct CsvCase {
  const char* name;
  std::string input;
  std::string output;
  std::string err;
  int exitCode;
};

void PrintTo(const CsvCase& row, std::ostream* out) { *out << row.name; }

// The taxes: 300000 alone 13070 (163333 x 0.08 = 13066.64); with a spouse and one
// dependent 8000 (99999 x 0.08 = 7999.92); 200000 alone 7470 (93333 x 0.08 =
// 7466.64); 200000 with a spouse 4930 (61666 x 0.08 = 4933.28).
const CsvCase kCsvCases[] = {
    {"english-header", "salary,spouse,dependents\n300000,yes,1\n200000,no,0\n",
     "salary,spouse,dependents,tax\n300000,yes,1,8000\n200000,no,0,7470\n", "", 0},
    {"columns-in-any-order-others-pass-through",
     "name,dependents,note,salary,spouse\nA,1,x,300000,1\nB,,,200000,0\n",
     "name,dependents,note,salary,spouse,tax\nA,1,x,300000,1,8000\nB,,,200000,0,7470\n", "", 0},
    {"salary-column-only", "Salary\n300000\n", "Salary,tax\n300000,13070\n", "", 0},
    {"japanese-headers-utf8",
     "氏名,社会保険料等控除後の給与,配偶者の有無,扶養親族等の数\n山田,300000,あり,1\n",
     "氏名,社会保険料等控除後の給与,配偶者の有無,扶養親族等の数,税額\n山田,300000,あり,1,8000\n",
     "", 0},
    {"japanese-short-headers-utf8", "給与,配偶者,扶養\n300000,有,1\n200000,無,\n",
     "給与,配偶者,扶養,税額\n300000,有,1,8000\n200000,無,,7470\n", "", 0},
    {"quoted-fields-with-commas-quotes-and-line-breaks",
     "name,salary\n\"Yamada, Taro\",\"300,000\"\n\"He said \"\"hi\"\"\",200000\n"
     "\"two\nlines\",\" 300000 \"\n",
     "name,salary,tax\n\"Yamada, Taro\",\"300,000\",13070\n\"He said \"\"hi\"\"\",200000,7470\n"
     "\"two\nlines\",\" 300000 \",13070\n",
     "", 0},
    {"crlf-kept", "salary,spouse\r\n300000,\r\n200000,TRUE\r\n",
     "salary,spouse,tax\r\n300000,,13070\r\n200000,TRUE,4930\r\n", "", 0},
    {"crlf-inside-quotes-kept", "note,salary\r\n\"a\r\nb\",300000\r\n",
     "note,salary,tax\r\n\"a\r\nb\",300000,13070\r\n", "", 0},
    {"byte-order-mark-kept", "\xEF\xBB\xBFsalary\n300000\n",
     "\xEF\xBB\xBFsalary,tax\n300000,13070\n", "", 0},
    {"byte-order-mark-before-quoted-japanese-header", "\xEF\xBB\xBF\"給与\"\r\n300000\r\n",
     "\xEF\xBB\xBF\"給与\",税額\r\n300000,13070\r\n", "", 0},
    {"cp932-as-a-spreadsheet-saves-it",
     "\"" SJ_SHIMEI "\",\"" SJ_KYUUYO "\",\"" SJ_HAIGUUSHA "\",\"" SJ_FUYOU_NINZUU "\"\r\n"
     "\"" SJ_SO_HYOU "\",\"" SJ_300000_FULL_WIDTH "\",\"" SJ_ARI "\",\"1\"\r\n"
     "\"A\",\"200000\",\"" SJ_NASHI "\",\"0\"\r\n",
     "\"" SJ_SHIMEI "\",\"" SJ_KYUUYO "\",\"" SJ_HAIGUUSHA "\",\"" SJ_FUYOU_NINZUU "\"," SJ_ZEIGAKU
     "\r\n"
     "\"" SJ_SO_HYOU "\",\"" SJ_300000_FULL_WIDTH "\",\"" SJ_ARI "\",\"1\",8000\r\n"
     "\"A\",\"200000\",\"" SJ_NASHI "\",\"0\",7470\r\n",
     "", 0},
    {"cp932-values-under-an-ascii-header", "salary,spouse\n200000," SJ_UMU "\n",
     "salary,spouse,tax\n200000," SJ_UMU ",4930\n", "", 0},
    {"missing-last-line-break-lf", "salary\n300000", "salary,tax\n300000,13070\n", "", 0},
    {"missing-last-line-break-crlf", "salary\r\n300000", "salary,tax\r\n300000,13070\r\n", "", 0},
    {"header-only", "salary,spouse\n", "salary,spouse,tax\n", "", 0},
    {"header-only-without-line-break", "salary", "salary,tax\n", "", 0},
    {"full-width-digits-and-spaces", "salary,dependents\n\"　３００，０００ \",０\n",
     "salary,dependents,tax\n\"　３００，０００ \",０,13070\n", "", 0},
    {"spouse-words-in-any-case",
     "salary,spouse\n200000,Yes\n200000,NO\n200000,True\n200000,false\n",
     "salary,spouse,tax\n200000,Yes,4930\n200000,NO,7470\n200000,True,4930\n200000,false,7470\n",
     "", 0},
    {"blank-rows-keep-their-place", "salary,spouse\n300000,0\n\n,\n200000,0\n",
     "salary,spouse,tax\n300000,0,13070\n,\n,,\n200000,0,7470\n", "", 0},
    // 2147483647 - 107515850 - 31667 = 2039936130; x 0.37 - 228334 = 754548034.1
    {"largest-salary", "salary\n2147483647\n", "salary,tax\n2147483647,754548030\n", "", 0},
    {"each-bad-row-keeps-its-place-and-is-named",
     "name,salary,spouse,dependents\n"
     "\"two\nlines\",300000,yes,1\n"  // lines 2-3
     "text,3OOOOO,no,0\n"             // line 4
     "negative,-5,no,0\n"             // line 5
     "count,300000,no,-1\n"           // line 6
     "large,2147483648,no,0\n"        // line 7
     "word,300000,maybe,0\n"          // line 8
     "few,300000\n"                   // line 9
     "many,300000,no,0,extra\n"       // line 10
     "empty,,no,0\n"                  // line 11
     "fraction,300000.0,no,0\n"       // line 12
     "good,200000,no,0\n",            // line 13
     "name,salary,spouse,dependents,tax\n"
     "\"two\nlines\",300000,yes,1,8000\n"
     "text,3OOOOO,no,0,\n"
     "negative,-5,no,0,\n"
     "count,300000,no,-1,\n"
     "large,2147483648,no,0,\n"
     "word,300000,maybe,0,\n"
     "few,300000,\n"
     "many,300000,no,0,extra,\n"
     "empty,,no,0,\n"
     "fraction,300000.0,no,0,\n"
     "good,200000,no,0,7470\n",
     "bransoli-tax: line 4, column \"salary\": \"3OOOOO\" is not a whole number\n"
     "bransoli-tax: line 5, column \"salary\": \"-5\" is negative\n"
     "bransoli-tax: line 6, column \"dependents\": \"-1\" is negative\n"
     "bransoli-tax: line 7, column \"salary\": \"2147483648\" is too large (at most 2147483647)\n"
     "bransoli-tax: line 8, column \"spouse\": \"maybe\" is not a spouse word (あり/なし, 有/無, "
     "1/0, yes/no, true/false)\n"
     "bransoli-tax: line 9: 2 fields where the header has 4\n"
     "bransoli-tax: line 10: 5 fields where the header has 4\n"
     "bransoli-tax: line 11, column \"salary\": \"\" is empty\n"
     "bransoli-tax: line 12, column \"salary\": \"300000.0\" is not a whole number\n",
     1},
    {"bad-cp932-value-named-in-utf8", SJ_KYUUYO "," SJ_HAIGUUSHA "\r\n300000," SJ_UMU SJ_UMU "\r\n",
     SJ_KYUUYO "," SJ_HAIGUUSHA "," SJ_ZEIGAKU "\r\n300000," SJ_UMU SJ_UMU ",\r\n",
     "bransoli-tax: line 2, column \"配偶者\": \"有有\" is not a spouse word (あり/なし, 有/無, "
     "1/0, yes/no, true/false)\n",
     1},
    {"unclosed-quote-runs-to-the-end", "name,salary\n\"open,300000\nx,1\n",
     "name,salary,tax\n\"open,300000\nx,1\n,\n",
     "bransoli-tax: line 2: a quoted field is not closed before the end of the input\n", 1},
    {"value-with-line-break-shown-on-one-line", "salary\n\"30\n0\"\n", "salary,tax\n\"30\n0\",\n",
     "bransoli-tax: line 2, column \"salary\": \"30\\n0\" is not a whole number\n", 1},
    {"no-salary-column-writes-nothing", "name,spouse\nA,yes\n", "",
     "bransoli-tax: line 1: the header names no salary column (salary, 給与, or a header "
     "beginning 社会保険)\n",
     1},
    {"two-salary-columns-write-nothing", "給与,salary\n1,2\n", "",
     "bransoli-tax: line 1: two columns could be the salary: \"給与\" and \"salary\"\n", 1},
    {"empty-input", "", "", "bransoli-tax: the input is empty: it has no header line\n", 1},
    {"byte-order-mark-only", "\xEF\xBB\xBF", "",
     "bransoli-tax: the input is empty: it has no header line\n", 1},
};

class CsvTable : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTable, OutputBytesErrorsAndExitCode) {
  for (const std::size_t chunk : {std::size_t{1} << 20, std::size_t{1}}) {
    SCOPED_TRACE("bytes per read: " + std::to_string(chunk));
    FakeIo io;
    io.input = GetParam().input;
    io.chunk = chunk;
    const RunResult result = run({"--csv"}, io);
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CsvTable, ::testing::ValuesIn(kCsvCases), RowName{});

TEST(CsvFile, ReadsTheNamedFileAndStandardInputForADash) {
  FakeIo io;
  io.files["staff.csv"] = "salary\n300000\n";
  io.input = "salary\n200000\n";
  EXPECT_EQ(run({"--csv", "staff.csv"}, io).out, "salary,tax\n300000,13070\n");
  EXPECT_EQ(run({"--csv", "-"}, io).out, "salary,tax\n200000,7470\n");
  EXPECT_EQ(run({"--csv", "--", "-"}, io).out, "salary,tax\n200000,7470\n");
}

}  // namespace
}  // namespace taxcli::testing
