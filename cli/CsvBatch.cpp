// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvBatch.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalcZeigaku.h"
#include "CellValues.h"
#include "CsvReader.h"
#include "HeaderColumns.h"
#include "TextEncoding.h"

namespace taxcli {
namespace {

constexpr std::string_view kProgram = "bransoli-tax: ";

// A value quoted for a one-line message: line breaks and other controls escaped.
std::string shown(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

class Batch {
 public:
  Batch(ByteSink& output, ByteSink& errors) : output_(output), errors_(errors) {}

  // The header; false (nothing written) when it names no salary column.
  bool start(const CsvRecord& header, bool byteOrderMark) {
    if (byteOrderMark) guess_.fixTo(Encoding::Utf8);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
      headers_.push_back(guess_.read(header.value(i)));
    }
    ColumnsFound found = findColumns(headers_);
    if (!found.columns) {
      complain("line " + std::to_string(header.line) + ": " + found.error);
      return false;
    }
    columns_ = *found.columns;
    lineEnding_ = header.ending.empty() ? "\n" : std::string(header.ending);
    if (byteOrderMark) output_.write("\xEF\xBB\xBF");
    const std::string taxName =
        columns_.japanese ? fromUtf8("税額", guess_.encoding()) : std::string("tax");
    emit(header, taxName);
    return true;
  }

  void row(const CsvRecord& record) {
    if (record.unclosedQuote) {
      fail(record, ": a quoted field is not closed before the end of the input");
    } else if (record.blank()) {
      emit(record, {});
    } else if (record.fields.size() != headers_.size()) {
      fail(record, ": " + std::to_string(record.fields.size()) + " fields where the header has " +
                       std::to_string(headers_.size()));
    } else {
      compute(record);
    }
  }

  [[nodiscard]] int exitCode() const { return failed_ ? 1 : 0; }

 private:
  void compute(const CsvRecord& record) {
    const std::optional<std::int32_t> salary = read(record, columns_.salary, readWholeNumber);
    if (!salary) return;
    std::int32_t spouse = 0;
    if (columns_.spouse) {
      const auto value = read(record, *columns_.spouse, readSpouse);
      if (!value) return;
      spouse = *value;
    }
    std::int32_t dependents = 0;
    if (columns_.dependents) {
      const auto value = read(record, *columns_.dependents, [](std::string_view text) {
        ReadValue v = readWholeNumber(text);
        return v.status == ReadStatus::Empty ? ReadValue{ReadStatus::Ok, 0} : v;
      });
      if (!value) return;
      dependents = *value;
    }
    std::int32_t zeigaku = 0;
    CalcZeigaku(*salary, spouse, dependents, zeigaku);  // a salary read is never negative
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, zeigaku).ptr;
    emit(record, std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  // The value of a field by a reading rule; nothing (the row failed, said) when it
  // does not read.
  template <typename Rule>
  std::optional<std::int32_t> read(const CsvRecord& record, std::size_t field, Rule rule) {
    // Most cells are unquoted ASCII, read where they lie.
    const std::string_view raw = record.raw(field);
    if (!record.fields[field].quoted && isAscii(raw)) {
      const ReadValue result = rule(raw);
      if (result.ok()) return result.value;
    }
    const std::string value = record.fields[field].quoted ? record.value(field) : std::string(raw);
    const std::string text = isAscii(value) ? value : guess_.read(value);
    const ReadValue result = rule(std::string_view(text));
    if (result.ok()) return result.value;
    fail(record, ", column " + shown(headers_[field]) + ": " + shown(text) + " " +
                     std::string(describe(result.status)));
    return std::nullopt;
  }

  // The row goes out with an empty tax, then the line that says why: written out
  // first, so that on a terminal or console the line follows its row.
  void fail(const CsvRecord& record, const std::string& what) {
    emit(record, {});
    output_.flush();
    complain("line " + std::to_string(record.line) + what);
    failed_ = true;
  }

  void complain(const std::string& message) {
    std::string line{kProgram};
    line.append(message).append("\n");
    errors_.write(line);
  }

  void emit(const CsvRecord& record, std::string_view tax) {
    output_.write(record.bytes);
    output_.write(",");
    output_.write(tax);
    output_.write(record.ending.empty() ? std::string_view(lineEnding_) : record.ending);
  }

  ByteSink& output_;
  ByteSink& errors_;
  EncodingGuess guess_;
  std::vector<std::string> headers_;
  Columns columns_;
  std::string lineEnding_ = "\n";
  bool failed_ = false;
};

}  // namespace

int runCsvBatch(ByteSource& input, ByteSink& output, ByteSink& errors, std::size_t bufferSize) {
  CsvReader reader(input, bufferSize);
  CsvRecord record;
  Batch batch(output, errors);
  if (!reader.next(record)) {
    errors.write("bransoli-tax: the input is empty: it has no header line\n");
    return 1;
  }
  if (!batch.start(record, reader.hadByteOrderMark())) return 1;
  while (reader.next(record)) batch.row(record);
  return batch.exitCode();
}

}  // namespace taxcli
