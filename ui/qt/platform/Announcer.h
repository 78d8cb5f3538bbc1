// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaks a short text through the screen reader without moving the focus.
//
// Orca speaks a text change only in the focused object, so a new value in a box
// the user is not in goes unheard; but it speaks an object of the notification
// role whenever that object becomes showing, wherever the focus is. Qt 6.4 has no
// announcement call (QAccessibleAnnouncementEvent came in 6.8), so the announcer is
// such an object: a widget that draws nothing, takes no focus or clicks, and is shown
// anew with each text.
//
// While its window is inactive (a message box has just closed and the window
// manager has yet to hand the focus back) the text waits for the window to become
// active: the screen reader then speaks the returning focus first, and would cut
// off anything said before it. Should the window stay inactive, the text goes out
// after a second all the same.

#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPending();

  QString pending_;
  QTimer inactiveFallback_;
};

// A QAccessible factory for Announcer: the notification role, named by its text.
class QAccessibleInterface;
QAccessibleInterface* announcerAccessible(const QString& className, QObject* object);
