// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalcZeigaku on arbitrary int32 inputs (the sanitizers catch undefined behaviour):
// -1 exactly for a negative salary with the tax left untouched, otherwise a tax of
// 0 or more in whole tens of yen, and inside the window's domain the same tax as
// the tolerance formulation.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CalcZeigaku.h"
#include "ToleranceTax.h"

namespace {

constexpr std::int32_t kUntouched = -123456789;

std::int32_t readInt32(const std::uint8_t* bytes) {
  std::int32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// What the window can pass: an eight-byte salary box and a two-byte dependents box.
bool insideWindowDomain(std::int32_t kyuuyo, std::int32_t haiguusha, std::int32_t fuyouCnt) {
  return kyuuyo >= 0 && kyuuyo <= 99'999'999 && (haiguusha == 0 || haiguusha == 1) &&
         fuyouCnt >= -9 && fuyouCnt <= 99;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != 12) return -1;  // three int32s; anything else is not an input
  const std::int32_t kyuuyo = readInt32(data);
  const std::int32_t haiguusha = readInt32(data + 4);
  const std::int32_t fuyouCnt = readInt32(data + 8);

  std::int32_t zeigaku = kUntouched;
  const std::int32_t status = CalcZeigaku(kyuuyo, haiguusha, fuyouCnt, zeigaku);
  if (kyuuyo < 0) {
    if (status != -1 || zeigaku != kUntouched) std::abort();
    return 0;
  }
  if (status != 0 || zeigaku < 0 || zeigaku % 10 != 0) std::abort();
  if (insideWindowDomain(kyuuyo, haiguusha, fuyouCnt) &&
      zeigaku != tolerance::tax(kyuuyo, 1 + haiguusha + fuyouCnt)) {
    std::abort();
  }

  // Raw int32s seldom land inside the window's domain, so every input is also folded
  // into it and compared there.
  const auto foldedKyuuyo =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(kyuuyo) % 100'000'000u);
  const auto foldedHaiguusha =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(haiguusha) & 1u);
  const auto foldedFuyouCnt =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(fuyouCnt) % 109u) - 9;
  std::int32_t foldedZeigaku = kUntouched;
  if (CalcZeigaku(foldedKyuuyo, foldedHaiguusha, foldedFuyouCnt, foldedZeigaku) != 0 ||
      foldedZeigaku != tolerance::tax(foldedKyuuyo, 1 + foldedHaiguusha + foldedFuyouCnt)) {
    std::abort();
  }
  return 0;
}
