// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader and the staff-list run on arbitrary bytes. The reader loses and
// adds nothing: its records with their line endings (after a byte order mark) are
// the input, and each record's fields with their commas are the record. The run
// gives one record out for each record in, the input record's bytes followed by a
// comma and a tax field that is empty or decimal digits. Both are run through a
// buffer smaller than many records, read a few bytes at a time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ByteStreams.h"
#include "CsvBatch.h"
#include "CsvReader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> records(std::string_view input, bool& byteOrderMark) {
  taxcli::StringSource source(input, 7);
  taxcli::CsvReader reader(source, 16);
  taxcli::CsvRecord record;
  std::vector<std::string> seen;
  std::string joined;
  while (reader.next(record)) {
    std::string fields;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      if (i > 0) fields += ',';
      fields += record.raw(i);
    }
    check(fields == record.bytes);
    check(record.ending.empty() || record.ending == "\n" || record.ending == "\r\n");
    joined.append(record.bytes).append(record.ending);
    seen.emplace_back(record.bytes);
  }
  byteOrderMark = reader.hadByteOrderMark();
  check((byteOrderMark ? "\xEF\xBB\xBF" + joined : joined) == input);
  return seen;
}

void checkBatch(std::string_view input) {
  bool byteOrderMark = false;
  const std::vector<std::string> in = records(input, byteOrderMark);
  taxcli::StringSource source(input, 5);
  taxcli::StringSink output;
  taxcli::StringSink errors;
  const int code = taxcli::runCsvBatch(source, output, errors, 16);
  check(code == 0 || code == 1);
  if (output.text.empty()) {
    check(code == 1 && !errors.text.empty());  // no header, or no salary column
    return;
  }
  bool outputMark = false;
  const std::vector<std::string> out = records(output.text, outputMark);
  check(outputMark == byteOrderMark);
  check(out.size() == in.size());
  for (std::size_t i = 1; i < in.size(); ++i) {
    check(out[i].starts_with(in[i] + ","));
    const std::string_view tax = std::string_view(out[i]).substr(in[i].size() + 1);
    // A quote never closed takes the line ending added after it into its field.
    if (i + 1 == in.size() && (tax == "\n" || tax == "\r\n")) continue;
    check(tax.find_first_not_of("0123456789") == std::string_view::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkBatch(bytes);
  // The same bytes under a header that names every column, so the rows are read.
  checkBatch("salary,spouse,dependents\n" + std::string(bytes));
  return 0;
}
