#pragma once
// Speaks a short text through the screen reader without moving the focus.
//
// Orca speaks a text change only in the focused object, so a new value in a box
// the user is not in goes unheard; but it speaks an object of the notification
// role whenever that object becomes showing, wherever the focus is. Qt 6.4 has no
// announcement call, so the announcer is such an object: a widget that draws
// nothing, takes no focus or clicks, and is shown anew with each text.

#include <QWidget>

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void announce(const QString& text);
};

// A QAccessible factory for Announcer: the notification role, named by its text.
class QAccessibleInterface;
QAccessibleInterface* announcerAccessible(const QString& className, QObject* object);
