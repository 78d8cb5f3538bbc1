// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReader.h"

#include <algorithm>
#include <cstring>

namespace taxcli {

std::string CsvRecord::value(std::size_t field) const {
  std::string_view text = raw(field);
  if (!fields[field].quoted) return std::string(text);
  // "ab""c"d reads as ab"cd: what follows the closing quote is kept as it is.
  std::string out;
  out.reserve(text.size());
  std::size_t i = 1;
  for (; i < text.size(); ++i) {
    if (text[i] != '"') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      out += '"';
      ++i;
    } else {
      ++i;
      break;
    }
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

bool CsvRecord::blank() const {
  return std::all_of(fields.begin(), fields.end(), [this](const CsvField& f) {
    return f.size == 0 || (f.quoted && bytes.substr(f.begin, f.size) == "\"\"");
  });
}

CsvReader::CsvReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(std::max<std::size_t>(bufferSize, 16), '\0') {}

bool CsvReader::refill() {
  if (eof_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // one long record
  // A record longer than half the buffer (a stray quote can make the rest of the
  // input one field) is read on until the buffer is full: it is scanned again once
  // for each doubling of the buffer, not once for each read of a pipe.
  do {
    const std::size_t got = source_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
      eof_ = true;
      break;
    }
    end_ += got;
  } while (end_ - start_ > buffer_.size() / 2 && end_ < buffer_.size());
  return true;
}

bool CsvReader::parse(CsvRecord& record) {
  const char* const base = buffer_.data() + start_;
  const char* const limit = buffer_.data() + end_;
  const char* p = base;
  std::uint64_t breaksInside = 0;
  record.fields.clear();
  record.unclosedQuote = false;

  while (true) {
    CsvField field;
    field.begin = static_cast<std::size_t>(p - base);
    if (p < limit && *p == '"') {
      field.quoted = true;
      ++p;
      while (true) {
        const char* quote =
            static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(limit - p)));
        const char* stop = quote ? quote : limit;
        breaksInside += static_cast<std::uint64_t>(std::count(p, stop, '\n'));
        if (!quote) {
          if (!eof_) return false;
          p = limit;
          record.unclosedQuote = true;
          break;
        }
        p = quote + 1;
        if (p == limit && !eof_) return false;  // a doubled quote may follow
        if (p < limit && *p == '"') {
          ++p;
          continue;
        }
        break;
      }
    }
    // The rest of the field: up to a comma or the end of the line.
    while (p < limit && *p != ',' && *p != '\n') ++p;
    if (p == limit && !eof_) return false;
    field.size = static_cast<std::size_t>(p - base) - field.begin;
    record.fields.push_back(field);
    if (p < limit && *p == ',') {
      ++p;
      continue;
    }
    break;
  }

  std::size_t size = static_cast<std::size_t>(p - base);
  std::size_t consumed = size;
  record.ending = {};
  if (p < limit) {  // a line feed
    consumed = size + 1;
    if (size > 0 && base[size - 1] == '\r') {
      --size;
      record.ending = std::string_view(base + size, 2);
      CsvField& last = record.fields.back();
      if (last.begin + last.size > size) last.size = size - last.begin;
    } else {
      record.ending = std::string_view(base + size, 1);
    }
  }
  record.bytes = std::string_view(base, size);
  record.line = line_;
  line_ += breaksInside + (record.ending.empty() ? 0 : 1);
  start_ += consumed;
  return true;
}

bool CsvReader::next(CsvRecord& record) {
  while (true) {
    if (first_) {
      // The mark needs its three bytes at hand before the first record is read.
      if (end_ - start_ < 3 && !eof_) {
        refill();
        continue;
      }
      first_ = false;
      if (std::string_view(buffer_.data() + start_, end_ - start_).starts_with("\xEF\xBB\xBF")) {
        byteOrderMark_ = true;
        start_ += 3;
      }
    }
    if (start_ == end_ && eof_) return false;
    if (start_ < end_ && parse(record)) return true;
    if (!refill() && start_ == end_) return false;
  }
}

}  // namespace taxcli
