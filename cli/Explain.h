// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working of one tax, stage by stage, for a clerk checking a payslip: the
// salary deduction, the personal deductions, the taxable amount, the tax before
// rounding exactly (in hundredths of a yen, which every stage is exact in) and the
// tax.

#include <cstdint>
#include <string>

namespace taxcli {

// For a salary of 0 or more and a count of dependents of 0 or more.
[[nodiscard]] std::string explainTax(std::int32_t salary, bool spouse, std::int32_t dependents);

}  // namespace taxcli
