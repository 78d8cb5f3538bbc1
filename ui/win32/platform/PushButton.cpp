// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PushButton.h"

#include <commctrl.h>

#include "InputRules.h"
#include "WideText.h"

PushButton::PushButton(HWND parent, int id, const form::Control& described)
    : Control(parent, id, described, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0,
              widetext::fromUtf8(described.text)),
      hint_(widetext::fromUtf8(described.hint)) {
  subclass(handle());
  if (hint_.empty()) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent;
  tool.uId = reinterpret_cast<UINT_PTR>(handle());
  tool.lpszText = hint_.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The hint in the window's font: the system's tooltip font need not have Japanese
// glyphs (Wine's has none outside a Japanese locale).
void PushButton::setFont(HFONT font) {
  Control::setFont(font);
  if (tooltip_) SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void PushButton::command(HWND from, WORD code) {
  if (from == handle() && code == BN_CLICKED && onClick) onClick();
}

LRESULT PushButton::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Enter clicks on its press. Space is the button's own, which clicks on release.
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    const input::Modifiers held{.shift = GetKeyState(VK_SHIFT) < 0,
                                .ctrl = GetKeyState(VK_CONTROL) < 0,
                                .alt = GetKeyState(VK_MENU) < 0};
    // Bit 30: the key was already down, so this is the keyboard's auto-repeat.
    const bool autoRepeat = (lParam & (LPARAM{1} << 30)) != 0;
    if (input::clicksButton(input::ButtonKey::Enter, held, autoRepeat)) {
      SendMessageW(window, BM_CLICK, 0, 0);
      return 0;
    }
    if (!held.shift && !held.ctrl && !held.alt) return 0;  // a held Enter: no beep
  }
  return DefSubclassProc(window, message, wParam, lParam);
}
