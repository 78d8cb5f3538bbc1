// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationIcon.h"

#include "SystemLibrary.h"

namespace {

// Not shared: the system's shared copy keeps the size it was first loaded at, so a
// small icon asked for after the large one would be the large one.
HICON loadMainIcon(int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

int iconSizeForDpi(bool small, int dpi) {
  // From Windows 10 1607 on.
  using GetSystemMetricsForDpiFn = int WINAPI(int, UINT);
  static const auto metricsForDpi =
      systemFunction<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
  const int metric = small ? SM_CXSMICON : SM_CXICON;
  return metricsForDpi ? metricsForDpi(metric, static_cast<UINT>(dpi)) : GetSystemMetrics(metric);
}

}  // namespace

HICON applicationIcon(bool small) {
  static const HICON large = loadMainIcon(GetSystemMetrics(SM_CXICON));
  static const HICON little = loadMainIcon(GetSystemMetrics(SM_CXSMICON));
  return small ? little : large;
}

bool applicationIconsFitDpi(int dpi) {
  return iconSizeForDpi(false, dpi) == GetSystemMetrics(SM_CXICON) &&
         iconSizeForDpi(true, dpi) == GetSystemMetrics(SM_CXSMICON);
}

HICON applicationIconForDpi(bool small, int dpi) {
  return loadMainIcon(iconSizeForDpi(small, dpi));
}
