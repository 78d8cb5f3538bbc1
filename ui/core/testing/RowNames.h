// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of cases as a value-parameterised GoogleTest, one test per row named after
// it, so that one row runs alone: the row "altgr-letter" becomes the test
// "…/altgr_letter" (GoogleTest takes letters, digits and underscores only), which
// `--gtest_filter='*/altgr_letter'` and `ctest -R altgr.letter` select on either
// edition.

#include <gtest/gtest.h>

#include <string>

namespace rownames {

struct ByRowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    std::string name(info.param.name);
    for (char& c : name) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (!plain) c = '_';
    }
    return name;
  }
};

}  // namespace rownames
