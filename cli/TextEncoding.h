// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which encoding a list is in, and its texts as UTF-8 for reading them. A list is
// UTF-8 (with or without a byte order mark) or code page 932, as spreadsheets save
// Japanese; non-ASCII bytes that are not valid UTF-8 are taken as code page 932.
// The fields themselves are never converted: they go out as they came.

#include <string>
#include <string_view>

namespace taxcli {

enum class Encoding { Unknown, Utf8, Cp932 };

[[nodiscard]] bool isAscii(std::string_view bytes);
[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// The encoding that bytes show: Unknown while they are all ASCII.
[[nodiscard]] Encoding encodingOf(std::string_view bytes);

// The text as UTF-8; bytes that start no character become U+FFFD.
[[nodiscard]] std::string toUtf8(std::string_view bytes, Encoding encoding);
// UTF-8 text in the list's encoding (code page 932 lacks few characters: "?" then).
[[nodiscard]] std::string fromUtf8(std::string_view text, Encoding encoding);

// Decides a list's encoding at the first text that shows it, and keeps it.
class EncodingGuess {
 public:
  void fixTo(Encoding encoding) { encoding_ = encoding; }
  // bytes as UTF-8 text, deciding the encoding first if these bytes are the first
  // non-ASCII ones seen.
  std::string read(std::string_view bytes);
  [[nodiscard]] Encoding encoding() const { return encoding_; }

 private:
  Encoding encoding_ = Encoding::Unknown;
};

}  // namespace taxcli
