// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Native Wayland lets no program place or raise its own windows. A dialog without a
// parent is a toplevel of its own there: the compositor may put it anywhere and let
// the main window come above it, which then takes no input while the dialog is
// modal. So on Wayland both dialogs are transient for the main window
// (xdg_toplevel.set_parent), and the compositor keeps them above it.
bool nativeWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window a dialog belongs to: the active one, else the main window on screen.
QWidget* owningWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && !qobject_cast<QDialog*>(widget)) return widget;
  }
  return nullptr;
}

void runModal(QMessageBox& box) {
  // The text is the alert's accessible name, which every screen reader speaks as it
  // opens; screen readers differ in where they look for more (a label inside, or
  // the description), so the name alone carries it and nothing is said twice. The
  // caption stays on the title bar.
  box.setAccessibleName(box.text());
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setWindowTitle(QApplication::applicationName());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void showMessageDialog(const QString& text) {
  // On X11 no parent: the window manager centres it on the screen.
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::NoButton,
                  nativeWayland() ? owningWindow() : nullptr);
  box.setObjectName(QStringLiteral("messageDialog"));
  runModal(box);
}

void showExceptionDialog(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QString(), message + QLatin1Char('.'),
                  QMessageBox::NoButton,
                  nativeWayland() ? owningWindow() : QApplication::activeWindow());
  box.setObjectName(QStringLiteral("exceptionDialog"));
  runModal(box);
}

void showExceptionDialog(std::string_view narrow) {
  showExceptionDialog(QString::fromLocal8Bit(narrow.data(), static_cast<qsizetype>(narrow.size())));
}
