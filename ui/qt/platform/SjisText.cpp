// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SjisText.h"

#include <QList>

#include "Cp932.h"

std::u32string toU32(const QString& text) {
  const QList<uint> ucs4 = text.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

QString fromU32(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toSjis(const QString& text) { return cp932::encode(toU32(text)); }

QString fromSjis(std::string_view bytes) { return fromU32(cp932::decode(bytes)); }
