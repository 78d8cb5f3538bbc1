// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ns per CalcZeigaku call on inputs spread over every band of both tables, and ns
// per text for the leading-integer rule.
//
//   bench_zeigaku [--benchmark_repetitions=5]

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CalcZeigaku.h"
#include "TextRules.h"

namespace {

struct Input {
  std::int32_t kyuuyo, haiguusha, fuyouCnt;
};

constexpr std::size_t kInputs = 1 << 16;  // a power of two, so the index wraps with a mask

// Salary band first, then a salary in it; then a person count that puts the taxable
// amount in a tax band drawn the same way, so both band choices look random.
std::vector<Input> inputsAcrossEveryBand() {
  constexpr std::array<std::pair<std::int32_t, std::int32_t>, 6> kSalaryBands{{{0, 135416},
                                                                               {135417, 149999},
                                                                               {150000, 299999},
                                                                               {300000, 549999},
                                                                               {550000, 833333},
                                                                               {833334, 99999999}}};
  std::mt19937 rng(20261211);
  std::vector<Input> inputs;
  inputs.reserve(kInputs);
  while (inputs.size() < kInputs) {
    const auto [from, to] = kSalaryBands[std::uniform_int_distribution<std::size_t>(0, 5)(rng)];
    const std::int32_t kyuuyo = std::uniform_int_distribution<std::int32_t>(from, to)(rng);
    const std::int32_t haiguusha = std::uniform_int_distribution<std::int32_t>(0, 1)(rng);
    const std::int32_t fuyouCnt = std::uniform_int_distribution<std::int32_t>(-9, 99)(rng);
    inputs.push_back({kyuuyo, haiguusha, fuyouCnt});
  }
  return inputs;
}

void BM_CalcZeigaku(benchmark::State& state) {
  const std::vector<Input> inputs = inputsAcrossEveryBand();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& in = inputs[i++ & (kInputs - 1)];
    std::int32_t zeigaku = 0;
    benchmark::DoNotOptimize(CalcZeigaku(in.kyuuyo, in.haiguusha, in.fuyouCnt, zeigaku));
    benchmark::DoNotOptimize(zeigaku);
  }
}
BENCHMARK(BM_CalcZeigaku);

void BM_LeadingInteger(benchmark::State& state) {
  std::mt19937 rng(7);
  const std::array<std::string, 8> shapes{"300000", " +12",  "99999999", "-5",
                                          "abc",    "12abc", "",         "\x82\x50\x82\x51"};
  std::vector<std::string> texts;
  for (std::size_t n = 0; n < 1024; ++n) texts.push_back(shapes[rng() % shapes.size()]);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(leadingInteger(texts[i++ & 1023]));
}
BENCHMARK(BM_LeadingInteger);

}  // namespace

BENCHMARK_MAIN();
