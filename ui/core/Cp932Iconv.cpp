// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 932 from the C library's iconv (glibc's CP932 tables).

#include <iconv.h>

#include <array>
#include <cerrno>

#include "Cp932Backend.h"

namespace cp932::backend {
namespace {

// One conversion descriptor per direction and thread, opened on first use. It never
// throws: the conversion runs inside key and paste handling, where an exception would
// unwind through the toolkit's frames. Without the descriptor nothing converts, so
// every character beyond ASCII is outside the code page.
class Converter {
 public:
  Converter(const char* to, const char* from) noexcept : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (open()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of in; false (with nothing consumed) on an invalid or partial input.
  bool convert(const char* in, std::size_t inBytes, char* out, std::size_t& outBytes) noexcept {
    if (!open()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t outLeft = outBytes;
    if (iconv(cd_, &inPtr, &inBytes, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      return false;
    }
    outBytes -= outLeft;
    return true;
  }

 private:
  [[nodiscard]] bool open() const noexcept { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
};

Converter& toCp932() {
  thread_local Converter converter("CP932", "UTF-32LE");
  return converter;
}

Converter& fromCp932() {
  thread_local Converter converter("UTF-32LE", "CP932");
  return converter;
}

}  // namespace

// The bytes of one character, or an empty string outside the code page.
std::string encodeOne(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  const std::array<char, 4> in{static_cast<char>(c & 0xff), static_cast<char>((c >> 8) & 0xff),
                               static_cast<char>((c >> 16) & 0xff),
                               static_cast<char>((c >> 24) & 0xff)};
  std::array<char, 8> out{};
  std::size_t outBytes = out.size();
  if (!toCp932().convert(in.data(), in.size(), out.data(), outBytes)) return {};
  return std::string(out.data(), outBytes);
}

char32_t decodeFirst(std::string_view bytes, std::size_t& used) {
  for (used = 1; used <= 2 && used <= bytes.size(); ++used) {
    std::array<char, 4> out{};
    std::size_t outBytes = out.size();
    if (fromCp932().convert(bytes.data(), used, out.data(), outBytes) && outBytes == 4) {
      return static_cast<char32_t>(
          static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
          static_cast<unsigned char>(out[2]) << 16 | static_cast<unsigned char>(out[3]) << 24);
    }
  }
  used = 1;
  return U'\uFFFD';
}

}  // namespace cp932::backend
