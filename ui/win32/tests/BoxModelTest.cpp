// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two input boxes of the Windows window against the reference model of a
// byte-limited box: random sequences of typing, pastes (Ctrl+V and Shift+Insert),
// input-method commits, Backspace, Delete, caret moves with and without Shift and
// Ctrl+A, compared with the model after every step: the text, the caret, the
// selection, the character events raised and the result box they reset. The EDIT
// control's one-level undo is its own, so undo and redo are left out.

#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "BoxModel.h"
#include "WindowTest.h"
#include "platform/WideText.h"

namespace {

using boxmodel::Op;
using boxmodel::Operation;

// Carries out the operation; a paste by Shift+Insert when asked, which types no
// character, else by Ctrl+V.
void perform(HWND box, const Operation& operation, bool shiftInsert) {
  switch (operation.op) {
    case Op::Type:
      typeText(operation.text);
      break;
    case Op::Paste:
      setClipboard(operation.text);
      if (shiftInsert) {
        pressKey(VK_INSERT, true);
      } else {
        typeText(U"\x16");  // what Ctrl+V types
      }
      break;
    case Op::Commit:
      commitComposition(box, operation.text);
      break;
    case Op::SelectAll:
      typeText(U"\x01");  // Ctrl+A
      break;
    case Op::Backspace:
      pressKey(VK_BACK);
      break;
    case Op::Delete:
      pressKey(VK_DELETE);
      break;
    case Op::Left:
      pressKey(VK_LEFT, operation.shift);
      break;
    case Op::Right:
      pressKey(VK_RIGHT, operation.shift);
      break;
    case Op::Home:
      pressKey(VK_HOME, operation.shift);
      break;
    case Op::End:
      pressKey(VK_END, operation.shift);
      break;
    case Op::Undo:
    case Op::Redo:
      break;
  }
}

TEST(BoxModel, RandomSequencesMatchTheModel) {
  const char* configured = std::getenv("BRANSOLI_MODEL_SEQUENCES");
  char* end = nullptr;
  const long sequences = configured ? std::strtol(configured, &end, 10) : 200;
  ASSERT_TRUE(!configured || (end != configured && *end == '\0' && sequences > 0))
      << "BRANSOLI_MODEL_SEQUENCES=" << configured << " is no number of sequences";
  ShownForm shown;
  TForm1& form = shown.form;
  std::string raised;
  for (EditBox* box : {form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
    const EditBox::KeyPressHandler handler = box->onKeyPress;
    box->onKeyPress = [&raised, handler](Control* sender, char& key) {
      raised += key;
      handler(sender, key);
    };
  }
  int failed = 0;
  long steps = 0;
  for (int i = 0; i < sequences && failed < 3; ++i) {
    const auto seed = static_cast<std::uint32_t>(i + 1);
    boxmodel::OperationSource source(seed);
    EditBox* box = i % 4 == 3 ? form.Edit_FuyouCnt : form.Edit_Kyuuyo;
    SetWindowTextW(box->handle(), L"0");
    SetFocus(box->handle());
    pump();
    boxmodel::BoxModel model(static_cast<std::size_t>(box->maxBytes()), boxState(box->handle()));
    std::mt19937 ways(seed);
    std::vector<Operation> done;
    for (int step = 0; step < 40; ++step) {
      Operation operation = source.next();
      // The EDIT control keeps one level of undo, its own: no undo or redo here.
      if (operation.op == Op::Undo || operation.op == Op::Redo) continue;
      const bool shiftInsert = operation.op == Op::Paste && ways() % 2 == 0;
      done.push_back(operation);
      if (shiftInsert) done.back().shift = true;  // written "shift+paste"
      SetWindowTextW(form.Edit_Zeigaku->handle(), L"8000");
      raised.clear();
      perform(box->handle(), operation, shiftInsert);
      ++steps;
      std::string expected = model.apply(operation);
      if (shiftInsert) expected.clear();
      boxmodel::State box_state = boxState(box->handle());
      boxmodel::State wanted = model.state();
      if (wanted.selStart == wanted.selEnd) wanted.selStart = wanted.selEnd = wanted.cursor;
      const bool resets = expected.find_first_not_of('\r') != std::string::npos;
      if (box_state != wanted || raised != expected ||
          textOf(form.Edit_Zeigaku->handle()) != (resets ? L"0" : L"8000")) {
        ADD_FAILURE() << box->described().name << ", seed " << seed << ", step " << done.size()
                      << ": " << boxmodel::describe(done)
                      << "\n  box:   " << boxmodel::describe(box_state)
                      << "\n  model: " << boxmodel::describe(wanted) << "\n  events raised "
                      << raised.size() << " bytes, expected " << expected.size();
        ++failed;
        break;
      }
    }
  }
  std::printf("model test: %ld sequences, %ld steps\n", sequences, steps);
  EXPECT_GT(steps, 0) << "no step was compared with the model";
}

}  // namespace
