// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading fontconfig's configuration takes a few milliseconds before the first text
// can be laid out. This starts it on another thread, so it overlaps the rest of the
// start-up that needs no fonts (translations, the icon); wait() before the first
// widget is created. fontconfig reads the environment: start it only once nothing
// writes the environment any more, after the application object is built.

#include <locale.h>

#include <thread>

class FontconfigWarmUp {
 public:
  FontconfigWarmUp();
  ~FontconfigWarmUp();
  FontconfigWarmUp(const FontconfigWarmUp&) = delete;
  FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

  void wait();

 private:
  locale_t cLocale_;
  std::thread thread_;
};
