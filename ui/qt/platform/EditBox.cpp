// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditBox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <memory>

#include "Cp932.h"
#include "HandlerGuard.h"
#include "KeyEvents.h"
#include "SjisText.h"

namespace {

// The last line of defence: an edit that would take the box over its limit by a way
// in that the box does not cut itself is undone by QLineEdit before anyone is told
// of it. The undo history stays as it was.
class ByteLimitValidator : public QValidator {
 public:
  explicit ByteLimitValidator(const EditBox* box) : QValidator(nullptr), box_(box) {}

  // Runs inside QLineEdit, which no exception may pass: an edit that cannot be
  // measured is refused.
  State validate(QString& input, int&) const noexcept override {
    const auto limit = static_cast<std::size_t>(box_->maxBytes());
    try {
      return limit == 0 || cp932::length(toU32(input)) <= limit ? Acceptable : Invalid;
    } catch (const std::exception&) {
      return Invalid;
    }
  }

 private:
  const EditBox* box_;
};

input::FocusCause focusCause(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      return input::FocusCause::Keyboard;
    case Qt::ActiveWindowFocusReason:  // first shown, switched to, restored
      return input::FocusCause::Activation;
    case Qt::MouseFocusReason:
      return input::FocusCause::MouseClick;
    case Qt::PopupFocusReason:  // the context menu closed, before its action runs
      return input::FocusCause::PopupClosed;
    default:
      return input::FocusCause::Program;
  }
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit::maxLength would count UTF-16 units and cut text the program sets.
  // The validator is owned by the box; QLineEdit does not take ownership.
  auto* validator = new ByteLimitValidator(this);
  validator->setParent(this);
  setValidator(validator);

  // QLineEdit's undo and redo can leave the caret past the end of the text, where
  // the next insertion would be padded with spaces the user never typed, or a
  // selection that starts before the text. Both are put back inside the text. No Qt
  // bug is filed for it; it can go once BoxModelTest passes without it.
  const auto keepCaretInText = [this] {
    if (hasSelectedText() && selectionStart() < 0) deselect();
    if (cursorPosition() > text().size()) setCursorPosition(int(text().size()));
  };
  connect(this, &QLineEdit::textChanged, this, keepCaretInText);
  connect(this, &QLineEdit::cursorPositionChanged, this, keepCaretInText);
}

EditBox::Admitted EditBox::admit(input::Way way, const QString& inserted, int from, int to) {
  return admitInto(text(), way, inserted, from, to);
}

EditBox::Admitted EditBox::admitInto(const QString& base, input::Way way, const QString& inserted,
                                     int from, int to) {
  // The core counts code points; Qt's indexes count UTF-16 units.
  const std::u32string whole = toU32(base);
  const input::Admission admission =
      input::admit(way,
                   {whole, toU32(base.left(from)).size(), toU32(base.left(to)).size(),
                    static_cast<std::size_t>(std::max(maxBytes_, 0)), isReadOnly()},
                   toU32(inserted));
  if (admission.alert) {
    QApplication::beep();
    emit alerted();
  }
  return {fromU32(admission.taken), admission.refused};
}

EditBox::Admitted EditBox::admitOverSelection(input::Way way, const QString& inserted) {
  if (!hasSelectedText()) return admit(way, inserted, cursorPosition(), cursorPosition());
  return admit(way, inserted, selectionStart(), selectionEnd());
}

