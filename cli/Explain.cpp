// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explain.h"

#include <algorithm>
#include <string_view>

#include "CalcZeigaku.h"
#include "ZeigakuStages.h"

namespace taxcli {
namespace {

// An amount in hundredths of a yen, with as many decimals as it has (at most two).
std::string hundredths(std::int64_t amount) {
  const bool negative = amount < 0;
  const std::int64_t magnitude = negative ? -amount : amount;
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 100);
  const std::int64_t fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string rate(std::int64_t percent) { return hundredths(percent); }

std::string line(std::string_view label, const std::string& amount, const std::string& working) {
  std::string text(label);
  text.resize(std::max<std::size_t>(text.size() + 1, 22), ' ');
  std::string padded = amount;
  if (padded.size() < 12) padded.insert(0, 12 - padded.size(), ' ');
  text += padded;
  if (!working.empty()) text += "   " + working;
  return text + "\n";
}

}  // namespace

std::string explainTax(std::int32_t salary, bool spouse, std::int32_t dependents) {
  using namespace zeigaku;
  const std::int64_t kyuuyo = salary;
  const SalaryBand& salaryBand = kSalaryBands[bandIndex(kSalaryBands, kyuuyo)];
  const std::int64_t deduction = salaryDeduction(kyuuyo);
  const std::int32_t haiguusha = spouse ? 1 : 0;
  const std::int64_t personal = personalDeduction(haiguusha, dependents);
  const std::int64_t beforeFloor = kyuuyo - deduction - personal;
  const std::int64_t taxable = std::max<std::int64_t>(0, beforeFloor);
  const TaxBand& taxBand = kTaxBands[bandIndex(kTaxBands, taxable)];
  const std::int64_t bandValue = taxable * taxBand.ratePct - taxBand.subtrahend * 100;
  std::int32_t zeigaku = 0;
  CalcZeigaku(salary, haiguusha, dependents, zeigaku);

  std::string text = line("salary", std::to_string(kyuuyo), "");
  if (salaryBand.ratePct == 0) {
    text += line("salary deduction", std::to_string(deduction),
                 "fixed for a salary up to " + std::to_string(kSalaryBands[1].from - 1));
  } else {
    const std::int64_t exact = kyuuyo * salaryBand.ratePct + salaryBand.addend * 100;
    std::string working = std::to_string(kyuuyo) + " x " + rate(salaryBand.ratePct);
    if (salaryBand.addend != 0) working += " + " + std::to_string(salaryBand.addend);
    if (exact % 100 != 0) working += " = " + hundredths(exact) + ", rounded up to the yen";
    text += line("salary deduction", std::to_string(deduction), working);
  }
  const std::int64_t persons = 1 + haiguusha + std::int64_t{dependents};
  std::string who = "earner";
  if (spouse) who += ", spouse";
  if (dependents > 0) {
    who += ", " + std::to_string(dependents) + (dependents == 1 ? " dependent" : " dependents");
  }
  text += line(
      "personal deductions", std::to_string(personal),
      std::to_string(kPersonalDeductionUnit) + " x " + std::to_string(persons) + " (" + who + ")");
  std::string difference =
      std::to_string(kyuuyo) + " - " + std::to_string(deduction) + " - " + std::to_string(personal);
  if (beforeFloor < 0) difference += " = " + std::to_string(beforeFloor) + ", below 0";
  text += line("taxable amount", std::to_string(taxable), difference);
  std::string working = std::to_string(taxable) + " x " + rate(taxBand.ratePct);
  if (taxBand.subtrahend != 0) working += " - " + std::to_string(taxBand.subtrahend);
  text += line("tax before rounding", hundredths(bandValue), working);
  text += line("tax", std::to_string(zeigaku),
               "to a multiple of 10 yen, a remainder of 5 yen or more rounding up");
  return text;
}

}  // namespace taxcli
