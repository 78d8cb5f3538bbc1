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
