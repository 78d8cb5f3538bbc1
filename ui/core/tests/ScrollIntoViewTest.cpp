// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a scrolled form's view starts once a control has taken the focus.

#include <gtest/gtest.h>

#include "ScrollIntoView.h"

namespace {

struct Case {
  const char* name;
  int viewStart, viewLength, maximumStart, controlStart, controlLength;
  int expected;
};

const Case cases[] = {
    {"in view: unmoved", 40, 100, 200, 60, 20, 40},
    {"filling the view exactly: unmoved", 40, 100, 200, 40, 100, 40},
    {"below: its end at the view's end", 0, 100, 200, 184, 20, 104},
    {"above: its start at the view's start", 120, 100, 200, 56, 20, 56},
    {"partly above", 60, 100, 200, 50, 20, 50},
    {"partly below", 60, 100, 200, 150, 20, 70},
    {"larger than the view: its start", 0, 100, 200, 30, 150, 30},
    {"larger than the view, already at its start: unmoved", 30, 100, 200, 30, 150, 30},
    {"past what the scroll bar reaches: its end", 0, 100, 50, 180, 20, 50},
    {"no scrolling possible", 0, 100, 0, 180, 20, 0},
};

TEST(ScrollIntoView, ViewStartShowingTheFocusedControl) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewStartShowing(c.viewStart, c.viewLength, c.maximumStart, c.controlStart,
                               c.controlLength),
              c.expected);
  }
}

}  // namespace
