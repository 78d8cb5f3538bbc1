// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the screen density the run was started with (QT_SCALE_FACTOR, 1 by
// default): every figure stays in the form's own pixels, the window and its controls
// scale together, no text is clipped, and the icon stays crisp. Saves a screenshot
// to $BRANSOLI_ARTIFACTS as scale-<factor>.png.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "MainIcon.h"
#include "TestInput.h"
#include "Unit1.h"
#include "icons/mainicon.xpm"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/PushButton.h"
#include "platform/RadioGroup.h"

namespace {

qreal scaleFactor() {
  bool ok = false;
  const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? factor : 1.0;
}

class ScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  TForm1 form{&app()};
};

TEST_F(ScaleTest, TheWholeWindowScalesByTheFactor) {
  const qreal factor = scaleFactor();
  EXPECT_DOUBLE_EQ(form.windowHandle()->devicePixelRatio(), factor);

  // In the form's own pixels nothing moves...
  EXPECT_EQ(form.Edit_Kyuuyo->geometry(), QRect(184, 56, 121, 20));
  EXPECT_EQ(form.RadioGroup1->geometry(), QRect(184, 88, 121, 33));
  EXPECT_EQ(form.Button2->geometry(), QRect(264, 168, 75, 17));
  // ...and on the screen everything is factor times larger.
  const QImage shot = form.grab().toImage();
  EXPECT_EQ(shot.size(), (QSizeF(form.size()) * factor).toSize());

  const QString artifacts = qEnvironmentVariable("BRANSOLI_ARTIFACTS");
  if (!artifacts.isEmpty()) {
    QDir().mkpath(artifacts);
    shot.save(artifacts + QStringLiteral("/scale-%1.png").arg(factor));
  }
}

TEST_F(ScaleTest, NoTextIsClipped) {
  for (QWidget* control : form.client()->findChildren<QWidget*>()) {
    QString text;
    int room = control->width();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      text = button->text();
      if (control->inherits("QRadioButton")) room -= 20;  // the round indicator and its gap
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      text = edit->text();
      room -= 6;  // frame and inner margins
    }
    if (text.isEmpty()) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    const QFontMetrics metrics = control->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(text), room);
    EXPECT_LE(metrics.height(), control->height());
  }
}

TEST_F(ScaleTest, TheIconRepeatsItsPixelsAtTwiceTheSize) {
  const QImage original = QImage(mainicon_xpm).convertToFormat(QImage::Format_ARGB32);
  const QImage large =
      mainIcon().pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(large.size(), QSize(64, 64));
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      ASSERT_EQ(large.pixel(x, y), original.pixel(x / 2, y / 2)) << x << "," << y;
    }
  }
}

}  // namespace
