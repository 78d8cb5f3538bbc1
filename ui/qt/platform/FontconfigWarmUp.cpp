// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// fontconfig reads the decimal mark of <double> values from the locale, which the
// main thread may still switch with setlocale: on the shared locale that would be a
// data race, and a "," locale midway could misread "1.5". The thread therefore reads
// under a "C" locale of its own (uselocale), which setlocale never touches.
// FcInit is safe to call from any thread; Qt's later call finds the configuration.
FontconfigWarmUp::FontconfigWarmUp()
    : cLocale_(newlocale(LC_ALL_MASK, "C", nullptr)), thread_([locale = cLocale_] {
        if (locale) uselocale(locale);
        FcInit();
        uselocale(LC_GLOBAL_LOCALE);
      }) {}

FontconfigWarmUp::~FontconfigWarmUp() {
  wait();
  if (cLocale_) freelocale(cLocale_);
}

void FontconfigWarmUp::wait() {
  if (thread_.joinable()) thread_.join();
}
