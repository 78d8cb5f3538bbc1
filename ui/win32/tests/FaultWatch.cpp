// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultWatch.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace faultwatch {
namespace {

struct Seen {
  DWORD code;
  void* address;
};

// Written from inside the exception dispatch: no allocation, no locks.
std::array<Seen, 256> seen;
std::atomic<std::size_t> count{0};
std::size_t taken = 0;

LONG CALLBACK record(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD* what = exception->ExceptionRecord;
  if ((what->ExceptionCode & 0x80000000u) != 0) {
    const std::size_t at = count.fetch_add(1);
    if (at < seen.size()) seen[at] = {what->ExceptionCode, what->ExceptionAddress};
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void install() {
  static const PVOID handler = AddVectoredExceptionHandler(1, &record);
  (void)handler;
}

std::vector<std::string> take() {
  const std::size_t now = count.load();
  std::vector<std::string> lines;
  for (std::size_t i = taken; i < now; ++i) {
    if (i >= seen.size()) {
      lines.emplace_back("and more");
      break;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%08lx at %p", static_cast<unsigned long>(seen[i].code),
                  seen[i].address);
    lines.emplace_back(line);
  }
  taken = now;
  return lines;
}

}  // namespace faultwatch
