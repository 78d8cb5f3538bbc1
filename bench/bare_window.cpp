// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a bare Qt Widgets window with the main
// window's caption and client size, nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bransoli"));
  window.resize(361, 224);
  window.show();
  return application.exec();
}
