// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditBox.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cstdlib>

#include "Cp932.h"
#include "HandlerGuard.h"
#include "InputRules.h"
#include "WideText.h"

namespace {

ShiftState heldModifiers() {
  unsigned state = ssNone;
  if (GetKeyState(VK_SHIFT) < 0) state |= ssShift;
  if (GetKeyState(VK_MENU) < 0) state |= ssAlt;
  if (GetKeyState(VK_CONTROL) < 0) state |= ssCtrl;
  return static_cast<ShiftState>(state);
}

// Windows gives the third-level key (AltGr) as Ctrl+Alt; the key rule takes it so.
input::Modifiers ruleModifiers(ShiftState held) {
  return {.shift = (held & ssShift) != 0, .ctrl = (held & ssCtrl) != 0, .alt = (held & ssAlt) != 0};
}

// The scan code of a key message, with the extended-key flag.
unsigned scanCode(LPARAM lParam) { return static_cast<unsigned>(lParam >> 16) & 0x1FFu; }
bool autoRepeat(LPARAM lParam) { return (lParam & (LPARAM{1} << 30)) != 0; }

// Code points before a UTF-16 offset of text.
std::size_t codePointsBefore(std::wstring_view text, std::size_t units) {
  return widetext::toU32(text.substr(0, std::min(units, text.size()))).size();
}

}  // namespace

EditBox::EditBox(HWND parent, int id, const form::Control& described)
    : Control(parent, id, described, WC_EDITW,
              WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (described.readOnly ? ES_READONLY : 0),
              WS_EX_CLIENTEDGE, widetext::fromUtf8(described.text)),
      maxBytes_(described.maxBytes),
      readOnly_(described.readOnly) {
  subclass(handle());
}

