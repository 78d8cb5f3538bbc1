// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the form's controls stand: their designed bounds scaled to the window's DPI
// and shifted by the scroll offset. The window shows scroll bars when its client area
// is smaller than the controls' extent, and a control that takes the focus is
// scrolled into view.

#include <windows.h>

#include "FormDescription.h"

// The window's DPI: GetDpiForWindow exists from Windows 10 1607 on; before that, the
// system DPI.
[[nodiscard]] int windowDpi(HWND window);

class ScrollLayout {
 public:
  // extent: the controls' extent at 96 dpi.
  ScrollLayout(HWND window, form::Bounds extent);

  [[nodiscard]] int dpi() const { return dpi_; }
  [[nodiscard]] POINT offset() const { return offset_; }
  void setDpi(int dpi) {
    dpi_ = dpi;
    real_ = {};  // measured again at the new size
  }
  // The controls' real extent in the window's pixels. Labels size themselves to the
  // real font, which can be wider than designed (a fallback face): the scroll range
  // then covers them too. True when it changed.
  bool setRealExtent(SIZE pixels) {
    const bool changed = pixels.cx != real_.cx || pixels.cy != real_.cy;
    real_ = pixels;
    return changed;
  }

  // After the client area or the DPI changed: the bars' ranges and pages, and the
  // offset kept within them.
  void fitScrollBars();
  // A WM_HSCROLL or WM_VSCROLL request; true when the offset changed.
  bool scroll(int bar, WORD request);
  // Moves the offset so that bounds (client coordinates) are in view, by the rule
  // both editions follow (ScrollIntoView.h); true when the offset changed.
  bool bringIntoView(const RECT& bounds);

 private:
  // Sets one bar's position, kept within its range; true when it changed.
  bool moveTo(int bar, int position);

  HWND window_;
  form::Bounds extent_;
  SIZE real_{0, 0};
  int dpi_ = 96;
  POINT offset_{0, 0};
  bool fitting_ = false;
};
