#pragma once
// A single-line edit box that behaves the way the window's handlers expect:
//  - maxBytes limits what the user types, pastes, drops or commits through an input
//    method, counted in bytes of code page 932, never text the program sets. Each
//    way in is cut before the box takes it, so the text around the insertion stays,
//    the undo history stays, and no listener (a screen reader included) ever sees a
//    text that did not stand in the box;
//  - every key press raises onKeyDown (virtual-key code) and then one onKeyPress per
//    character byte, both before the box takes the key in;
//  - receiving the focus by any means but a mouse click selects the whole text;
//  - an exception from a handler is shown in the exception dialog and ends the key.

#include <QClipboard>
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

  // What the box takes of inserted when the user puts it in place of
  // text()[from, to) (UTF-16 indexes), by any way in.
  [[nodiscard]] QString fitted(const QString& inserted, int from, int to) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool raiseCharacters(const std::string& bytes);  // false when a handler failed

  [[nodiscard]] QString fittedOverSelection(const QString& inserted) const;
  void pasteLimited(QClipboard::Mode mode);

  int maxBytes_ = 0;
};
