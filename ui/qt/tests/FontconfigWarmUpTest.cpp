// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fontconfig's configuration read on the warm-up thread while the process's locale
// switches, as the application object's setlocale switches it on start-up, between
// "C" and a locale whose decimal mark is ",". Every <double> must read as written.
// The comma locale is compiled for the test with localedef (Debian's locales).

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "FontconfigWarmUp.h"

namespace {

constexpr int doubleCount = 20000;

TEST(FontconfigWarmUp, ReadsDecimalsWhileTheLocaleSwitches) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.path().toStdString();
  const std::string compile =
      "localedef -i de_DE -f UTF-8 '" + path + "/de_DE.UTF-8' >/dev/null 2>&1";
  ASSERT_EQ(std::system(compile.c_str()), 0) << "localedef could not compile de_DE";
  setenv("LOCPATH", path.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  std::setlocale(LC_NUMERIC, "C");

  {
    std::ofstream config(path + "/fonts.conf");
    config << "<?xml version=\"1.0\"?>\n<fontconfig><match target=\"pattern\">\n";
    for (int i = 0; i < doubleCount; ++i) {
      config << "<edit name=\"pixelsize\" mode=\"append\"><double>1.5</double></edit>\n";
    }
    config << "</match></fontconfig>\n";
  }
  setenv("FONTCONFIG_FILE", (path + "/fonts.conf").c_str(), 1);

  std::atomic<bool> done = false;
  std::thread switcher([&done] {
    while (!done) {
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
      std::setlocale(LC_NUMERIC, "C");
    }
  });
  FontconfigWarmUp warmUp;
  warmUp.wait();
  done = true;
  switcher.join();

  FcPattern* pattern = FcPatternCreate();
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  int read = 0;
  int readAsWritten = 0;
  for (double value = 0; FcPatternGetDouble(pattern, FC_PIXEL_SIZE, read, &value) == FcResultMatch;
       ++read) {
    if (value == 1.5) ++readAsWritten;
  }
  FcPatternDestroy(pattern);
  EXPECT_EQ(read, doubleCount);
  EXPECT_EQ(readAsWritten, doubleCount);
}

}  // namespace
