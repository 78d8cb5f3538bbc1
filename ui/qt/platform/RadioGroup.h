// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An untitled framed group of radio choices in columns, exactly one of them selected.
// Only the selected choice is a tab stop; the group itself never is. (Qt would keep
// the tab stop on whichever choice last had the focus.)

#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  void setItems(const QStringList& items, int columns);
  [[nodiscard]] int itemIndex() const;
  void setItemIndex(int index);
  [[nodiscard]] QRadioButton* button(int index) const { return buttons_.value(index); }
  [[nodiscard]] int count() const { return static_cast<int>(buttons_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateTabStop();

  QList<QRadioButton*> buttons_;
};
