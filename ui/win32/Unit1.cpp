// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "CalculateCommand.h"
#include "Cp932.h"
#include "ScreenReader.h"
#include "platform/Accessibility.h"
#include "platform/Dialogs.h"
#include "platform/WideText.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(FormOwner* owner) : Form(owner, form::kForm1) {
  loadFormDescription();
  addScreenReaderSupport();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Button2Click(Control* /*Sender*/) { runCalculate(*this); }

void TForm1::Edit_KyuuyoKeyDown(Control* /*Sender*/, WORD& Key, ShiftState /*Shift*/) {
  inputKeyDown(*this, Key);
}

void TForm1::Edit_FuyouCntKeyDown(Control* /*Sender*/, WORD& Key, ShiftState /*Shift*/) {
  inputKeyDown(*this, Key);
}

void TForm1::Edit_KyuuyoKeyPress(Control* /*Sender*/, char& Key) { inputKeyPress(*this, Key); }

void TForm1::Edit_FuyouCntKeyPress(Control* /*Sender*/, char& Key) { inputKeyPress(*this, Key); }

EditBox* TForm1::box(CalcBox which) const {
  switch (which) {
    case CalcBox::Kyuuyo:
      return Edit_Kyuuyo;
    case CalcBox::FuyouCnt:
      return Edit_FuyouCnt;
    case CalcBox::Zeigaku:
      break;
  }
  return Edit_Zeigaku;
}

std::string TForm1::text(CalcBox which) const { return widetext::sjisText(box(which)->handle()); }

void TForm1::setText(CalcBox which, std::string_view sjis) {
  widetext::setSjisText(box(which)->handle(), sjis);
}

void TForm1::showResult(std::string_view sjis) {
  setText(CalcBox::Zeigaku, sjis);
  HWND result = Edit_Zeigaku->handle();
  const std::string shown = widetext::toUtf8(widetext::windowText(result));
  accessibility::announce(result,
                          widetext::fromUtf8(screenreader::resultWords(form::kForm1, shown)));
}

std::int32_t TForm1::spouseIndex() const { return RadioGroup1->itemIndex(); }

void TForm1::showMessage(std::string_view sjis) {
  showMessageDialog(widetext::fromU32(cp932::decode(sjis)));
}
