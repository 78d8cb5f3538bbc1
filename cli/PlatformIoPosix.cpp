// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard streams and files through POSIX descriptors: the list passes through
// unbuffered by the C library, in large reads and writes.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "PlatformIo.h"

namespace taxcli {
namespace {

class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::string name, bool owned)
      : fd_(fd), name_(std::move(name)), owned_(owned) {}
  ~FileSource() override {
    if (owned_) close(fd_);
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    while (true) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw IoError{"cannot read " + name_ + ": " + std::strerror(errno)};
    }
  }

 private:
  int fd_;
  std::string name_;
  bool owned_;
};

class FileSink : public ByteSink {
 public:
  FileSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0) {
        if (errno == EINTR) continue;
        throw IoError{"cannot write to " + name_ + ": " + std::strerror(errno)};
      }
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
  }

 private:
  int fd_;
  std::string name_;
};

class PosixIo : public ProgramIo {
 public:
  std::unique_ptr<ByteSource> open(const std::string& path) override {
    if (path == "-") return std::make_unique<FileSource>(STDIN_FILENO, "standard input", false);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw IoError{"cannot open '" + path + "': " + std::strerror(errno)};
    return std::make_unique<FileSource>(fd, "'" + path + "'", true);
  }
  ByteSink& output() override { return output_; }
  ByteSink& outputText() override { return output_; }
  ByteSink& errors() override { return errors_; }

 private:
  FileSink output_{STDOUT_FILENO, "standard output"};
  FileSink errors_{STDERR_FILENO, "standard error"};
};

}  // namespace

std::unique_ptr<ProgramIo> platformIo() { return std::make_unique<PosixIo>(); }

}  // namespace taxcli
