// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 built from the form description the two editions share (FormDescription.h),
// and the bindings of events to handlers.

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>

#include "FormDescription.h"
#include "ScreenReader.h"
#include "Unit1.h"
#include "platform/EditBox.h"
#include "platform/HandlerGuard.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

// The described face where it is installed, else the first of the described
// fallbacks that is. Such a font holds every character of code page 932, so Qt is
// told not to merge in fallback fonts: working out the fallbacks for each script of
// the window's texts took a third of the form's start-up. Its glyphs are drawn
// unhinted, as CJK text usually is: FreeType's autohinter on these outlines took
// another third, for no gain at 12 pixels with antialiasing. Without any of these
// fonts, any CJK sans, with fallbacks.
QFont TForm1::formFont() {
  static const QStringList japaneseGothics = [] {
    QStringList faces{QString::fromUtf8(form::kForm1.fontName)};
    for (std::string_view face : form::kForm1.fontFallbacks) {
      faces << QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    }
    return faces;
  }();
  QFont font;
  font.setPixelSize(form::kForm1.fontHeight);
  // Exact names: hasFamily() would also ask fontconfig for aliases, a slow match.
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : japaneseGothics) {
    if (installed.contains(family)) {
      font.setFamily(family);
      font.setStyleStrategy(QFont::NoFontMerging);
      font.setHintingPreference(QFont::PreferNoHinting);
      return font;
    }
  }
  font.setFamilies(japaneseGothics + QStringList{QStringLiteral("sans-serif")});
  return font;
}

namespace {

const form::Control& described(std::string_view name) { return form::control(form::kForm1, name); }
// The same, for building it as that kind of control.
const form::Control& described(std::string_view name, form::Kind kind) {
  return form::control(form::kForm1, name, kind);
}

QString fromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QRect toRect(const form::Bounds& b) { return {b.left, b.top, b.width, b.height}; }

template <typename W>
W* named(W* widget, const form::Control& c) {
  widget->setObjectName(fromUtf8(c.name));
  return widget;
}

QLabel* label(QWidget* parent, std::string_view name) {
  const form::Control& c = described(name, form::Kind::Label);
  auto* label = named(new QLabel(fromUtf8(c.text), parent), c);
  label->move(c.bounds.left, c.bounds.top);
  label->adjustSize();  // labels size themselves to their text
  return label;
}

EditBox* edit(QWidget* parent, std::string_view name) {
  const form::Control& c = described(name, form::Kind::Edit);
  auto* edit = named(new EditBox(parent), c);
  edit->setGeometry(toRect(c.bounds));
  edit->setText(fromUtf8(c.text));
  edit->setMaxBytes(c.maxBytes);
  edit->setReadOnly(c.readOnly);
  if (c.faceColour) {  // reads as a display field
    QPalette face = edit->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    edit->setPalette(face);
  }
  return edit;
}

}  // namespace

void TForm1::loadFormDescription() {
  setObjectName(fromUtf8(form::kForm1.name));
  setWindowTitle(fromUtf8(form::kForm1.caption));
  setFont(formFont());
  createControls();
  describeToScreenReaders();
  chainTabStops();
  bindHandlers();
  fitClientToControls();
  const form::Bounds& outer = form::kForm1.outer;
  setDesignedBounds({outer.left, outer.top, outer.width, outer.height});
}

void TForm1::createControls() {
  QWidget* c = client();
  Label1 = label(c, "Label1");
  Label2 = label(c, "Label2");
  Label3 = label(c, "Label3");
  Label4 = label(c, "Label4");
  Label5 = label(c, "Label5");
  Label6 = label(c, "Label6");
  Label7 = label(c, "Label7");
  Label8 = label(c, "Label8");

  Edit_Zeigaku = edit(c, "Edit_Zeigaku");
  Edit_Kyuuyo = edit(c, "Edit_Kyuuyo");
  Edit_FuyouCnt = edit(c, "Edit_FuyouCnt");

  const form::Control& panel = described("Panel1", form::Kind::Panel);
  Panel1 = named(new QFrame(c), panel);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(toRect(panel.bounds));

  const form::Control& group = described("RadioGroup1", form::Kind::RadioGroup);
  RadioGroup1 = named(new RadioGroup(c), group);
  RadioGroup1->setGeometry(toRect(group.bounds));
  QStringList items;
  for (std::string_view item : group.items) items << fromUtf8(item);
  RadioGroup1->setItems(items, group.columns);
  RadioGroup1->setItemIndex(group.itemIndex);

  const form::Control& button = described("Button2", form::Kind::Button);
  Button2 = named(new PushButton(fromUtf8(button.text), c), button);
  Button2->setGeometry(toRect(button.bounds));
  Button2->setToolTip(fromUtf8(button.hint));
}

// What a screen reader is told is the core's (ScreenReader.h); each box is also its
// label's buddy, for the label's access key.
void TForm1::describeToScreenReaders() {
  QWidget* c = client();
  for (const form::Control& d : form::kForm1.controls) {
    if (d.kind == form::Kind::Label) continue;
    auto* w = c->findChild<QWidget*>(fromUtf8(d.name));
    const std::string_view name = screenreader::name(form::kForm1, d);
    const std::string_view description = screenreader::description(form::kForm1, d);
    if (!name.empty()) w->setAccessibleName(fromUtf8(name));
    if (!description.empty()) w->setAccessibleDescription(fromUtf8(description));
    if (d.kind == form::Kind::Edit) c->findChild<QLabel*>(fromUtf8(d.labelledBy))->setBuddy(w);
  }
}

// The tab order is the form's; a radio group is entered at its choices, of which
// only the selected one is a stop.
void TForm1::chainTabStops() {
  QWidget* c = client();
  QWidgetList chain;
  for (std::string_view name : form::kForm1.tabOrder) {
    const form::Control& d = described(name);
    if (!form::isTabStop(d.kind)) continue;
    if (d.kind == form::Kind::RadioGroup) {
      auto* choices = c->findChild<RadioGroup*>(fromUtf8(name));
      for (int i = 0; i < choices->count(); ++i) chain << choices->button(i);
    } else {
      chain << c->findChild<QWidget*>(fromUtf8(name));
    }
  }
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::bindHandlers() {
  connect(Button2, &PushButton::clicked, this,
          [this] { runHandlerGuarded([this] { Button2Click(Button2); }); });
  Edit_Kyuuyo->onKeyDown = [this](QObject* s, quint16& k, Qt::KeyboardModifiers m) {
    Edit_KyuuyoKeyDown(s, k, m);
  };
  Edit_FuyouCnt->onKeyDown = [this](QObject* s, quint16& k, Qt::KeyboardModifiers m) {
    Edit_FuyouCntKeyDown(s, k, m);
  };
  Edit_Kyuuyo->onKeyPress = [this](QObject* s, char& k) { Edit_KyuuyoKeyPress(s, k); };
  Edit_FuyouCnt->onKeyPress = [this](QObject* s, char& k) { Edit_FuyouCntKeyPress(s, k); };
}
