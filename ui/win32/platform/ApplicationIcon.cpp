// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationIcon.h"

#include "SystemLibrary.h"

// Loaded once for the process, not with LR_SHARED: the system's shared copy keeps
// the size it was first loaded at, so the small icon would be the large one.
HICON applicationIcon(bool small) {
  const auto load = [](int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
  };
  static const HICON large = load(SM_CXICON);
  static const HICON little = load(SM_CXSMICON);
  return small ? little : large;
}

namespace {

int iconSizeForDpi(bool small, int dpi) {
  // From Windows 10 1607 on.
  using GetSystemMetricsForDpiFn = int WINAPI(int, UINT);
  static const auto metricsForDpi =
      systemFunction<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
  const int metric = small ? SM_CXSMICON : SM_CXICON;
  return metricsForDpi ? metricsForDpi(metric, static_cast<UINT>(dpi)) : GetSystemMetrics(metric);
}

}  // namespace

bool applicationIconsFitDpi(int dpi) {
  return iconSizeForDpi(false, dpi) == GetSystemMetrics(SM_CXICON) &&
         iconSizeForDpi(true, dpi) == GetSystemMetrics(SM_CXSMICON);
}

HICON applicationIconForDpi(bool small, int dpi) {
  const int size = iconSizeForDpi(small, dpi);
  // Not shared: a shared icon keeps the size it was first loaded at.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
