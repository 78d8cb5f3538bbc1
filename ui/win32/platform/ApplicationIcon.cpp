// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationIcon.h"

#include "SystemLibrary.h"

HICON applicationIcon(bool small) {
  const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR | LR_SHARED));
}

HICON applicationIconForDpi(bool small, int dpi) {
  // From Windows 10 1607 on.
  using GetSystemMetricsForDpiFn = int WINAPI(int, UINT);
  static const auto metricsForDpi =
      systemFunction<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
  const int metric = small ? SM_CXSMICON : SM_CXICON;
  const int size =
      metricsForDpi ? metricsForDpi(metric, static_cast<UINT>(dpi)) : GetSystemMetrics(metric);
  // Not shared: a shared icon keeps the size it was first loaded at.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
