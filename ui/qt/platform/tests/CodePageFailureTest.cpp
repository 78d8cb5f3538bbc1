// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key press in a box when the C library cannot open its code page 932 converter:
// no exception may leave the box's key handling, whose caller is Qt's event delivery.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <QApplication>
#include <QKeyEvent>
#include <cerrno>
#include <cstring>
#include <string>

#include "EditBox.h"

// Every iconv_open of this program for code page 932 fails, as in a C library
// without that module; other conversions are the C library's own.
extern "C" iconv_t iconv_open(const char* to, const char* from) {
  if (std::strcmp(to, "CP932") == 0 || std::strcmp(from, "CP932") == 0) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
  }
  using Open = iconv_t (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "iconv_open"));
  return real(to, from);
}

namespace {

TEST(CodePageFailure, ATypedCharacterThrowsNothingThroughTheBox) {
  EditBox box;
  box.setMaxBytes(8);
  std::string raised;
  box.onKeyPress = [&raised](QObject*, char& key) { raised += key; };
  box.show();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("あ"));
  EXPECT_NO_THROW(QApplication::sendEvent(&box, &press));
  // Without the converter the character is outside the code page: "?" for the
  // handlers, and the box refuses it.
  EXPECT_EQ(raised, "?");
  EXPECT_EQ(box.text(), QString());
  box.setText(QStringLiteral("12"));
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
  EXPECT_NO_THROW(QApplication::sendEvent(&box, &digit));
  EXPECT_EQ(box.text(), QStringLiteral("123"));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
