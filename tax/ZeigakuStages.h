// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three stages of the withholding tax ("平成11年4月以降対応"), in scaled integers.
//
// Every rate has at most two decimal places, so each stage is exact in hundredths:
// the salary deduction is ceil((salary × rate% + addend × 100) / 100) and the tax is
// the band value rounded to 10 yen with 5 yen rounding up. Intermediates are 64-bit,
// so no int32 input can overflow them (the product taxable × 37 alone passes 2^31
// once the taxable amount passes 58040098).
//
// Bands are picked by counting the edges at or below the amount instead of by
// an if-chain: the salary mix of a payroll run gives the branch predictor nothing.

#include <array>
#include <cstdint>

namespace zeigaku {

inline constexpr std::int64_t kPersonalDeductionUnit = 31667;

struct SalaryBand {
  std::int64_t from;     // lowest salary of the band, inclusive
  std::int64_t ratePct;  // rate in hundredths
  std::int64_t addend;   // yen
};

// Band 1 is the fixed 54167: rate 0 with the fixed amount as its addend.
inline constexpr std::array<SalaryBand, 6> kSalaryBands{{
    {0, 0, 54167},
    {135417, 40, 0},
    {150000, 30, 15000},
    {300000, 20, 45000},
    {550000, 10, 100000},
    {833334, 5, 141667},
}};

struct TaxBand {
  std::int64_t from;        // lowest taxable amount of the band, inclusive
  std::int64_t ratePct;     // rate in hundredths
  std::int64_t subtrahend;  // yen
};

inline constexpr std::array<TaxBand, 5> kTaxBands{{
    {0, 8, 0},
    {275001, 16, 22000},
    {658335, 20, 48334},
    {750001, 30, 123334},
    {1500001, 37, 228334},
}};

template <typename Band, std::size_t N>
constexpr std::size_t bandIndex(const std::array<Band, N>& bands, std::int64_t amount) {
  std::size_t index = 0;
  for (std::size_t i = 1; i < N; ++i) index += static_cast<std::size_t>(amount >= bands[i].from);
  return index;
}

// Salary deduction for a salary of 0 or more, rounded up to whole yen.
constexpr std::int64_t salaryDeduction(std::int64_t salary) {
  const SalaryBand& band = kSalaryBands[bandIndex(kSalaryBands, salary)];
  // Never negative, so an unsigned division says the same thing more cheaply.
  return static_cast<std::int64_t>(
      static_cast<std::uint64_t>(salary * band.ratePct + band.addend * 100 + 99) / 100);
}

// 31667 yen for the earner, for a spouse (index exactly 1) and for each dependent;
// a negative count of dependents lowers it, as entered.
constexpr std::int64_t personalDeduction(std::int32_t haiguusha, std::int32_t fuyouCnt) {
  const std::int64_t persons = 1 + (haiguusha == 1 ? 1 : 0) + std::int64_t{fuyouCnt};
  return kPersonalDeductionUnit * persons;
}

// Tax on a taxable amount of 0 or more: the band value to a multiple of 10 yen,
// a remainder of 5 yen or more rounding up.
constexpr std::int64_t taxOnTaxable(std::int64_t taxable) {
  const TaxBand& band = kTaxBands[bandIndex(kTaxBands, taxable)];
  const std::int64_t bandValueHundredths = taxable * band.ratePct - band.subtrahend * 100;
  return 10 *
         static_cast<std::int64_t>(static_cast<std::uint64_t>(bandValueHundredths + 500) / 1000);
}

}  // namespace zeigaku
