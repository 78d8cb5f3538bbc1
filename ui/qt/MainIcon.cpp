// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainIcon.h"

#include <QImage>
#include <QPixmap>

#include "icons/mainicon.xpm"

QIcon mainIcon() {
  const QImage original(mainicon_xpm);
  QIcon icon(QPixmap::fromImage(original));
  for (int factor : {2, 4}) {
    icon.addPixmap(QPixmap::fromImage(
        original.scaled(original.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  }
  return icon;
}
