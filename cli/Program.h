// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// bransoli-tax from its command line to its exit code, on streams that the
// platform provides (PlatformIo.h) or a test does.
//
// How the pieces meet: Arguments reads the command line; one tax goes through
// CalcZeigaku (and Explain for its working); a staff list goes through CsvBatch,
// which reads records with CsvReader, finds its columns with HeaderColumns, reads
// cells with CellValues and tells encodings apart with TextEncoding (code page 932
// from the core's Cp932).

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "ByteStreams.h"

namespace taxcli {

class ProgramIo {
 public:
  virtual ~ProgramIo() = default;
  // The file, or standard input for "-"; IoError when it cannot be opened.
  virtual std::unique_ptr<ByteSource> open(const std::string& path) = 0;
  virtual ByteSink& output() = 0;      // a list's bytes, as they are
  virtual ByteSink& outputText() = 0;  // the help, the version, a tax: UTF-8 text
  virtual ByteSink& errors() = 0;      // UTF-8 text
};

// The exit code: 0, 1 (a negative salary, a row not read, input or output failed)
// or 2 (the command line was not understood).
int runProgram(std::span<const std::string_view> arguments, Edition edition, ProgramIo& io);

}  // namespace taxcli
