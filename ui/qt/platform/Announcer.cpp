// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessibleWidget>
#include <QEvent>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);  // draws nothing, inside the corner of the controls' extent
  hide();
  window()->installEventFilter(this);
  inactiveFallback_.setSingleShot(true);
  inactiveFallback_.setInterval(1000);
  connect(&inactiveFallback_, &QTimer::timeout, this, [this] {
    if (!pending_.isNull()) showPending();
  });
}

void Announcer::announce(const QString& text) {
  pending_ = text;
  if (window()->isActiveWindow()) {
    showPending();
  } else {
    inactiveFallback_.start();
  }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate && !pending_.isNull()) {
    // After the focus has returned to its control, which Qt settles in this event.
    QTimer::singleShot(0, this, [this] {
      if (!pending_.isNull()) showPending();
    });
  }
  return false;
}

void Announcer::showPending() {
  inactiveFallback_.stop();
  setAccessibleName(pending_);
  pending_ = QString();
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
