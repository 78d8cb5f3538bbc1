// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalcZeigaku.h"

#include <algorithm>
#include <limits>

#include "ZeigakuStages.h"

std::int32_t CalcZeigaku(std::int32_t kyuuyo, std::int32_t haiguusha, std::int32_t fuyouCnt,
                         std::int32_t& zeigaku) {
  if (kyuuyo < 0) return -1;

  using namespace zeigaku;
  const std::int64_t taxable = std::max<std::int64_t>(
      0, kyuuyo - salaryDeduction(kyuuyo) - personalDeduction(haiguusha, fuyouCnt));

  constexpr std::int64_t kLargestTax = std::numeric_limits<std::int32_t>::max() / 10 * 10;
  zeigaku = static_cast<std::int32_t>(std::min(taxOnTaxable(taxable), kLargestTax));
  return 0;
}
