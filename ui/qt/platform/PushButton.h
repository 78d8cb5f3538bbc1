// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that, like a desktop platform's, is clicked by Enter as well as
// Space while it has the focus, once per press, as the core's rule says
// (input::clicksButton). QPushButton takes Enter only inside a dialog.

#include <QPushButton>

class PushButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
