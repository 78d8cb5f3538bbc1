// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 and spreadsheets write it, one record at a time, so memory stays
// that of the longest record whatever the length of the input. A record is handed
// out as its bytes exactly as they came (quotes and all) with where each field lies
// in them; the line ending (CRLF, LF or none at the end) is kept apart. Quoted
// fields may hold commas, doubled quotes and line breaks. Nothing is rejected: a
// quote that is never closed runs to the end of the input, and the record says so.
// A UTF-8 byte order mark before the first record is taken off and reported.
//
// Every delimiter is ASCII, and code page 932's second bytes are never ASCII
// delimiters (they start at 0x40), so the same byte scan serves UTF-8 and CP932.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ByteStreams.h"

namespace taxcli {

struct CsvField {
  std::size_t begin = 0;  // offset in the record's bytes
  std::size_t size = 0;
  bool quoted = false;  // begins with a quote
};

struct CsvRecord {
  std::string_view bytes;   // the fields and their commas, as they came
  std::string_view ending;  // "\r\n", "\n", or empty for a last line without one
  std::vector<CsvField> fields;
  std::uint64_t line = 0;      // the line the record starts on, from 1
  bool unclosedQuote = false;  // a quoted field ran to the end of the input

  [[nodiscard]] std::string_view raw(std::size_t field) const {
    return bytes.substr(fields[field].begin, fields[field].size);
  }
  // The field's value: without its quotes, a doubled quote read as one.
  [[nodiscard]] std::string value(std::size_t field) const;
  // Every field empty: a blank line or a row of commas.
  [[nodiscard]] bool blank() const;
};

class CsvReader {
 public:
  explicit CsvReader(ByteSource& source, std::size_t bufferSize = 1 << 20);

  // The next record, valid until the next call; false at the end of the input.
  bool next(CsvRecord& record);
  // Whether the input began with a UTF-8 byte order mark (known after the first
  // next()).
  [[nodiscard]] bool hadByteOrderMark() const { return byteOrderMark_; }

 private:
  // Parses the record at start_ if the buffer holds all of it (or the input has
  // ended); false when more bytes are needed.
  bool parse(CsvRecord& record);
  // Keeps the unread bytes and reads more; false at the end of the input.
  bool refill();

  ByteSource& source_;
  std::string buffer_;
  std::size_t start_ = 0;  // the next record's first byte
  std::size_t end_ = 0;    // bytes in the buffer
  bool eof_ = false;
  bool first_ = true;
  bool byteOrderMark_ = false;
  std::uint64_t line_ = 1;
};

}  // namespace taxcli
