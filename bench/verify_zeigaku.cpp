// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Differential verifier: CalcZeigaku (scaled integers) against the tolerance formulas
// in double, over salaries 0..99,999,999 and every count of persons the window can
// produce (earner + spouse + dependents, -8..101), on all cores.
//
//   verify_zeigaku [--from N] [--to N] [--stride N]
//
// Prints "checked N, mismatched M" and exits non-zero on any mismatch, and when the
// range holds no salary to check.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "CalcZeigaku.h"
#include "ToleranceTax.h"

namespace {

struct SpouseAndDependents {
  std::int32_t haiguusha, fuyouCnt;
};

// No spouse with -9..99 dependents covers persons -8..100; a spouse with 99 gives 101.
std::vector<SpouseAndDependents> everyPersonCount() {
  std::vector<SpouseAndDependents> inputs;
  for (std::int32_t f = -9; f <= 99; ++f) inputs.push_back({0, f});
  inputs.push_back({1, 99});
  return inputs;
}

struct Options {
  std::int64_t from = 0, to = 99'999'999, stride = 1;
};

[[noreturn]] void usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--from N] [--to N] [--stride N]\n", program);
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 == argc) usage(argv[0]);
    char* end = nullptr;
    const std::int64_t value = std::strtoll(argv[i + 1], &end, 10);
    if (end == argv[i + 1] || *end != '\0') usage(argv[0]);
    if (!std::strcmp(argv[i], "--from"))
      options.from = value;
    else if (!std::strcmp(argv[i], "--to"))
      options.to = value;
    else if (!std::strcmp(argv[i], "--stride"))
      options.stride = std::max<std::int64_t>(1, value);
    else
      usage(argv[0]);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (options.from > options.to || options.from < 0 || options.to > 99'999'999) {
    std::fprintf(
        stderr,
        "verify_zeigaku: --from %lld --to %lld: the salaries must run upward within 0..99999999\n",
        static_cast<long long>(options.from), static_cast<long long>(options.to));
    return 2;
  }
  const std::vector<SpouseAndDependents> inputs = everyPersonCount();
  const std::int64_t salaryCount = (options.to - options.from) / options.stride + 1;
  constexpr std::int64_t kChunk = 100'000;

  std::atomic<std::int64_t> nextChunk{0}, doneSalaries{0}, checked{0}, mismatched{0};
  std::mutex reportMutex;
  auto work = [&] {
    std::int64_t localChecked = 0, localMismatched = 0;
    for (std::int64_t chunk; (chunk = nextChunk++) * kChunk < salaryCount;) {
      const std::int64_t end = std::min(salaryCount, (chunk + 1) * kChunk);
      for (std::int64_t n = chunk * kChunk; n < end; ++n) {
        const auto kyuuyo = static_cast<std::int32_t>(options.from + n * options.stride);
        for (const SpouseAndDependents& in : inputs) {
          std::int32_t zeigaku = -1;
          const std::int32_t status = CalcZeigaku(kyuuyo, in.haiguusha, in.fuyouCnt, zeigaku);
          const std::int32_t expected = tolerance::tax(kyuuyo, 1 + in.haiguusha + in.fuyouCnt);
          ++localChecked;
          if (status != 0 || zeigaku != expected) {
            if (localMismatched++ < 10) {
              std::lock_guard lock(reportMutex);
              std::fprintf(stderr, "\nmismatch: kyuuyo %d haiguusha %d fuyouCnt %d: %d vs %d\n",
                           kyuuyo, in.haiguusha, in.fuyouCnt, zeigaku, expected);
            }
          }
        }
      }
      doneSalaries += end - chunk * kChunk;
    }
    checked += localChecked;
    mismatched += localMismatched;
  };

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& thread : threads) thread = std::thread(work);

  for (std::int64_t done; (done = doneSalaries.load()) < salaryCount;) {
    std::fprintf(stderr, "\r%5.1f%% of %lld salaries",
                 100.0 * static_cast<double>(done) / static_cast<double>(salaryCount),
                 static_cast<long long>(salaryCount));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  for (auto& thread : threads) thread.join();

  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "\r100.0%% of %lld salaries in %.1f s on %zu threads\n",
               static_cast<long long>(salaryCount), elapsed.count(), threads.size());
  std::printf("checked %lld, mismatched %lld\n", static_cast<long long>(checked.load()),
              static_cast<long long>(mismatched.load()));
  if (checked == 0) {
    std::fprintf(stderr, "verify_zeigaku: nothing was checked\n");
    return 2;
  }
  return mismatched == 0 ? 0 : 1;
}
