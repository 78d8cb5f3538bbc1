// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out the reference model's user operations on a real edit box with the
// events a user's keyboard, clipboard and input method would send, and reads the
// box's state in the model's terms (code points, not UTF-16 units).

#include <QKeyCombination>

#include "BoxModel.h"

class EditBox;

namespace boxdriver {

void perform(EditBox* box, const boxmodel::Operation& operation);

[[nodiscard]] boxmodel::State stateOf(const EditBox& box);

// The platform's redo key, and the control character it types.
[[nodiscard]] QKeyCombination redoKey();
[[nodiscard]] char redoCharacter();

}  // namespace boxdriver
