// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The withholding tax on a monthly salary, rule set "平成11年4月以降対応".
//
// kyuuyo     salary in yen left after social insurance and similar deductions
// haiguusha  index of the spouse option; exactly 1 ("あり") counts a spouse
// fuyouCnt   number of dependents, taken as it is, negative values included
// zeigaku    receives the tax in yen
//
// Returns 0 with the tax written, or -1 for a negative salary, in which case
// zeigaku is left as it was: callers set it to 0 beforehand.
//
// Defined for every int32 input. A tax beyond the int32 range (only reachable with
// dependent counts far outside what the window accepts) saturates at 2147483640,
// the largest multiple of 10 yen that fits.

#include <cstdint>

std::int32_t CalcZeigaku(std::int32_t kyuuyo, std::int32_t haiguusha, std::int32_t fuyouCnt,
                         std::int32_t& zeigaku);
