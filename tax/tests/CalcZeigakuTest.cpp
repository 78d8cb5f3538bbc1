// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "CalcZeigaku.h"
#include "ZeigakuStages.h"

namespace {

constexpr std::int32_t kUntouched = -777;

struct TaxCase {
  const char* name;
  std::int32_t kyuuyo, haiguusha, fuyouCnt;
  std::int64_t salaryDeduction, personalDeduction, taxable;
  std::int32_t zeigaku;
};

// Inputs, the intermediate values of each stage and the tax, as the rule set's own
// worked table gives them; every stage of the code is checked against its column.
constexpr TaxCase kTaxCases[] = {
    {"zero-salary", 0, 0, 0, 54167, 31667, 0, 0},
    {"zero-salary-spouse-99-dependents", 0, 1, 99, 54167, 3198367, 0, 0},
    {"last-salary-with-no-taxable", 85834, 0, 0, 54167, 31667, 0, 0},
    {"band-value-4.96-rounds-down", 85896, 0, 0, 54167, 31667, 62, 0},
    {"band-value-5.04-rounds-up", 85897, 0, 0, 54167, 31667, 63, 10},
    {"salary-band1-upper-edge", 135416, 0, 0, 54167, 31667, 49582, 3970},
    {"salary-band2-lower-edge", 135417, 0, 0, 54167, 31667, 49583, 3970},
    {"salary-band2-upper-edge", 149999, 0, 0, 60000, 31667, 58332, 4670},
    {"salary-band3-lower-edge", 150000, 0, 0, 60000, 31667, 58333, 4670},
    {"salary-band3-upper-edge", 299999, 0, 0, 105000, 31667, 163332, 13070},
    {"salary-band4-lower-edge", 300000, 0, 0, 105000, 31667, 163333, 13070},
    {"salary-band4-upper-edge", 549999, 0, 0, 155000, 31667, 363332, 36130},
    {"salary-band5-lower-edge", 550000, 0, 0, 155000, 31667, 363333, 36130},
    {"salary-band5-upper-edge", 833333, 0, 0, 183334, 31667, 618332, 76930},
    {"salary-band6-lower-edge", 833334, 0, 0, 183334, 31667, 618333, 76930},
    {"tax-band1-upper-edge", 439584, 0, 0, 132917, 31667, 275000, 22000},
    {"tax-band2-lower-edge", 439585, 0, 0, 132917, 31667, 275001, 22000},
    {"salary-deduction-exact", 875440, 0, 0, 185439, 31667, 658334, 83330},
    {"salary-deduction-fraction-rounds-up", 875441, 0, 0, 185440, 31667, 658334, 83330},
    {"tax-band3-lower-edge", 875442, 0, 0, 185440, 31667, 658335, 83330},
    {"band-value-ending-in-5-rounds-up-band3", 875452, 0, 0, 185440, 31667, 658345, 83340},
    {"tax-band3-upper-edge", 971931, 0, 0, 190264, 31667, 750000, 101670},
    {"tax-band4-lower-edge", 971932, 0, 0, 190264, 31667, 750001, 101670},
    {"band-value-ending-in-5-rounds-up-band4", 971963, 0, 0, 190266, 31667, 750030, 101680},
    {"tax-band4-upper-edge", 1761405, 0, 0, 229738, 31667, 1500000, 326670},
    {"tax-band5-lower-edge", 1761406, 0, 0, 229738, 31667, 1500001, 326670},
    {"band-value-ending-in-5-rounds-up-band5", 1762142, 0, 0, 229775, 31667, 1500700, 326930},
    {"no-spouse-no-dependents", 200000, 0, 0, 75000, 31667, 93333, 7470},
    {"spouse", 200000, 1, 0, 75000, 63334, 61666, 4930},
    {"two-dependents", 200000, 0, 2, 75000, 95001, 29999, 2400},
    {"negative-taxable-becomes-zero", 200000, 1, 2, 75000, 126668, 0, 0},
    {"spouse-index-2-counts-as-none", 200000, 2, 0, 75000, 31667, 93333, 7470},
    {"minus-one-dependent", 150000, 0, -1, 60000, 0, 90000, 7200},
    {"minus-nine-dependents", 150000, 0, -9, 60000, -253336, 343336, 32930},
    {"typical-calculation", 300000, 1, 1, 105000, 95001, 99999, 8000},
    {"spouse-two-dependents", 400000, 1, 2, 125000, 126668, 148332, 11870},
    {"half-million", 500000, 0, 0, 145000, 31667, 323333, 29730},
    {"million-spouse-three-dependents", 1000000, 1, 3, 191667, 158335, 649998, 82000},
    {"largest-salary", 99999999, 0, 0, 5141667, 31667, 94826665, 34857530},
    {"largest-salary-spouse-99-dependents", 99999999, 1, 99, 5141667, 3198367, 91659965, 33685850},
    {"largest-tax", 99999999, 0, -9, 5141667, -253336, 95111668, 34962980},
};

TEST(CalcZeigaku, ComputesEachStageAndTheTax) {
  for (const TaxCase& c : kTaxCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zeigaku::salaryDeduction(c.kyuuyo), c.salaryDeduction);
    EXPECT_EQ(zeigaku::personalDeduction(c.haiguusha, c.fuyouCnt), c.personalDeduction);
    EXPECT_EQ(zeigaku::taxOnTaxable(c.taxable), c.zeigaku);

    std::int32_t zeigaku = kUntouched;
    EXPECT_EQ(CalcZeigaku(c.kyuuyo, c.haiguusha, c.fuyouCnt, zeigaku), 0);
    EXPECT_EQ(zeigaku, c.zeigaku);
  }
}

TEST(CalcZeigaku, NegativeSalaryFailsAndLeavesTheTaxUntouched) {
  constexpr std::int32_t kNegativeSalaries[] = {-1, -9999999,
                                                std::numeric_limits<std::int32_t>::min()};
  for (std::int32_t kyuuyo : kNegativeSalaries) {
    SCOPED_TRACE(kyuuyo);
    std::int32_t zeigaku = kUntouched;
    EXPECT_EQ(CalcZeigaku(kyuuyo, 1, 5, zeigaku), -1);
    EXPECT_EQ(zeigaku, kUntouched);
  }
}

TEST(CalcZeigaku, ExtremeInt32InputsStayDefinedAndNonNegative) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Extreme {
    const char* name;
    std::int32_t kyuuyo, haiguusha, fuyouCnt, zeigaku;
  };
  // Far below -9 dependents the tax leaves the int32 range and saturates.
  constexpr Extreme kExtremes[] = {
      {"largest-salary-most-dependents", kMax, kMax, kMax, 0},
      {"largest-salary-fewest-dependents", kMax, 1, kMin, 2147483640},
      {"zero-salary-fewest-dependents", 0, kMin, kMin, 2147483640},
      {"largest-salary-no-dependents", kMax, 0, 0, 754548030},
  };
  for (const Extreme& e : kExtremes) {
    SCOPED_TRACE(e.name);
    std::int32_t zeigaku = kUntouched;
    EXPECT_EQ(CalcZeigaku(e.kyuuyo, e.haiguusha, e.fuyouCnt, zeigaku), 0);
    EXPECT_EQ(zeigaku, e.zeigaku);
  }
}

}  // namespace
