// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's streams as strings: standard input, files by name, and what was
// written to standard output and standard error.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Program.h"

namespace taxcli::testing {

class FakeIo : public ProgramIo {
 public:
  std::unique_ptr<ByteSource> open(const std::string& path) override {
    if (path == "-") return std::make_unique<StringSource>(input, chunk);
    const auto found = files.find(path);
    if (found == files.end()) throw IoError{"cannot open '" + path + "': No such file"};
    return std::make_unique<StringSource>(found->second, chunk);
  }
  ByteSink& output() override { return out; }
  ByteSink& outputText() override { return out; }
  ByteSink& errors() override { return err; }

  std::string input;
  std::map<std::string, std::string> files;
  std::size_t chunk = 1 << 20;  // how much one read hands out
  StringSink out;
  StringSink err;
};

struct RunResult {
  int exitCode;
  std::string out;
  std::string err;
};

inline RunResult run(std::vector<std::string_view> arguments, FakeIo io = {},
                     Edition edition = Edition::Linux) {
  const int code = runProgram(arguments, edition, io);
  return {code, io.out.text, io.err.text};
}

// A table row's test name: its name with '_' for '-', as GoogleTest wants them.
struct RowName {
  template <typename Info>
  std::string operator()(const Info& row) const {
    std::string name = row.param.name;
    for (char& c : name) c = c == '-' ? '_' : c;
    return name;
  }
};

}  // namespace taxcli::testing
