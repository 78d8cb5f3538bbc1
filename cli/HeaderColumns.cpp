// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeaderColumns.h"

#include <string_view>

#include "CellValues.h"

namespace taxcli {
namespace {

enum class Role { None, Salary, Spouse, Dependents };

std::string normalized(std::string_view header) {
  std::string text = narrowed(header);
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

Role roleOf(std::string_view header) {
  if (header == "salary" || header == "給与" || header.starts_with("社会保険")) return Role::Salary;
  if (header == "spouse" || header.starts_with("配偶者")) return Role::Spouse;
  if (header == "dependents" || header.starts_with("扶養")) return Role::Dependents;
  return Role::None;
}

std::string_view nameOf(Role role) {
  switch (role) {
    case Role::Salary:
      return "salary";
    case Role::Spouse:
      return "spouse";
    case Role::Dependents:
      return "dependents";
    case Role::None:
      break;
  }
  return "";
}

}  // namespace

ColumnsFound findColumns(const std::vector<std::string>& headers) {
  std::optional<std::size_t> found[4];
  for (std::size_t i = 0; i < headers.size(); ++i) {
    const Role role = roleOf(normalized(headers[i]));
    if (role == Role::None) continue;
    auto& slot = found[static_cast<int>(role)];
    if (slot) {
      return {std::nullopt, "two columns could be the " + std::string(nameOf(role)) + ": \"" +
                                headers[*slot] + "\" and \"" + headers[i] + "\""};
    }
    slot = i;
  }
  const auto& salary = found[static_cast<int>(Role::Salary)];
  if (!salary) {
    return {std::nullopt,
            "the header names no salary column (salary, 給与, or a header beginning 社会保険)"};
  }
  Columns columns;
  columns.salary = *salary;
  columns.spouse = found[static_cast<int>(Role::Spouse)];
  columns.dependents = found[static_cast<int>(Role::Dependents)];
  const std::string salaryHeader = normalized(headers[*salary]);
  columns.japanese = salaryHeader != "salary";
  return {columns, {}};
}

}  // namespace taxcli
