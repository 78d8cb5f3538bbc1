// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's bytes come from and go to. The platform's files and
// consoles sit behind these (PlatformIo.h); the tests use strings.

#include <cstddef>
#include <string>
#include <string_view>

namespace taxcli {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into buffer; 0 at the end of the input. A read that fails
  // throws IoError.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // All of bytes, or IoError.
  virtual void write(std::string_view bytes) = 0;
  virtual void flush() {}
};

struct IoError {
  std::string message;  // one line, without its line break, naming what failed
};

// A source over bytes in memory, handed out in pieces of at most chunk bytes so
// that tests reach every place a record can be split.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes, std::size_t chunk = 1 << 20)
      : bytes_(bytes), chunk_(chunk) {}
  std::size_t read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
  std::size_t chunk_;
};

class StringSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// Gathers small writes into large ones for the sink behind it.
class BufferedSink : public ByteSink {
 public:
  explicit BufferedSink(ByteSink& target, std::size_t capacity = 1 << 20)
      : target_(target), capacity_(capacity) {
    buffer_.reserve(capacity);
  }
  ~BufferedSink() override = default;
  BufferedSink(const BufferedSink&) = delete;
  BufferedSink& operator=(const BufferedSink&) = delete;

  void write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() > capacity_) flush();
    if (bytes.size() >= capacity_) {
      target_.write(bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  void flush() override {
    if (!buffer_.empty()) target_.write(buffer_);
    buffer_.clear();
    target_.flush();
  }

 private:
  ByteSink& target_;
  std::size_t capacity_;
  std::string buffer_;
};

}  // namespace taxcli
