// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's one window, Windows edition.
//
// TForm1 holds the controls in the order its form description creates them and the
// five event handlers bound to them. The handlers forward to the Calculate command
// and the key rules (command/), which see the window only through CalcWindow: read
// and write a box's text as Shift-JIS bytes, read the spouse selection, show a
// message. The window speaks UTF-16 to Windows and converts at this edge. The
// Win32 behaviour those rules rely on (byte limits, key-down and character events,
// select-on-focus, tab order, the application window) lives in platform/.

#include <windows.h>

#include "CalcWindow.h"
#include "FormDescription.h"
#include "platform/EditBox.h"
#include "platform/Form.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

class FormOwner;

class TForm1 : public Form, private CalcWindow {
 public:
  explicit TForm1(FormOwner* owner);
  ~TForm1() override;

  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;
  Label* Label6;
  Label* Label7;
  Label* Label8;
  EditBox* Edit_Zeigaku;
  EditBox* Edit_Kyuuyo;
  EditBox* Edit_FuyouCnt;
  Panel* Panel1;
  RadioGroup* RadioGroup1;
  PushButton* Button2;

  void Button2Click(Control* Sender);
  void Edit_KyuuyoKeyDown(Control* Sender, WORD& Key, ShiftState Shift);
  void Edit_FuyouCntKeyDown(Control* Sender, WORD& Key, ShiftState Shift);
  void Edit_KyuuyoKeyPress(Control* Sender, char& Key);
  void Edit_FuyouCntKeyPress(Control* Sender, char& Key);

  // The edit box that plays the given part for the Calculate command.
  [[nodiscard]] EditBox* box(CalcBox which) const;

 private:
  void loadFormDescription();
  // The names and descriptions the native controls lack; the result box as the
  // live region that announces each new tax.
  void addScreenReaderSupport();

  [[nodiscard]] std::string text(CalcBox which) const override;
  void setText(CalcBox which, std::string_view sjis) override;
  void showResult(std::string_view sjis) override;
  [[nodiscard]] std::int32_t spouseIndex() const override;
  void showMessage(std::string_view sjis) override;
};

extern TForm1* Form1;
