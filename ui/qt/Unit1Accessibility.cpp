// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader beyond its controls' names, roles and
// descriptions (from the form description): each new tax, spoken wherever the focus
// is (the result box never takes the focus for it).

#include "Unit1.h"
#include "platform/Announcer.h"

void TForm1::addScreenReaderSupport() { announcer_ = new Announcer(client()); }
