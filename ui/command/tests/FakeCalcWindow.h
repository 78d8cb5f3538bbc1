// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window made of three strings and an index that writes down what the command did.

#include <cstdint>
#include <string>
#include <vector>

#include "CalcWindow.h"

class FakeCalcWindow final : public CalcWindow {
 public:
  std::string kyuuyo = "0";
  std::string fuyouCnt = "0";
  std::string zeigakuText = "0";
  std::int32_t spouse = 0;

  std::vector<std::string> log;                  // every operation, in order
  std::vector<std::string> messages;             // texts of the message boxes shown
  std::vector<std::string> resultDuringMessage;  // what the result box showed meanwhile
  std::vector<std::string> spoken;               // the results given to a screen reader

  [[nodiscard]] std::string text(CalcBox box) const override {
    const_cast<FakeCalcWindow*>(this)->log.push_back("read " + name(box));
    return box == CalcBox::Kyuuyo ? kyuuyo : box == CalcBox::FuyouCnt ? fuyouCnt : zeigakuText;
  }
  void setText(CalcBox box, std::string_view sjis) override {
    log.push_back("write " + name(box) + " " + std::string(sjis));
    (box == CalcBox::Kyuuyo ? kyuuyo : box == CalcBox::FuyouCnt ? fuyouCnt : zeigakuText) = sjis;
  }
  void showResult(std::string_view sjis) override {
    setText(CalcBox::Zeigaku, sjis);
    spoken.emplace_back(sjis);
  }
  [[nodiscard]] std::int32_t spouseIndex() const override {
    const_cast<FakeCalcWindow*>(this)->log.emplace_back("read spouse");
    return spouse;
  }
  void showMessage(std::string_view sjis) override {
    log.emplace_back("message");
    messages.emplace_back(sjis);
    resultDuringMessage.push_back(zeigakuText);
  }

 private:
  static std::string name(CalcBox box) {
    return box == CalcBox::Kyuuyo ? "kyuuyo" : box == CalcBox::FuyouCnt ? "fuyouCnt" : "zeigaku";
  }
};
