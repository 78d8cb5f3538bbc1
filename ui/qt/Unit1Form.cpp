// The form description of TForm1: every control with its position and size in
// client pixels (at 96 dpi and a 12-pixel font), its text and settings, the tab
// order and the bindings of events to handlers.

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>

#include "Unit1.h"
#include "platform/EditBox.h"
#include "platform/HandlerGuard.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

// "ＭＳ Ｐゴシック" where it is installed, else a proportional Japanese gothic of
// the same metrics. Such a font holds every character of code page 932, so Qt is
// told not to merge in fallback fonts: working out the fallbacks for each script of
// the window's texts took a third of the form's start-up. Its glyphs are drawn
// unhinted, as CJK text usually is: FreeType's autohinter on these outlines took
// another third, for no gain at 12 pixels with antialiasing. Without any of these
// fonts, any CJK sans, with fallbacks.
QFont TForm1::formFont() {
  static const QStringList japaneseGothics = {
      QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
      QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
      QStringLiteral("VL PGothic")};
  QFont font;
  font.setPixelSize(12);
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

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->move(at);
  label->adjustSize();  // labels size themselves to their text
  return label;
}

EditBox* edit(QWidget* parent, const char* name, const QRect& geometry, int maxBytes) {
  auto* edit = new EditBox(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(geometry);
  edit->setText(QStringLiteral("0"));
  edit->setMaxBytes(maxBytes);
  return edit;
}

}  // namespace

void TForm1::loadFormDescription() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Bransoli"));
  setFont(formFont());
  QWidget* c = client();

  Label1 = label(c, "Label1", QStringLiteral("税額"), {32, 200});
  Label2 = label(c, "Label2", QStringLiteral("社会保険など控除後の給与"), {32, 64});
  Label3 = label(c, "Label3", QStringLiteral("扶養家族の数"), {32, 136});
  Label4 = label(c, "Label4", QStringLiteral("円"), {312, 64});
  Label5 = label(c, "Label5", QStringLiteral("人"), {312, 136});
  Label6 = label(c, "Label6", QStringLiteral("平成11年4月以降対応"), {224, 8});
  Label7 = label(c, "Label7", QStringLiteral("Bransoli"), {112, 29});
  Label8 = label(c, "Label8", QStringLiteral("配偶者有無"), {32, 104});

  // Created in tab order: result, salary, dependents, separator, spouse, button.
  Edit_Zeigaku = edit(c, "Edit_Zeigaku", {184, 192, 121, 20}, 0);
  Edit_Zeigaku->setReadOnly(true);
  QPalette face = Edit_Zeigaku->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Window));  // reads as a display field
  Edit_Zeigaku->setPalette(face);
  Edit_Kyuuyo = edit(c, "Edit_Kyuuyo", {184, 56, 121, 20}, 8);
  Edit_FuyouCnt = edit(c, "Edit_FuyouCnt", {184, 128, 121, 20}, 2);

  Panel1 = new QFrame(c);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(24, 160, 313, 2);

  RadioGroup1 = new RadioGroup(c);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(184, 88, 121, 33);
  RadioGroup1->setItems({QStringLiteral("なし"), QStringLiteral("あり")}, 2);
  RadioGroup1->setItemIndex(0);

  Button2 = new PushButton(QStringLiteral("計算"), c);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(264, 168, 75, 17);
  Button2->setToolTip(QStringLiteral("税額を算出します。"));

  // A screen reader names each box and the spouse choice by the label beside it, and
  // reads the button's hint as its description.
  Edit_Zeigaku->setAccessibleName(Label1->text());
  Edit_Kyuuyo->setAccessibleName(Label2->text());
  Edit_FuyouCnt->setAccessibleName(Label3->text());
  RadioGroup1->setAccessibleName(Label8->text());
  Button2->setAccessibleDescription(Button2->toolTip());

  Label1->setBuddy(Edit_Zeigaku);
  Label2->setBuddy(Edit_Kyuuyo);
  Label3->setBuddy(Edit_FuyouCnt);

  setTabOrder(Edit_Zeigaku, Edit_Kyuuyo);
  setTabOrder(Edit_Kyuuyo, Edit_FuyouCnt);
  setTabOrder(Edit_FuyouCnt, RadioGroup1->button(0));
  setTabOrder(RadioGroup1->button(0), RadioGroup1->button(1));
  setTabOrder(RadioGroup1->button(1), Button2);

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

  fitClientToControls();
  setDesignedBounds({200, 107, 369, 251});
}