LRESULT EditBox::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return keyDown(window, message, wParam, lParam);
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_IME_CHAR:
      return typed(window, message, wParam, lParam);
    // The EDIT control composes in place, and deletes the selection as composing
    // starts: a commit the box then refuses entirely puts the selection back.
    case WM_IME_STARTCOMPOSITION:
      beforeComposition_ = selection(window);
      break;
    case WM_IME_COMPOSITION:
      if (lParam & GCS_RESULTSTR) {
        if (const std::optional<bool> taken = commitInputMethodResult(window)) {
          // The result is in; let the input method show what it composes next.
          const LPARAM rest = lParam & ~(GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE |
                                         GCS_RESULTREADCLAUSE);
          const LRESULT result = rest ? DefSubclassProc(window, message, wParam, rest) : 0;
          if (!*taken) restoreSelection(window, beforeComposition_);
          beforeComposition_ = {};
          return result;
        }
      }
      break;
    case WM_PASTE:
      pasteClipboard();
      return 0;
    case WM_LBUTTONDOWN: {
      clicking_ = true;
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      clicking_ = false;
      return result;
    }
    case WM_SETFOCUS: {
      // Windows does not say why the focus came: a click is the one cause seen here;
      // Tab, activation and the program alike are the keyboard's kind. The context
      // menu takes no focus, so closing it brings none.
      const input::FocusCause cause =
          clicking_ ? input::FocusCause::MouseClick : input::FocusCause::Keyboard;
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      if (input::selectsAllOnFocus(cause)) SendMessageW(window, EM_SETSEL, 0, -1);
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// The key rule decides from the key-down message what it can without the character
// Windows makes of the key later: Enter's 13 (Windows makes Ctrl+Enter 10, and
// Ctrl+Alt+Enter nothing), Backspace's 8, Escape's 27, Ctrl+letter's control character.
// Those are raised here, and the character message of the same key is then not raised
// again.
LRESULT EditBox::keyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ShiftState held = heldModifiers();
  const input::KeyOutcome outcome = input::keyPress({.key = static_cast<std::uint16_t>(wParam),
                                                     .held = ruleModifiers(held),
                                                     .typed = {},
                                                     .autoRepeat = autoRepeat(lParam)});
  raisedAtKeyDown_.reset();
  if (onKeyDown) {
    WORD key = outcome.keyDown;
    if (!runGuarded([&] { onKeyDown(this, key, held); })) return 0;
  }
  if (!outcome.characters.empty()) {
    raisedAtKeyDown_ = scanCode(lParam);
    if (!raiseCharacters(outcome.characters)) return 0;
  }
  if (!outcome.boxEdits) {
    // Enter, a menu key or a chord: not the box's. Alt's keys go on to the window's
    // own handling (Alt+F4, the window menu), past the EDIT's (its Alt+Backspace undo).
    return message == WM_SYSKEYDOWN ? DefWindowProcW(window, message, wParam, lParam) : 0;
  }
  // The EDIT control may paste Shift+Insert itself, past WM_PASTE (Wine's does; no
  // Wine bug: nothing says it must send one): the clipboard goes in through the same
  // cut as every other paste.
  if (wParam == VK_INSERT && (held & ssShift)) {
    pasteClipboard();
    return 0;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT EditBox::typed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto unit = static_cast<wchar_t>(wParam);
  if (unit >= 0xD800 && unit <= 0xDBFF) {  // the rest of the character follows
    highSurrogate_ = unit;
    return 0;
  }
  std::wstring units;
  if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_) units += highSurrogate_;
  units += unit;
  highSurrogate_ = 0;
  const std::u32string character = widetext::toU32(units);

  if (message == WM_IME_CHAR) {
    if (!raiseCharacters(character)) return 0;
    insert(input::Way::Committed, character);
    return 0;
  }
  // The key that made the character, from its scan code; 0 for a character another
  // program sent.
  const unsigned scan = scanCode(lParam);
  const auto key =
      static_cast<std::uint16_t>(scan ? MapVirtualKeyW(scan & 0xFF, MAPVK_VSC_TO_VK) : 0);
  const input::KeyOutcome outcome = input::keyPress({.key = key,
                                                     .held = ruleModifiers(heldModifiers()),
                                                     .typed = character,
                                                     .autoRepeat = autoRepeat(lParam)});
  const bool raised = raisedAtKeyDown_ == scan;
  raisedAtKeyDown_.reset();
  if (!raised && !raiseCharacters(outcome.characters)) return 0;
  if (outcome.inserts) {
    insert(input::Way::Typed, outcome.characters);
    return 0;
  }
  // Alt's characters go on to the window's menu key (Alt+Space: the window menu).
  if (message == WM_SYSCHAR) return DefWindowProcW(window, message, wParam, lParam);
  const char32_t c = character.front();
  if (!outcome.boxEdits || c >= 0x20) return 0;  // nothing the box types or edits with
  if (c == U'\r' || c == U'\n') return 0;        // a single-line box takes no line break
  // Backspace and the editing shortcuts (Ctrl+A, C, V, X, Z) arrive as control
  // characters; the box handles them, a paste coming back as WM_PASTE.
  if (c == 0x16) {  // Ctrl+V: the EDIT skips WM_PASTE in a read-only box
    pasteClipboard();
    return 0;
  }
  if (c == 0x01) {  // Ctrl+A selects all, which not every EDIT does itself
    SendMessageW(window, EM_SETSEL, 0, -1);
    return 0;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

bool EditBox::raiseCharacters(std::u32string_view characters) {
  if (!onKeyPress) return true;
  const std::string bytes = cp932::encode(characters);
  return runGuarded([&] {
    for (char byte : bytes) {
      char key = byte;
      onKeyPress(this, key);
    }
  });
}

bool EditBox::insert(input::Way way, std::u32string_view inserted) {
  const std::wstring wide = widetext::windowText(handle());
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::u32string text = widetext::toU32(wide);
  const input::Admission admission =
      input::admit(way,
                   {.text = text,
                    .from = codePointsBefore(wide, start),
                    .to = codePointsBefore(wide, end),
                    .maxBytes = static_cast<std::size_t>(std::max(maxBytes_, 0)),
                    .readOnly = readOnly_},
                   inserted);
  if (admission.alert && alert) alert();
  if (admission.taken.empty()) return false;
  const std::wstring replacement = widetext::fromU32(admission.taken);
  SendMessageW(handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
  return true;
}

Control::ValueWrite EditBox::writeAccessibleValue(std::wstring_view value) {
  if (readOnly_) return ValueWrite::Refused;
  const Selection before = selection(handle());
  SendMessageW(handle(), EM_SETSEL, 0, -1);
  const std::u32string text = widetext::toU32(value);
  if (text.empty()) {
    SendMessageW(handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
    return ValueWrite::Taken;
  }
  if (insert(input::Way::AssistiveTechnology, text)) return ValueWrite::Taken;
  SendMessageW(handle(), EM_SETSEL, before.caretAtStart ? before.end : before.start,
               before.caretAtStart ? before.start : before.end);
  return ValueWrite::Refused;
}

void EditBox::pasteClipboard() {
  // Another program holding the clipboard open refuses the whole paste.
  if (!OpenClipboard(handle())) {
    if (alert) alert();
    return;
  }
  std::wstring pasted;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      pasted = widetext::fromBlock(text, GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  insert(input::Way::Pasted, widetext::toU32(pasted));
}

EditBox::Selection EditBox::selection(HWND window) {
  Selection now{widetext::windowText(window)};
  SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&now.start),
               reinterpret_cast<LPARAM>(&now.end));
  // EM_GETSEL gives the ends in order; the caret is where the system caret stands.
  POINT caret{};
  if (now.start != now.end && GetFocus() == window && GetCaretPos(&caret)) {
    const auto at = static_cast<short>(LOWORD(SendMessageW(window, EM_POSFROMCHAR, now.start, 0)));
    now.caretAtStart = std::abs(at - caret.x) <= 1;
  }
  return now;
}

// Only when the box holds the text as it was less the selected part, so nothing
// typed since is undone.
void EditBox::restoreSelection(HWND window, const Selection& before) {
  if (before.start >= before.end || before.end > before.text.size()) return;
  std::wstring without = before.text;
  without.erase(before.start, before.end - before.start);
  if (widetext::windowText(window) != without) return;
  const std::wstring removed = before.text.substr(before.start, before.end - before.start);
  SendMessageW(window, EM_SETSEL, before.start, before.start);
  SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(removed.c_str()));
  // The first end is the anchor, the second the caret.
  if (before.caretAtStart) {
    SendMessageW(window, EM_SETSEL, before.end, before.start);
  } else {
    SendMessageW(window, EM_SETSEL, before.start, before.end);
  }
}

std::optional<bool> EditBox::commitInputMethodResult(HWND window) {
  HIMC context = ImmGetContext(window);
  if (!context) return std::nullopt;
  const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
  std::wstring result(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
  if (!result.empty()) {
    ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(),
                             static_cast<DWORD>(result.size() * sizeof(wchar_t)));
  }
  ImmReleaseContext(window, context);
  const std::u32string committed = widetext::toU32(result);
  if (committed.empty()) return true;
  return raiseCharacters(committed) && insert(input::Way::Committed, committed);
}
