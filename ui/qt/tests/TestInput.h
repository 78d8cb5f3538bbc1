// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the one application object they run in, and input
// that Qt's key-click helpers cannot make — a key press carrying any text (a
// full-width or double-byte character, X11's text for a special key, auto-repeat)
// and an input method's commit.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "Application.h"
#include "QtPrinters.h"

// Made by GuiTestMain.cpp, as the entry function makes the program's.
inline Application& app() { return *static_cast<Application*>(QCoreApplication::instance()); }

inline void sendKey(QWidget* target, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
  QApplication::sendEvent(target, &release);
}

// Replaces [caret + replaceFrom, + replaceLength) as well, as a reconversion does.
inline void commit(QWidget* target, const QString& text, int replaceFrom = 0,
                   int replaceLength = 0) {
  QInputMethodEvent event;
  event.setCommitString(text, replaceFrom, replaceLength);
  QApplication::sendEvent(target, &event);
}
