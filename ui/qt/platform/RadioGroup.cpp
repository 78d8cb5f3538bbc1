// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <qdrawutil.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QMargins>
#include <QPainter>
#include <QRadioButton>

namespace {
// The choices inside the frame: clear of its line on the left, close to it elsewhere,
// so that two rows of the form's font fit the group's described height.
constexpr QMargins kChoiceMargins{8, 2, 4, 2};
}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void RadioGroup::setItems(const QStringList& items, int columns) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(kChoiceMargins);
  layout->setSpacing(0);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* choice = new QRadioButton(items[i], this);
    choice->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
    group->addButton(choice, i);
    layout->addWidget(choice, i / columns, i % columns);
    buttons_.append(choice);
  }
  for (int column = 0; column < columns; ++column) layout->setColumnStretch(column, 1);
  connect(group, &QButtonGroup::idToggled, this, &RadioGroup::updateTabStop);
  updateTabStop();
}

int RadioGroup::itemIndex() const {
  for (int i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->isChecked()) return i;
  }
  return -1;
}

void RadioGroup::setItemIndex(int index) {
  if (QRadioButton* choice = button(index)) choice->setChecked(true);
}

void RadioGroup::updateTabStop() {
  // Arrow keys still move between the choices: Qt's radio buttons look for
  // siblings that accept focus at all, and a click focus is enough.
  for (QRadioButton* choice : std::as_const(buttons_)) {
    choice->setFocusPolicy(choice->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void RadioGroup::paintEvent(QPaintEvent*) {
  // An etched frame, drawn here rather than by the style: Qt's Fusion style paints a
  // group box from a PNG resource, and reading it loads every image-format plugin
  // (GIF, ICO, JPEG and libjpeg) during the window's first paint.
  QPainter painter(this);
  qDrawShadeRect(&painter, rect(), palette(), true, 1);
}
