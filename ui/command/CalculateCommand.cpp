// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculateCommand.h"

#include "CalcZeigaku.h"
#include "TextRules.h"

void runCalculate(CalcWindow& window) {
  std::int32_t zeigaku = 0;
  const std::int32_t kyuuyo = leadingInteger(window.text(CalcBox::Kyuuyo));
  const std::int32_t fuyouCnt = leadingInteger(window.text(CalcBox::FuyouCnt));
  const std::int32_t haiguusha = window.spouseIndex();

  // Show the values actually used, whatever the computation then says.
  window.setText(CalcBox::Kyuuyo, decimalText(kyuuyo));
  window.setText(CalcBox::FuyouCnt, decimalText(fuyouCnt));

  if (CalcZeigaku(kyuuyo, haiguusha, fuyouCnt, zeigaku) != 0) {
    window.showMessage(kCalcFailureMessage);
  }
  // Written once, at the end: while the message is open the old result stays on show.
  window.showResult(decimalText(zeigaku));
}

void inputKeyDown(CalcWindow& window, std::uint16_t keyCode) {
  if (keyCode == kEnterKeyCode) runCalculate(window);
}

void inputKeyPress(CalcWindow& window, char character) {
  // Enter's own character must not wipe the result its key-down has just computed.
  if (character != kEnterChar) window.setText(CalcBox::Zeigaku, "0");
}
