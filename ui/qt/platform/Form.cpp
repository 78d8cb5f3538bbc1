// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "Announcer.h"
#include "EditBoxAccessible.h"
#include "ScrollIntoView.h"

namespace {

// Until the window manager reports its frame, assume a classic one: a 4-pixel
// border and a 23-pixel caption bar.
constexpr QMargins kAssumedFrame{4, 23, 4, 4};

// Qt gives a plain top-level QWidget the accessible role of a client area; a
// screen reader should meet a form as a window, titled by its caption.
QAccessibleInterface* formAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("Form") && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      scrollArea_(new QScrollArea(this)),
      client_(new QWidget) {
  // Before any control exists: Qt keeps the first interface it makes for an object.
  static const bool factoriesInstalled = [] {
    QAccessible::installFactory(formAccessible);
    QAccessible::installFactory(editBoxAccessible);
    QAccessible::installFactory(announcerAccessible);
    return true;
  }();
  Q_UNUSED(factoriesInstalled);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);

  scrollArea_->setObjectName(QStringLiteral("formScrollArea"));
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);  // a QScrollArea is a tab stop by default
  scrollArea_->setWidgetResizable(false);
  scrollArea_->setWidget(client_);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Whatever moved the focus (Tab, a mnemonic, the program, the window's return
  // after a message), the control that has it is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && client_->isAncestorOf(now)) scrollIntoView(now);
  });
}

void Form::scrollIntoView(const QWidget* control) {
  const QRect bounds(control->mapTo(client_, QPoint(0, 0)), control->size());
  const QSize view = scrollArea_->viewport()->size();
  QScrollBar* horizontal = scrollArea_->horizontalScrollBar();
  QScrollBar* vertical = scrollArea_->verticalScrollBar();
  horizontal->setValue(viewStartShowing(horizontal->value(), view.width(), horizontal->maximum(),
                                        bounds.x(), bounds.width()));
  vertical->setValue(viewStartShowing(vertical->value(), view.height(), vertical->maximum(),
                                      bounds.y(), bounds.height()));
}

void Form::fitClientToControls() {
  const QRect extent = client_->childrenRect();
  client_->resize(extent.right() + 1, extent.bottom() + 1);
}

void Form::setDesignedBounds(const QRect& outer) {
  designedBounds_ = outer;
  outerSizeFitted_ = false;
  move(outer.topLeft());  // a top-level move places the frame
  resize(outer.size().shrunkBy(kAssumedFrame));
}

bool Form::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (!outerSizeFitted_ && designedBounds_.isValid()) fitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

void Form::fitOuterSize() {
  const QWindow* window = windowHandle();
  if (!window || window->frameMargins().isNull()) return;
  outerSizeFitted_ = true;
  // Never let a thick frame leave the controls too little room at start.
  const QSize client = designedBounds_.size().shrunkBy(window->frameMargins());
  resize(client.expandedTo(client_->size()));
  move(designedBounds_.topLeft());
}
