// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tax by the other permitted formulation: the tolerance formulas in double,
// band by band, tested from band 1 upward. The verifier holds the product
// (scaled integers) against it; it is not used by the program.

#include <cmath>
#include <cstdint>

namespace tolerance {

inline std::int64_t salaryDeduction(std::int32_t kyuuyo) {
  const double k = kyuuyo;
  if (kyuuyo <= 135416) return static_cast<std::int64_t>(std::floor(54167.99999));
  if (kyuuyo <= 149999) return static_cast<std::int64_t>(std::floor(k * 0.4 + 0.99999));
  if (kyuuyo <= 299999) return static_cast<std::int64_t>(std::floor(k * 0.3 + 15000 + 0.99999));
  if (kyuuyo <= 549999) return static_cast<std::int64_t>(std::floor(k * 0.2 + 45000 + 0.99999));
  if (kyuuyo <= 833333) return static_cast<std::int64_t>(std::floor(k * 0.1 + 100000 + 0.99999));
  return static_cast<std::int64_t>(std::floor(k * 0.05 + 141667 + 0.99999));
}

inline std::int64_t taxOnTaxable(std::int64_t taxable) {
  const double t = static_cast<double>(taxable);
  double bandValue;
  if (taxable <= 275000)
    bandValue = t * 0.08;
  else if (taxable <= 658334)
    bandValue = t * 0.16 - 22000;
  else if (taxable <= 750000)
    bandValue = t * 0.2 - 48334;
  else if (taxable <= 1500000)
    bandValue = t * 0.3 - 123334;
  else
    bandValue = t * 0.37 - 228334;
  return 10 * static_cast<std::int64_t>(std::floor(bandValue * 0.1 + 0.50001));
}

// Tax for a salary of 0 or more and a count of persons (earner + spouse + dependents).
inline std::int32_t tax(std::int32_t kyuuyo, std::int32_t persons) {
  std::int64_t taxable = kyuuyo - salaryDeduction(kyuuyo) - std::int64_t{31667} * persons;
  if (taxable < 0) taxable = 0;
  return static_cast<std::int32_t>(taxOnTaxable(taxable));
}

}  // namespace tolerance
