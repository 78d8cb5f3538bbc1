// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PushButton.h"

#include <QKeyEvent>

#include "InputRules.h"

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const Qt::KeyboardModifiers held = event->modifiers();
    const input::Modifiers modifiers{.shift = held.testFlag(Qt::ShiftModifier),
                                     .ctrl = held.testFlag(Qt::ControlModifier),
                                     .alt = held.testFlag(Qt::AltModifier)};
    if (input::clicksButton(input::ButtonKey::Enter, modifiers, event->isAutoRepeat())) {
      click();
      return;
    }
    if (event->isAutoRepeat()) {  // the held key has clicked once already
      event->accept();
      return;
    }
  }
  // Space: QAbstractButton clicks on its release and skips the auto-repeat, as the
  // core's rule has it.
  QPushButton::keyPressEvent(event);
}
