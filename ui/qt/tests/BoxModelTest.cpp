// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes of the real window, driven by long random sequences of what users
// do (typing, pasting, committing through an input method, deleting, moving the
// caret, selecting, undoing, redoing) and compared with the reference model after
// every step: text, caret, selection, the byte limit, and the character events the
// box raised, by their effect on the result box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>

#include "BoxDriver.h"
#include "BoxModel.h"
#include "TestInput.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/EditBox.h"

namespace {

using boxmodel::Operation;
using boxmodel::State;

int fromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

class BoxModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Runs one sequence from a fresh box; false, with the sequence written out, at the
  // first step where the box and the model part.
  bool runSequence(EditBox* box, boxmodel::OperationSource& source, int steps, std::uint32_t seed) {
    box->setText(QStringLiteral("0"));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    boxmodel::BoxModel model(static_cast<std::size_t>(box->maxBytes()), boxdriver::stateOf(*box));
    std::vector<Operation> done;
    for (int step = 0; step < steps && !source.atEnd(); ++step) {
      const Operation operation = source.next();
      done.push_back(operation);
      form.Edit_Zeigaku->setText(QStringLiteral("8000"));
      raised.clear();
      boxdriver::perform(box, operation);
      ++stepsRun;

      const auto [expectedEvents, allowed] =
          model.follow(operation, boxdriver::stateOf(*box), boxdriver::redoCharacter());
      // Every character but 13 sets the result back to "0".
      const bool resets = expectedEvents.find_first_not_of('\r') != std::string::npos;
      const QString expectedResult = resets ? "0" : "8000";
      if (traceSeed == seed)
        std::printf("%s\n  box:   %s\n  model: %s\n", boxmodel::describe(operation).c_str(),
                    boxmodel::describe(boxdriver::stateOf(*box)).c_str(),
                    boxmodel::describe(model.state()).c_str());
      if (!allowed || boxdriver::stateOf(*box) != model.state() || raised != expectedEvents ||
          form.Edit_Zeigaku->text() != expectedResult) {
        ADD_FAILURE() << box->objectName().toStdString() << ", seed " << seed << ", step "
                      << step + 1 << ": " << boxmodel::describe(done)
                      << "\n  box:   " << boxmodel::describe(boxdriver::stateOf(*box))
                      << (allowed ? "" : " (an undo or redo the model does not allow)")
                      << "\n  model: " << boxmodel::describe(model.state()) << "\n  events raised "
                      << raised.size() << " bytes, expected " << expectedEvents.size()
                      << "; result box \"" << form.Edit_Zeigaku->text().toStdString() << "\"";
        return false;
      }
    }
    return true;
  }

  // Records the character events of both boxes before the window's own handler.
  void recordEvents(EditBox* box) {
    const EditBox::KeyPressHandler handler = box->onKeyPress;
    box->onKeyPress = [this, handler](QObject* sender, char& key) {
      raised += key;
      handler(sender, key);
    };
  }

  TForm1 form{&app()};
  std::string raised;
  long stepsRun = 0;
  // BRANSOLI_MODEL_TRACE=<seed> writes out every step of that sequence.
  const std::uint32_t traceSeed =
      static_cast<std::uint32_t>(fromEnvironment("BRANSOLI_MODEL_TRACE", 0));
};

TEST_F(BoxModelTest, RandomSequencesMatchTheModel) {
  const int sequences = fromEnvironment("BRANSOLI_MODEL_SEQUENCES", 3000);
  const int steps = fromEnvironment("BRANSOLI_MODEL_STEPS", 40);
  recordEvents(form.Edit_Kyuuyo);
  recordEvents(form.Edit_FuyouCnt);
  int failed = 0;
  for (int i = 0; i < sequences && failed < 3; ++i) {
    const auto seed = static_cast<std::uint32_t>(i + 1);
    boxmodel::OperationSource source(seed);
    // Most sequences in the 8-byte salary box, one in four in the 2-byte one.
    EditBox* box = i % 4 == 3 ? form.Edit_FuyouCnt : form.Edit_Kyuuyo;
    if (!runSequence(box, source, steps, seed)) ++failed;
  }
  std::printf("model test: %d sequences, %ld steps\n", sequences, stepsRun);
}

}  // namespace
