#include "PushButton.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers chordKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (enter && !(event->modifiers() & chordKeys) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
