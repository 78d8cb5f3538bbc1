// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window laid out in fixed pixel positions, the way a form designer
// stores it: controls go on client(), which never stretches; when the window is made
// smaller than the controls' extent, scroll bars appear, and a control that takes
// the focus is scrolled into view.
//
// The window offers minimise and close but no maximise, and is resizable.
// setDesignedBounds() places it by its outer frame, once the window manager has
// told how thick its frame is.

#include <QRect>
#include <QWidget>

class QScrollArea;

class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);

  [[nodiscard]] QWidget* client() const { return client_; }

  // Outer position and size, frame and caption bar included.
  void setDesignedBounds(const QRect& outer);
  // Sizes the client to the extent of its controls; call once they are all placed.
  void fitClientToControls();
  // Scrolls the least that shows a control of the client whole (its start, if it is
  // larger than the view).
  void scrollIntoView(const QWidget* control);

 protected:
  bool event(QEvent* event) override;

 private:
  void fitOuterSize();

  QScrollArea* scrollArea_;
  QWidget* client_;
  QRect designedBounds_;
  bool outerSizeFitted_ = false;
};
