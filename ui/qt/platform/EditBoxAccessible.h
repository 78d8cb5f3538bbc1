// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of an EditBox: its text, selection and caret, as from
// Qt's own line-edit interface, with two differences:
//  - one text-attribute run covers the whole text. Qt's line edit reports every run
//    as empty, and Orca builds a field's spoken value from the runs, so it would
//    read "13070" as "1307". No Qt bug is filed for it; it can go once
//    AccessibilityTest's AttributeRunsCoverTheWholeValue passes on Qt's own
//    interface;
//  - text that an assistive tool inserts keeps the box's byte limit, as a paste does.
//    Qt's own interface sets such text as if the program had.

class QAccessibleInterface;
class QObject;
class QString;

// A QAccessible factory for EditBox.
QAccessibleInterface* editBoxAccessible(const QString& className, QObject* object);
