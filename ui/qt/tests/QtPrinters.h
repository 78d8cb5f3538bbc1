// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QString in a failed check reads as its text, not as a list of 2-byte objects;
// in a QStringList too. Found by GoogleTest through argument-dependent lookup.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
