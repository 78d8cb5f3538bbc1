// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 built from the form description the two editions share (FormDescription.h),
// and the bindings of events to handlers.

#include "Unit1.h"

void TForm1::loadFormDescription() {
  Label1 = add<Label>("Label1");
  Label2 = add<Label>("Label2");
  Label3 = add<Label>("Label3");
  Label4 = add<Label>("Label4");
  Label5 = add<Label>("Label5");
  Label6 = add<Label>("Label6");
  Label7 = add<Label>("Label7");
  Label8 = add<Label>("Label8");
  Edit_Zeigaku = add<EditBox>("Edit_Zeigaku");
  Edit_Kyuuyo = add<EditBox>("Edit_Kyuuyo");
  Edit_FuyouCnt = add<EditBox>("Edit_FuyouCnt");
  Panel1 = add<Panel>("Panel1");
  RadioGroup1 = add<RadioGroup>("RadioGroup1");
  Button2 = add<PushButton>("Button2");
  controlsCreated();

  Button2->onClick = [this] { Button2Click(Button2); };
  Edit_Kyuuyo->onKeyDown = [this](Control* s, WORD& k, ShiftState m) {
    Edit_KyuuyoKeyDown(s, k, m);
  };
  Edit_FuyouCnt->onKeyDown = [this](Control* s, WORD& k, ShiftState m) {
    Edit_FuyouCntKeyDown(s, k, m);
  };
  Edit_Kyuuyo->onKeyPress = [this](Control* s, char& k) { Edit_KyuuyoKeyPress(s, k); };
  Edit_FuyouCnt->onKeyPress = [this](Control* s, char& k) { Edit_FuyouCntKeyPress(s, k); };
}
