// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as a PNG of the given size for the desktop's icon theme.
// Larger sizes repeat each pixel of the 32 x 32 original (no smoothing), so the
// glyph keeps its hard edges at any size.
//
//   render_icon <size> <output.png>

#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "icons/mainicon.xpm"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_icon <size> <output.png>\n");
    return 2;
  }
  const int size = std::atoi(argv[1]);
  const QImage original(mainicon_xpm);
  if (original.isNull() || size <= 0 || size % original.width() != 0) {
    std::fprintf(stderr, "render_icon: size must be a multiple of %d\n", original.width());
    return 2;
  }
  const QImage scaled = original.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
