// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader beyond what oleacc's standard proxies of its
// controls say: the spouse group's name, the unit beside each input box and the
// button's hint as descriptions, and each new tax, spoken wherever the focus is
// (the result box never takes the focus for it).

#include <initializer_list>

#include "ScreenReader.h"
#include "Unit1.h"
#include "platform/Accessibility.h"
#include "platform/WideText.h"

void TForm1::addScreenReaderSupport() {
  const std::initializer_list<const Control*> described{Edit_Zeigaku, Edit_Kyuuyo, Edit_FuyouCnt,
                                                        RadioGroup1, Button2};
  for (const Control* control : described) {
    accessibility::describe(
        control->handle(),
        widetext::fromUtf8(screenreader::name(form::kForm1, control->described())),
        widetext::fromUtf8(screenreader::description(form::kForm1, control->described())));
  }
  accessibility::makeLiveRegion(Edit_Zeigaku->handle());
}
