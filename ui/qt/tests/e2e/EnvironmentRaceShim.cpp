// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program by environment_race.sh. fontconfig reads the
// environment while FcInit runs; a write to the environment (setenv, unsetenv,
// putenv, clearenv) from another thread meanwhile is a data race. The shim holds
// each FcInit open for a while, so that a write that can overlap it does, and writes
// to the file BRANSOLI_ENVIRONMENT_RACE a line "fcinit-on-own-thread" when FcInit
// runs on a thread other than the first, and a line "race <call> <name>" for each
// write that overlaps it.

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

const pid_t firstThread = getpid();
std::atomic<pid_t> reader{0};  // the thread in FcInit, 0 for none
std::mutex reportMutex;
// Looked up as the shim loads, while no other thread runs.
const std::string reportFile = [] {
  const char* path = std::getenv("BRANSOLI_ENVIRONMENT_RACE");
  return std::string(path != nullptr ? path : "");
}();

void report(const std::string& line) {
  if (reportFile.empty()) return;
  const std::lock_guard lock(reportMutex);
  if (FILE* out = std::fopen(reportFile.c_str(), "a")) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
  }
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void written(const char* call, const char* name) {
  const pid_t reading = reader.load();
  if (reading != 0 && reading != gettid())
    report(std::string("race ") + call + " " + (name ? name : ""));
}

}  // namespace

extern "C" {

FcBool FcInit() {
  static const auto realInit = real<FcBool (*)()>("FcInit");
  if (gettid() != firstThread) report("fcinit-on-own-thread");
  reader = gettid();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const FcBool result = realInit();
  reader = 0;
  return result;
}

int setenv(const char* name, const char* value, int overwrite) {
  written("setenv", name);
  static const auto realSetenv = real<int (*)(const char*, const char*, int)>("setenv");
  return realSetenv(name, value, overwrite);
}

int unsetenv(const char* name) {
  written("unsetenv", name);
  static const auto realUnsetenv = real<int (*)(const char*)>("unsetenv");
  return realUnsetenv(name);
}

int putenv(char* text) {
  written("putenv", text);
  static const auto realPutenv = real<int (*)(char*)>("putenv");
  return realPutenv(text);
}

int clearenv() {
  written("clearenv", nullptr);
  static const auto realClearenv = real<int (*)()>("clearenv");
  return realClearenv();
}

}  // extern "C"
