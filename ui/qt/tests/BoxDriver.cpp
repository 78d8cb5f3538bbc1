// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "EditBox.h"
#include "SjisText.h"
#include "TestInput.h"

namespace boxdriver {

using boxmodel::Op;
using boxmodel::Operation;
using boxmodel::State;

namespace {

std::size_t codePoints(const QString& text, int utf16Length) {
  return toU32(text.left(utf16Length)).size();
}

}  // namespace

State stateOf(const EditBox& box) {
  const QString text = box.text();
  State state{toU32(text), codePoints(text, box.cursorPosition()), 0, 0};
  if (box.hasSelectedText()) {
    state.selStart = codePoints(text, box.selectionStart());
    state.selEnd = codePoints(text, box.selectionEnd());
  } else {
    state.selStart = state.selEnd = state.cursor;
  }
  return state;
}

QKeyCombination redoKey() { return QKeySequence::keyBindings(QKeySequence::Redo).constFirst()[0]; }

void perform(EditBox* box, const Operation& operation) {
  const QString text = QString::fromStdU32String(operation.text);
  const Qt::KeyboardModifiers shift = operation.shift ? Qt::ShiftModifier : Qt::NoModifier;
  switch (operation.op) {
    case Op::Type:
      sendKey(box, Qt::Key_unknown, text);
      break;
    case Op::Paste:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case Op::Commit:
      commit(box, text);
      break;
    case Op::Backspace:
      QTest::keyClick(box, Qt::Key_Backspace);
      break;
    case Op::Delete:
      QTest::keyClick(box, Qt::Key_Delete);
      break;
    case Op::Left:
      QTest::keyClick(box, Qt::Key_Left, shift);
      break;
    case Op::Right:
      QTest::keyClick(box, Qt::Key_Right, shift);
      break;
    case Op::Home:
      QTest::keyClick(box, Qt::Key_Home, shift);
      break;
    case Op::End:
      QTest::keyClick(box, Qt::Key_End, shift);
      break;
    case Op::SelectAll:
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      break;
    case Op::Undo:
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      break;
    case Op::Redo:
      QTest::keyClick(box, redoKey().key(), redoKey().keyboardModifiers());
      break;
  }
}

char redoCharacter() { return static_cast<char>(redoKey().key() - Qt::Key_A + 1); }

}  // namespace boxdriver
