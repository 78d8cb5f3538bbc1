// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "CalcZeigaku.h"
#include "CsvBatch.h"
#include "Explain.h"

namespace taxcli {

int runProgram(std::span<const std::string_view> arguments, Edition edition, ProgramIo& io) {
  const Request request = readArguments(arguments, edition);
  try {
    switch (request.kind) {
      case Request::Kind::Answer:
        io.outputText().write(request.text);
        io.outputText().flush();
        return 0;
      case Request::Kind::UsageError:
        io.errors().write(request.text);
        return 2;
      case Request::Kind::NegativeSalary:
        io.errors().write(request.text);
        return 1;
      case Request::Kind::OneTax: {
        std::int32_t zeigaku = 0;
        if (CalcZeigaku(request.salary, request.spouse ? 1 : 0, request.dependents, zeigaku) != 0) {
          io.errors().write(std::string(kFailureText) + "\n");
          return 1;
        }
        io.outputText().write(request.explain
                                  ? explainTax(request.salary, request.spouse, request.dependents)
                                  : std::to_string(zeigaku) + "\n");
        io.outputText().flush();
        return 0;
      }
      case Request::Kind::Csv: {
        const std::unique_ptr<ByteSource> input = io.open(request.csvFile);
        BufferedSink output(io.output());
        const int code = runCsvBatch(*input, output, io.errors());
        output.flush();
        return code;
      }
    }
  } catch (const IoError& error) {
    io.errors().write("bransoli-tax: " + error.message + "\n");
  }
  return 1;
}

}  // namespace taxcli
