// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader alone, with a buffer smaller than a record: the record grows the
// buffer, and what is read is the same whatever the reads and the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvReader.h"

namespace taxcli {
namespace {

struct Seen {
  std::string bytes, ending;
  std::vector<std::string> values;
  std::uint64_t line;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> readAll(const std::string& input, std::size_t chunk, std::size_t buffer) {
  StringSource source(input, chunk);
  CsvReader reader(source, buffer);
  CsvRecord record;
  std::vector<Seen> seen;
  while (reader.next(record)) {
    Seen one{std::string(record.bytes), std::string(record.ending), {}, record.line};
    for (std::size_t i = 0; i < record.fields.size(); ++i) one.values.push_back(record.value(i));
    seen.push_back(one);
  }
  return seen;
}

TEST(CsvReader, RecordsLongerThanTheBufferReadTheSame) {
  const std::string longField(100, 'x');
  const std::string input = "a,\"" + longField + "\"\"q\"\"\r\n" + longField + "\",b\r\nc,\"\"\n";
  const std::vector<Seen> expected{
      {"a,\"" + longField + "\"\"q\"\"\r\n" + longField + "\",b",
       "\r\n",
       {"a", longField + "\"q\"\r\n" + longField, "b"},
       1},
      {"c,\"\"", "\n", {"c", ""}, 3},
  };
  EXPECT_EQ(readAll(input, 1 << 20, 1 << 20), expected);
  for (const std::size_t buffer : {std::size_t{16}, std::size_t{17}, std::size_t{31}}) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
      EXPECT_EQ(readAll(input, chunk, buffer), expected) << buffer << " " << chunk;
    }
  }
}

TEST(CsvReader, TextAfterAClosingQuoteStaysInTheField) {
  const std::vector<Seen> seen = readAll("\"ab\"\"c\"d,e\n", 1, 16);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].values, (std::vector<std::string>{"ab\"cd", "e"}));
}

}  // namespace
}  // namespace taxcli
