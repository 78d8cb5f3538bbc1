// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "InputRules.h"

namespace {

using input::Way;

TEST(InputRules, OnlyAClickOrAClosingPopupKeepsTheCaretOnFocus) {
  using input::FocusCause;
  struct Case {
    const char* name;
    FocusCause cause;
    bool selectsAll;
  };
  const Case cases[] = {
      {"tab-or-access-key", FocusCause::Keyboard, true},
      {"window-activated", FocusCause::Activation, true},
      {"program-moved-it", FocusCause::Program, true},
      {"click-places-the-caret", FocusCause::MouseClick, false},
      {"context-menu-closed", FocusCause::PopupClosed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(input::selectsAllOnFocus(c.cause), c.selectsAll);
  }
}

TEST(InputRules, AnInsertionIsCutToWhatTheBoxTakes) {
  struct Case {
    const char* name;
    input::Target box;
    std::u32string_view inserted;
    std::u32string_view taken;
    bool refused;
    bool alert;
  };
  const Case cases[] = {
      {"fits-at-the-caret", {U"1234", 2, 2, 8}, U"9", U"9", false, false},
      {"cut-to-the-room", {U"1234567", 0, 0, 8}, U"xy", U"x", false, false},
      {"over-a-selection", {U"12345678", 2, 4, 8}, U"xyz", U"xy", false, false},
      {"double-byte-into-one-byte", {U"1234567", 0, 0, 8}, U"あ", U"", true, true},
      {"full-box", {U"12", 1, 1, 2}, U"3", U"", true, true},
      {"refused-character-first", {U"1", 1, 1, 8}, U"\t1", U"", true, true},
      {"read-only-takes-nothing", {U"13070", 0, 5, 0, true}, U"1", U"", true, true},
      {"no-limit-still-stops-at-a-control", {U"", 0, 0, 0}, U"12\n3", U"12", false, false},
      {"empty-insertion-neither-taken-nor-refused", {U"12", 1, 1, 8}, U"", U"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const input::Admission a = input::admit(Way::Pasted, c.box, c.inserted);
    EXPECT_EQ(a.taken, c.taken);
    EXPECT_EQ(a.refused, c.refused);
    EXPECT_EQ(a.alert, c.alert);
  }
}

// Every way in is cut alike; a refusal sounds for the user's own input only, not for
// a write by assistive technology, which is answered through the interface.
TEST(InputRules, EveryWayInIsCutAlikeAndARefusalSoundsForTheUserOnly) {
  struct Case {
    const char* name;
    Way way;
    bool alertOnRefusal;
  };
  const Case cases[] = {
      {"typed", Way::Typed, true},
      {"pasted", Way::Pasted, true},
      {"primary-selection", Way::PrimarySelection, true},
      {"dropped", Way::Dropped, true},
      {"committed", Way::Committed, true},
      {"assistive-technology", Way::AssistiveTechnology, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const input::Admission cut = input::admit(c.way, {U"1234567", 3, 3, 8}, U"9x");
    EXPECT_EQ(cut.taken, U"9");
    EXPECT_FALSE(cut.refused);
    EXPECT_FALSE(cut.alert);
    const input::Admission full = input::admit(c.way, {U"12345678", 3, 3, 8}, U"9");
    EXPECT_EQ(full.taken, U"");
    EXPECT_TRUE(full.refused);
    EXPECT_EQ(full.alert, c.alertOnRefusal);
  }
}

TEST(InputRules, WhatAKeyPressGivesInABox) {
  using input::Modifiers;
  constexpr Modifiers none, shift{.shift = true}, ctrl{.ctrl = true}, alt{.alt = true},
      ctrlAlt{.ctrl = true, .alt = true}, altGr{.altGr = true};
  struct Case {
    const char* name;
    input::KeyPress press;
    std::u32string_view characters;
    bool inserts;
    bool boxEdits;
  };
  // Keys as a German layout types them: Shift+7 is "/", AltGr+7 "{", AltGr+Q "@".
  const Case cases[] = {
      {"enter", {13, none, U"\r"}, U"\r", false, false},
      {"shift-enter", {13, shift, U"\r"}, U"\r", false, false},
      {"ctrl-enter-typed-as-line-feed", {13, ctrl, U"\n"}, U"\r", false, false},
      {"alt-enter", {13, alt, U"\r"}, U"\r", false, false},
      {"ctrl-alt-enter-typing-nothing", {13, ctrlAlt, U""}, U"\r", false, false},
      {"altgr-enter", {13, altGr, U"\r"}, U"\r", false, false},
      {"enter-repeating", {13, none, U"\r", true}, U"\r", false, false},
      {"digit", {'7', none, U"7"}, U"7", true, false},
      {"shifted-digit", {'7', shift, U"/"}, U"/", true, false},
      {"ctrl-digit", {'7', ctrl, U"\x1f"}, U"", false, true},
      {"alt-digit", {'1', alt, U"1"}, U"", false, false},
      {"alt-shift-letter", {'Q', {.shift = true, .alt = true}, U"Q"}, U"", false, false},
      {"ctrl-alt-digit-typing-a-control", {'7', ctrlAlt, U"\x1f"}, U"", false, false},
      {"ctrl-alt-digit-as-altgr", {'7', ctrlAlt, U"{"}, U"{", true, false},
      {"altgr-digit", {0, altGr, U"{"}, U"{", true, false},
      {"altgr-letter-double-byte", {'Q', altGr, U"\u00a7"}, U"\u00a7", true, false},
      {"letter", {'Q', none, U"q"}, U"q", true, false},
      {"ctrl-letter", {'Q', ctrl, U"\x11"}, U"\x11", false, true},
      {"ctrl-letter-whatever-the-layout-typed", {'Q', ctrl, U""}, U"\x11", false, true},
      {"ctrl-m", {'M', ctrl, U"\r"}, U"\r", false, true},
      {"ctrl-j", {'J', ctrl, U"\n"}, U"\n", false, true},
      {"ctrl-shift-z", {'Z', {.shift = true, .ctrl = true}, U"\x1a"}, U"\x1a", false, true},
      {"ctrl-alt-letter", {'Q', ctrlAlt, U"\x11"}, U"", false, false},
      {"space", {32, none, U" "}, U" ", true, false},
      {"ctrl-space", {32, ctrl, U" "}, U"", false, true},
      {"backspace", {8, none, U"\b"}, U"\b", false, true},
      {"ctrl-backspace-typed-as-delete", {8, ctrl, U"\x7f"}, U"\b", false, true},
      {"alt-backspace", {8, alt, U"\b"}, U"", false, false},
      {"ctrl-alt-backspace", {8, ctrlAlt, U""}, U"", false, false},
      {"altgr-backspace", {8, altGr, U"\b"}, U"\b", false, true},
      {"escape", {27, none, U"\x1b"}, U"\x1b", false, true},
      {"ctrl-escape", {27, ctrl, U"\x1b"}, U"\x1b", false, true},
      {"alt-escape", {27, alt, U"\x1b"}, U"", false, false},
      {"delete-typed-as-a-control", {46, none, U"\x7f"}, U"", false, true},
      {"ctrl-alt-delete", {46, ctrlAlt, U"\x7f"}, U"", false, false},
      {"altgr-delete", {46, altGr, U"\x7f"}, U"", false, true},
      {"tab", {9, none, U"\t"}, U"", false, true},
      {"shift-insert", {45, shift, U""}, U"", false, true},
      {"kana-without-a-key-code", {0, none, U"\u3042"}, U"\u3042", true, false},
      {"a-character-from-another-program", {0, none, U"\n"}, U"\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const input::KeyOutcome out = input::keyPress(c.press);
    EXPECT_EQ(out.keyDown, c.press.key);
    EXPECT_EQ(out.characters, c.characters);
    EXPECT_EQ(out.inserts, c.inserts);
    EXPECT_EQ(out.boxEdits, c.boxEdits);
  }
}

TEST(InputRules, TheButtonClicksOncePerPress) {
  using input::ButtonKey;
  struct Case {
    const char* name;
    ButtonKey key;
    input::Modifiers held;
    bool autoRepeat;
    bool clicks;
  };
  const Case cases[] = {
      {"enter", ButtonKey::Enter, {}, false, true},
      {"enter-repeating", ButtonKey::Enter, {}, true, false},
      {"shift-enter", ButtonKey::Enter, {.shift = true}, false, false},
      {"ctrl-enter", ButtonKey::Enter, {.ctrl = true}, false, false},
      {"alt-enter", ButtonKey::Enter, {.alt = true}, false, false},
      {"space", ButtonKey::Space, {}, false, true},
      {"shift-space", ButtonKey::Space, {.shift = true}, false, true},
      {"space-repeating", ButtonKey::Space, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(input::clicksButton(c.key, c.held, c.autoRepeat), c.clicks);
  }
}

}  // namespace
