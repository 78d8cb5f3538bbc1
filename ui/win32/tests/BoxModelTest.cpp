// The two input boxes of the Windows window against the reference model of a
// byte-limited box: random sequences of typing, pastes (Ctrl+V), Backspace, Delete,
// caret moves and Ctrl+A, compared with the model after every step: the text, the
// selection, the character events raised and the result box they reset. The EDIT
// control's one-level undo and its way of moving a selection's caret (which no
// message reports) are its own, so undo, redo, input-method commits and moves that
// extend or start from a selection are left out.

#include <gtest/gtest.h>

#include <cstdlib>

#include "BoxModel.h"
#include "WindowTest.h"
#include "platform/WideText.h"

namespace {

using boxmodel::Op;
using boxmodel::Operation;

boxmodel::State stateOf(HWND box) {
  const std::wstring wide = textOf(box);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto points = [&](DWORD units) { return widetext::toU32(wide.substr(0, units)).size(); };
  boxmodel::State state;
  state.text = widetext::toU32(wide);
  state.selStart = points(start);
  state.selEnd = points(end);
  state.cursor = state.selEnd;
  return state;
}

void setClipboard(const std::u32string& text) {
  const std::wstring wide = widetext::fromU32(text);
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  auto* data = static_cast<wchar_t*>(GlobalLock(memory));
  wide.copy(data, wide.size());
  data[wide.size()] = L'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Whether the sequence takes this operation (see the top of the file).
bool taken(const Operation& operation, const boxmodel::State& model) {
  switch (operation.op) {
    case Op::Undo:
    case Op::Redo:
    case Op::Commit:
      return false;
    case Op::Left:
    case Op::Right:
    case Op::Home:
    case Op::End:
      return !operation.shift && model.selStart == model.selEnd;
    default:
      return true;
  }
}

void perform(const Operation& operation) {
  switch (operation.op) {
    case Op::Type:
      typeText(operation.text);
      break;
    case Op::Paste:
      setClipboard(operation.text);
      typeText(U"\x16");  // what Ctrl+V types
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
      pressKey(VK_LEFT);
      break;
    case Op::Right:
      pressKey(VK_RIGHT);
      break;
    case Op::Home:
      pressKey(VK_HOME);
      break;
    case Op::End:
      pressKey(VK_END);
      break;
    default:
      break;
  }
}

TEST(BoxModel, RandomSequencesMatchTheModel) {
  const char* configured = std::getenv("BRANSOLI_MODEL_SEQUENCES");
  const int sequences = configured ? std::atoi(configured) : 200;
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
    boxmodel::BoxModel model(static_cast<std::size_t>(box->maxBytes()), stateOf(box->handle()));
    std::vector<Operation> done;
    for (int step = 0; step < 40; ++step) {
      const Operation operation = source.next();
      if (!taken(operation, model.state())) continue;
      done.push_back(operation);
      SetWindowTextW(form.Edit_Zeigaku->handle(), L"8000");
      raised.clear();
      perform(operation);
      ++steps;
      const std::string expected = model.apply(operation);
      boxmodel::State box_state = stateOf(box->handle());
      boxmodel::State wanted = model.state();
      if (wanted.selStart == wanted.selEnd) wanted.selStart = wanted.selEnd = wanted.cursor;
      wanted.cursor = wanted.selEnd;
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
  std::printf("model test: %d sequences, %ld steps\n", sequences, steps);
}

}  // namespace
