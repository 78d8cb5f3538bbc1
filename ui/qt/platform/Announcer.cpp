#include "Announcer.h"

#include <QAccessibleWidget>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);  // draws nothing, inside the corner of the controls' extent
  hide();
}

void Announcer::announce(const QString& text) {
  setAccessibleName(text);
  // Becoming showing is what the screen reader speaks, so hide first.
  hide();
  show();
}

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("Announcer") && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}
