// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real edit box, driven by user operations decoded from the fuzzer's bytes and
// compared with the reference model after every step: text, caret, selection, the
// byte limit and the character events raised. The first byte picks the box's limit.

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BoxDriver.h"
#include "BoxModel.h"
#include "EditBox.h"

namespace {

EditBox* box = nullptr;
std::string raised;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: the fuzzer ends the process with exit(), and tearing Qt down
  // from a static destructor would run after its own globals are gone.
  static auto* application = new QApplication(*argc, *argv);
  (void)application;
  box = new EditBox;
  box->onKeyPress = [](QObject*, char& key) { raised += key; };
  box->show();
  box->activateWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  box->setMaxBytes(1 + data[0] % 10);
  box->setText(QStringLiteral("0"));
  box->selectAll();
  boxmodel::BoxModel model(static_cast<std::size_t>(box->maxBytes()), boxdriver::stateOf(*box));
  boxmodel::OperationSource source(data + 1, size - 1);
  std::vector<boxmodel::Operation> done;
  while (!source.atEnd() && done.size() < 64) {
    const boxmodel::Operation operation = source.next();
    done.push_back(operation);
    raised.clear();
    boxdriver::perform(box, operation);
    const auto [expected, allowed] =
        model.follow(operation, boxdriver::stateOf(*box), boxdriver::redoCharacter());
    if (!allowed || boxdriver::stateOf(*box) != model.state() || raised != expected) {
      std::fprintf(stderr, "limit %d: %s\n  box:   %s\n  model: %s\n", box->maxBytes(),
                   boxmodel::describe(done).c_str(),
                   boxmodel::describe(boxdriver::stateOf(*box)).c_str(),
                   boxmodel::describe(model.state()).c_str());
      std::abort();
    }
  }
  return 0;
}
