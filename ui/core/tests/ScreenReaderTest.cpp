// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScreenReader.h"

namespace {

const form::Control& named(std::string_view name) { return form::control(form::kForm1, name); }

TEST(ScreenReader, NamesAndDescribesWhatTheLabelsBesideTheControlsSay) {
  struct Case {
    std::string_view control, name, description;
  };
  const Case cases[] = {
      {"Edit_Zeigaku", "税額", ""},
      {"Edit_Kyuuyo", "社会保険など控除後の給与", "円"},
      {"Edit_FuyouCnt", "扶養家族の数", "人"},
      {"RadioGroup1", "配偶者有無", ""},
      {"Button2", "", "税額を算出します。"},
      {"Label4", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(screenreader::name(form::kForm1, named(c.control)), c.name);
    EXPECT_EQ(screenreader::description(form::kForm1, named(c.control)), c.description);
  }
}

TEST(ScreenReader, SpeaksAResultAsTheResultBoxsNameAndItsText) {
  EXPECT_EQ(screenreader::resultWords(form::kForm1, "13070"), "税額 13070");
  EXPECT_EQ(screenreader::resultWords(form::kForm1, "0"), "税額 0");
}

}  // namespace
