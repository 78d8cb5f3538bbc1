// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which columns of a list hold the salary, the spouse and the dependents, found by
// their headers whatever their order:
//   salary      "salary" or "給与", or a header beginning "社会保険"
//   spouse      "spouse", or a header beginning "配偶者"
//   dependents  "dependents", or a header beginning "扶養"
// The English names in any case; spaces around a header do not count.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace taxcli {

struct Columns {
  std::size_t salary = 0;
  std::optional<std::size_t> spouse;
  std::optional<std::size_t> dependents;
  bool japanese = false;  // the salary's header is Japanese: the tax column is 税額
};

struct ColumnsFound {
  std::optional<Columns> columns;
  std::string error;  // why there are none, for a message
};

// headers: the first record's values as UTF-8.
[[nodiscard]] ColumnsFound findColumns(const std::vector<std::string>& headers);

}  // namespace taxcli