void EditBox::pasteLimited(QClipboard::Mode mode) {
  const QString clip = QGuiApplication::clipboard()->text(mode);
  const input::Way way =
      mode == QClipboard::Clipboard ? input::Way::Pasted : input::Way::PrimarySelection;
  const Admitted admitted = admitOverSelection(way, clip);
  // A paste that the box cannot take at all leaves the box, selection included, as
  // it was.
  if (admitted.taken.isEmpty()) return;
  if (admitted.taken == clip) {
    // Nothing to cut: QLineEdit's own paste keeps it a separate undo step.
    mode == QClipboard::Clipboard ? paste() : insert(clip);
    return;
  }
  insert(admitted.taken);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  // What the press gives is the core's key rule; a handler that fails ends the key,
  // and the box does not take it in.
  const input::KeyOutcome outcome = keyevents::outcome(*event);
  if (onKeyDown) {
    quint16 key = outcome.keyDown;
    if (!runHandlerGuarded([&] { onKeyDown(this, key, event->modifiers()); })) return;
  }
  QPointer<EditBox> alive(this);
  if (!raiseCharacters(fromU32(outcome.characters)) || !alive) return;

  if (outcome.inserts) {
    // The box takes what fits, here before QLineEdit sees it.
    const QString typed = event->text();
    const QString taken = admitOverSelection(input::Way::Typed, typed).taken;
    if (taken.isEmpty()) {
      event->accept();  // refused: the box and its selection stay as they are
      return;
    }
    if (taken != typed) {
      QKeyEvent cut(event->type(), event->key(), event->modifiers(), taken, event->isAutoRepeat(),
                    static_cast<quint16>(taken.size()));
      QLineEdit::keyPressEvent(&cut);
      event->setAccepted(cut.isAccepted());
      return;
    }
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (!outcome.boxEdits) {
    // Enter, a menu key or a chord: not the box's. QLineEdit would type Alt with a
    // printable key.
    event->ignore();
    return;
  }
  if (event == QKeySequence::Paste) {  // Ctrl+V, Shift+Insert
    pasteLimited(QClipboard::Clipboard);
    event->accept();
    return;
  }
  // The box's own editing and shortcuts, with no text to type.
  QKeyEvent editing(event->type(), event->key(), event->modifiers(), QString(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&editing);
  event->setAccepted(editing.isAccepted());
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
  // Preedit text is not typed yet; only the commit string reaches the handlers.
  QPointer<EditBox> alive(this);
  if (!raiseCharacters(event->commitString()) || !alive) {
    // Drop the commit but let the input method end its composition.
    QInputMethodEvent ended;
    QLineEdit::inputMethodEvent(&ended);
    return;
  }
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The commit replaces the selection and then, relative to the caret, the
  // replacement range (reconversion); what is left of the text around it stays.
  int from = cursorPosition();
  QString rest = text();
  if (hasSelectedText()) {
    from = selectionStart();
    rest.remove(selectionStart(), selectedText().size());
  }
  const int replaceFrom = std::clamp(from + event->replacementStart(), 0, int(rest.size()));
  const int replaceTo =
      std::clamp(replaceFrom + event->replacementLength(), replaceFrom, int(rest.size()));
  const QString taken =
      admitInto(rest, input::Way::Committed, commit, replaceFrom, replaceTo).taken;
  if (taken == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(taken, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cut);
  event->setAccepted(cut.isAccepted());
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
  // The standard menu, with its Paste going through the byte limit. Qt 6.8 names
  // the menu's actions ("edit-paste"); Qt 6.4 names none, so there Paste is the one
  // with QLineEdit's own (translated) caption, before the tab that leads its
  // shortcut. No Qt bug names the change; the caption match goes with Qt 6.4.
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  const QString pasteCaption = QLineEdit::tr("&Paste");
  const auto isPaste = [&pasteCaption](const QAction* action) {
    if (!action->objectName().isEmpty()) return action->objectName() == u"edit-paste";
    return action->text().section(u'\t', 0, 0) == pasteCaption;
  };
  for (QAction* action : menu->actions()) {
    if (isPaste(action)) {
      action->disconnect(this);
      connect(action, &QAction::triggered, this, [this] { pasteLimited(QClipboard::Clipboard); });
    }
  }
  menu->exec(event->globalPos());
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the primary selection, where the platform has one.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteLimited(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EditBox::dropEvent(QDropEvent* event) {
  // Dropped text goes in at the drop point; the box does not drag its own text.
  const QMimeData* dropped = event->mimeData();
  if (!dropped->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  const int at = cursorPositionAt(event->position().toPoint());
  const QString taken = admit(input::Way::Dropped, dropped->text(), at, at).taken;
  if (taken.isEmpty()) {
    event->ignore();
    return;
  }
  QMimeData cutData;
  cutData.setText(taken);
  QDropEvent cut(event->position(), event->possibleActions(), &cutData, event->buttons(),
                 event->modifiers(), event->type());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

bool EditBox::raiseCharacters(const QString& characters) {
  if (!onKeyPress) return true;
  // The conversion to bytes is guarded with the handlers: nothing may throw through
  // QLineEdit's frames.
  return runHandlerGuarded([&] {
    for (char byte : toSjis(characters)) {
      char key = byte;
      onKeyPress(this, key);
    }
  });
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // QLineEdit selects all for Tab, Shift+Tab and a shortcut only; the rest of the
  // rule (the first activation, a restore, never a click or the closing context
  // menu) is the core's.
  if (input::selectsAllOnFocus(focusCause(event->reason()))) selectAll();
}
