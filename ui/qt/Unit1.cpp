// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "CalculateCommand.h"
#include "ScreenReader.h"
#include "platform/Announcer.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/EditBox.h"
#include "platform/RadioGroup.h"
#include "platform/SjisText.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(Application* /*owner: keeps the window for the whole run*/) {
  loadFormDescription();
  addScreenReaderSupport();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Button2Click(QObject* /*Sender*/) { runCalculate(*this); }

void TForm1::Edit_KyuuyoKeyDown(QObject* /*Sender*/, quint16& Key,
                                Qt::KeyboardModifiers /*Shift*/) {
  inputKeyDown(*this, Key);
}

void TForm1::Edit_FuyouCntKeyDown(QObject* /*Sender*/, quint16& Key,
                                  Qt::KeyboardModifiers /*Shift*/) {
  inputKeyDown(*this, Key);
}

void TForm1::Edit_KyuuyoKeyPress(QObject* /*Sender*/, char& Key) { inputKeyPress(*this, Key); }

void TForm1::Edit_FuyouCntKeyPress(QObject* /*Sender*/, char& Key) { inputKeyPress(*this, Key); }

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

std::string TForm1::text(CalcBox which) const { return toSjis(box(which)->text()); }

void TForm1::setText(CalcBox which, std::string_view sjis) { box(which)->setText(fromSjis(sjis)); }

void TForm1::showResult(std::string_view sjis) {
  setText(CalcBox::Zeigaku, sjis);
  const std::string shown = Edit_Zeigaku->text().toStdString();
  announcer_->announce(QString::fromStdString(screenreader::resultWords(form::kForm1, shown)));
}

std::int32_t TForm1::spouseIndex() const { return RadioGroup1->itemIndex(); }

void TForm1::showMessage(std::string_view sjis) { showMessageDialog(fromSjis(sjis)); }
