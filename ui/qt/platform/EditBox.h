// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit box that behaves the way the window's handlers expect. The
// rules are the core's (InputRules.h); this class translates Qt's events to them:
//  - each way text gets in (a typed key, a paste by Ctrl+V, Shift+Insert or the
//    context menu, a middle click, a drop, an input method's commit, assistive
//    technology) is admitted by the core's rule before the box takes it, so the text
//    around the insertion stays, the undo history stays, and no listener (a screen
//    reader included) ever sees a text that did not stand in the box; a refusal
//    sounds the alert where the rule says so;
//  - every key press raises onKeyDown (virtual-key code) and then one onKeyPress per
//    character byte, both before the box takes the key in;
//  - the focus selects the whole text or leaves the caret as the core's rule says
//    for its Qt focus reason;
//  - an exception from a handler is shown in the exception dialog and ends the key.

#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "InputRules.h"

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  using KeyDownHandler = std::function<void(QObject* sender, quint16& key, Qt::KeyboardModifiers)>;
  using KeyPressHandler = std::function<void(QObject* sender, char& key)>;

  explicit EditBox(QWidget* parent = nullptr);

  // 0 means no limit.
  void setMaxBytes(int maxBytes) { maxBytes_ = maxBytes; }
  [[nodiscard]] int maxBytes() const { return maxBytes_; }

  KeyDownHandler onKeyDown;
  KeyPressHandler onKeyPress;

  // What the box takes of inserted, put in by way in place of text()[from, to)
  // (UTF-16 indexes); sounds the alert (and emits alerted) when the rule says so.
  struct Admitted {
    QString taken;
    bool refused = false;
  };
  Admitted admit(input::Way way, const QString& inserted, int from, int to);

 signals:
  // The alert for an insertion the box refused has sounded.
  void alerted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // One onKeyPress per code page 932 byte of characters; false when a handler failed.
  bool raiseCharacters(const QString& characters);

  Admitted admitOverSelection(input::Way way, const QString& inserted);
  Admitted admitInto(const QString& base, input::Way way, const QString& inserted, int from,
                     int to);
  void pasteLimited(QClipboard::Mode mode);

  int maxBytes_ = 0;
};
