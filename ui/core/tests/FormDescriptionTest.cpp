// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "FormDescription.h"

namespace {

TEST(FormDescription, AControlIsBuiltOnlyAsTheKindDescribed) {
  EXPECT_EQ(form::control(form::kForm1, "Edit_Kyuuyo", form::Kind::Edit).maxBytes, 8);
  EXPECT_THROW((void)form::control(form::kForm1, "Edit_Kyuuyo", form::Kind::Label),
               std::logic_error);
  EXPECT_THROW((void)form::control(form::kForm1, "Label4", form::Kind::Edit), std::logic_error);
  EXPECT_THROW((void)form::control(form::kForm1, "Edit_Nothing", form::Kind::Edit),
               std::out_of_range);
}

TEST(FormDescription, ADescriptionThatDoesNotHoldTogetherIsCaught) {
  using form::Kind;
  static constexpr std::array<std::string_view, 2> kTabs{"Edit1", "Button1"};
  static constexpr std::array<std::string_view, 1> kLabelAsStop{"Label1"};
  static constexpr std::array<form::Control, 3> kGood{{
      {.name = "Label1", .kind = Kind::Label},
      {.name = "Edit1", .kind = Kind::Edit, .labelledBy = "Label1", .describedBy = "Label1"},
      {.name = "Button1", .kind = Kind::Button},
  }};
  static constexpr std::array<form::Control, 3> kUnitIsAnEdit{{
      {.name = "Label1", .kind = Kind::Label},
      {.name = "Edit1", .kind = Kind::Edit, .describedBy = "Button1"},
      {.name = "Button1", .kind = Kind::Button},
  }};
  static constexpr std::array<form::Control, 3> kTwice{{
      {.name = "Label1", .kind = Kind::Label},
      {.name = "Edit1", .kind = Kind::Edit},
      {.name = "Edit1", .kind = Kind::Button},
  }};
  EXPECT_TRUE(form::consistent({.controls = kGood, .tabOrder = kTabs}));
  EXPECT_FALSE(form::consistent({.controls = kUnitIsAnEdit, .tabOrder = kTabs}));
  EXPECT_FALSE(form::consistent({.controls = kTwice, .tabOrder = kTabs}));
  EXPECT_FALSE(form::consistent({.controls = kGood, .tabOrder = kLabelAsStop}));
  EXPECT_FALSE(form::consistent({.controls = kGood, .tabOrder = {}}));  // stops missing
}

}  // namespace
