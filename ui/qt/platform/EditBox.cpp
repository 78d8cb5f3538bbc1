#include "EditBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "ByteLimit.h"
#include "HandlerGuard.h"
#include "KeyEvents.h"
#include "SjisText.h"

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  // Typing, pasting (Ctrl+V, the context menu, the middle button), dropping and
  // input-method commits all end in textEdited, and only user edits do; checking the
  // limit there catches every way in. QLineEdit::maxLength would count UTF-16 units
  // and cut text that the program sets as well.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    previousText_ = currentText_;
    currentText_ = text;
  });
  connect(this, &QLineEdit::textEdited, this, &EditBox::keepByteLimit);
}

void EditBox::keepByteLimit(const QString& edited) {
  if (maxBytes_ <= 0) return;
  const std::u32string after = toU32(edited);
  const auto cursorAfter = toU32(edited.left(cursorPosition())).size();
  const auto limited = bytelimit::limitEdit(toU32(previousText_), after, cursorAfter,
                                            static_cast<std::size_t>(maxBytes_));
  if (!limited) return;
  setText(fromU32(limited->text));
  setCursorPosition(static_cast<int>(fromU32(limited->text.substr(0, limited->cursor)).size()));
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  // A handler that fails ends the key: the box does not take it in.
  if (onKeyDown) {
    quint16 key = keyevents::virtualKey(*event);
    if (!runHandlerGuarded([&] { onKeyDown(this, key, event->modifiers()); })) return;
  }
  if (!raiseCharacters(keyevents::characters(*event))) return;
  QLineEdit::keyPressEvent(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
  // Preedit text is not typed yet; only the commit string reaches the handlers.
  if (!raiseCharacters(keyevents::committedCharacters(event->commitString()))) {
    // Drop the commit but let the input method end its composition.
    QInputMethodEvent ended;
    QLineEdit::inputMethodEvent(&ended);
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

bool EditBox::raiseCharacters(const std::string& bytes) {
  if (!onKeyPress) return true;
  return runHandlerGuarded([&] {
    for (char byte : bytes) {
      char key = byte;
      onKeyPress(this, key);
    }
  });
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // QLineEdit selects all only for Tab and Shift+Tab; the first activation and a
  // restore from minimised come with other reasons and select all here too. A
  // click places the caret.
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}
