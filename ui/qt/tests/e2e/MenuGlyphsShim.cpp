// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program by menu_glyphs.sh: when a menu shows, writes each of
// its items to the file BRANSOLI_MENU_GLYPHS, one line each, "drawn" or "boxes"
// (some character of the item has no glyph in the font the menu lays it out with,
// fallbacks included), then the item's text.

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QMenu>
#include <QTextLayout>
#include <QTextStream>

namespace {

bool everyCharacterHasAGlyph(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) return false;  // the font's "missing glyph", an empty box
    }
  }
  return true;
}

class MenuGlyphs : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() != QEvent::Show || menu == nullptr) return false;
    QFile report(qEnvironmentVariable("BRANSOLI_MENU_GLYPHS"));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
    QTextStream out(&report);
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      // The caption without its access-key marks, and the shortcut after the tab.
      QString text = action->text();
      text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
      text.replace(u'\t', u' ');
      out << (everyCharacterHasAGlyph(text, menu->font()) ? "drawn\t" : "boxes\t") << text << '\n';
    }
    return false;
  }
};

void watchMenus() { qApp->installEventFilter(new MenuGlyphs(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchMenus)
