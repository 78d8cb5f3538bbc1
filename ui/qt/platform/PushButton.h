#pragma once
// A push button that, like a desktop platform's, is clicked by Enter (without
// Shift, Ctrl or Alt) as well as Space while it has the focus. QPushButton takes
// Enter only inside a dialog.

#include <QPushButton>

class PushButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
