// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditBoxAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "EditBox.h"

namespace {

class EditBoxAccessibleImpl : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit EditBoxAccessibleImpl(EditBox* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return box()->displayText();
    return QAccessibleWidget::text(type);
  }

  void setText(QAccessible::Text type, const QString& text) override {
    if (type != QAccessible::Value) {
      QAccessibleWidget::setText(type, text);
      return;
    }
    replaceText(0, characterCount(), text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  // Text

  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // The box draws its whole text in one font and colour: one run, no attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return box()->displayText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(box()->displayText().size()); }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(caretIfAsked(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(caretIfAsked(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(caretIfAsked(offset), boundary, startOffset,
                                                  endOffset);
  }

  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }

  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText()) return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
  }

  QRect characterRect(int offset) const override {
    const QString shown = box()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    // The box never scrolls its few characters: they start at the text margin.
    const QFontMetrics metrics(box()->font());
    const QRect contents = box()->contentsRect().marginsRemoved(box()->textMargins());
    const int x =
        contents.left() + kHorizontalMargin + metrics.horizontalAdvance(shown.left(offset));
    const int y = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect character(x, y, metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return character.translated(box()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
  }

  // Editable text: only what the user could type, and no more than the room left.

  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    // What an assistive technology writes is the user's input, admitted by the same
    // rule as a paste (a read-only box takes none) and undoable like one; text the
    // box cannot take at all leaves it as it was.
    const QString current = box()->text();
    const auto start = std::clamp<qsizetype>(startOffset, 0, current.size());
    const auto end = std::clamp<qsizetype>(endOffset, start, current.size());
    const EditBox::Admitted admitted = box()->admit(input::Way::AssistiveTechnology, text,
                                                    static_cast<int>(start), static_cast<int>(end));
    if (admitted.refused || box()->isReadOnly()) return;
    box()->setSelection(static_cast<int>(start), static_cast<int>(end - start));
    box()->insert(admitted.taken);
  }

 private:
  // QLineEdit's fixed gap between its contents rectangle and its text: a private
  // constant of Qt's (QLineEditPrivate::horizontalMargin), with no public way to ask.
  static constexpr int kHorizontalMargin = 2;

  EditBox* box() const { return static_cast<EditBox*>(widget()); }
  // -2 asks for the text around the caret.
  int caretIfAsked(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

QAccessibleInterface* editBoxAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("EditBox") && object->isWidgetType()) {
    return new EditBoxAccessibleImpl(static_cast<EditBox*>(object));
  }
  return nullptr;
}
