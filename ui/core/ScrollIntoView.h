// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a scrolled form's view starts so that a control that has just taken the focus
// is in view, along one axis: unmoved if the control is in view already, else moved
// as little as shows it whole, else (a control larger than the view) showing its
// start. Positions are in the form's own pixels; the result is kept within
// [0, maximumStart].

#include <algorithm>

constexpr int viewStartShowing(int viewStart, int viewLength, int maximumStart, int controlStart,
                               int controlLength) {
  int start = viewStart;
  if (controlStart + controlLength > start + viewLength) {
    start = controlStart + controlLength - viewLength;
  }
  if (controlStart < start) start = controlStart;
  return std::clamp(start, 0, std::max(maximumStart, 0));
}
