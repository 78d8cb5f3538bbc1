// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any window that shows the form's Japanese text: the bare window with
// one label in the form's own font. Against bare_window it prices text itself
// (fontconfig's configuration and font list, the font file, shaping, glyphs), which
// no window with a caption in Japanese can skip; against the program, what the
// program adds beyond its first text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setFont(TForm1::formFont());
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bransoli"));
  window.resize(361, 224);
  auto* label = new QLabel(QStringLiteral("社会保険など控除後の給与"), &window);
  label->move(8, 8);
  window.show();
  return application.exec();
}
