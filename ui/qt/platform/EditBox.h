#pragma once
// A single-line edit box that behaves the way the window's handlers expect:
//  - maxBytes limits what the user types, pastes, drops or commits through an input
//    method, counted in bytes of code page 932, never text the program sets;
//  - every key press raises onKeyDown (virtual-key code) and then one onKeyPress per
//    character byte, both before the box takes the key in;
//  - receiving the focus by any means but a mouse click selects the whole text;
//  - an exception from a handler is shown in the exception dialog and ends the key.

#include <QLineEdit>
#include <functional>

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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool raiseCharacters(const std::string& bytes);  // false when a handler failed
  void keepByteLimit(const QString& edited);

  int maxBytes_ = 0;
  QString previousText_;  // the text before the latest change
  QString currentText_;
};
