// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard streams and files through Windows handles. Bytes go out as they are
// (no CRLF translation, unlike the C runtime's text mode). Text for a console is
// written as UTF-16 with WriteConsoleW, so Japanese shows whatever the console's
// code page; a list shown on a console is converted the same way from its own
// encoding. A program started from a console without standard handles (as a
// Command Prompt may start it) writes to that console through CONOUT$.

#include <windows.h>

#include <string>

#include "PlatformIo.h"
#include "TextEncoding.h"

namespace taxcli {
namespace {

std::wstring widened(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int count = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), count);
  return wide;
}

std::string lastError() {
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (text != nullptr) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    message.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    WideCharToMultiByte(CP_UTF8, 0, text, -1, message.data(), size, nullptr, nullptr);
    LocalFree(text);
  }
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message.empty() ? "error " + std::to_string(GetLastError()) : message;
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// The standard handle, or the console's screen when there is none.
HANDLE outputHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return handle;
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

class HandleSource : public ByteSource {
 public:
  HandleSource(HANDLE handle, std::string name, bool owned)
      : handle_(handle), name_(std::move(name)), owned_(owned) {}
  ~HandleSource() override {
    if (owned_) CloseHandle(handle_);
  }
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) return 0;  // no input at all
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(handle_, buffer, wanted, &got, nullptr)) {
      // The writer of a pipe closing is its end.
      if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
      throw IoError{"cannot read " + name_ + ": " + lastError()};
    }
    return got;
  }

 private:
  HANDLE handle_;
  std::string name_;
  bool owned_;
};

// A standard stream: bytes to a file or pipe; to a console, text as UTF-16, read
// as UTF-8 when it is valid UTF-8 and as code page 932 otherwise.
class HandleSink : public ByteSink {
 public:
  HandleSink(DWORD which, std::string name)
      : handle_(outputHandle(which)), console_(isConsole(handle_)), name_(std::move(name)) {}

  void write(std::string_view bytes) override {
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) {
      throw IoError{"cannot write to " + name_ + ": there is none"};
    }
    if (console_) {
      const UINT codePage = isValidUtf8(bytes) ? CP_UTF8 : 932;
      const std::wstring wide = widened(bytes, codePage);
      DWORD written = 0;
      if (!wide.empty() && !WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()),
                                          &written, nullptr)) {
        throw IoError{"cannot write to " + name_ + ": " + lastError()};
      }
      return;
    }
    while (!bytes.empty()) {
      DWORD written = 0;
      const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      if (!WriteFile(handle_, bytes.data(), size, &written, nullptr)) {
        throw IoError{"cannot write to " + name_ + ": " + lastError()};
      }
      bytes.remove_prefix(written);
    }
  }

 private:
  HANDLE handle_;
  bool console_;
  std::string name_;
};

class WindowsIo : public ProgramIo {
 public:
  std::unique_ptr<ByteSource> open(const std::string& path) override {
    if (path == "-") {
      return std::make_unique<HandleSource>(GetStdHandle(STD_INPUT_HANDLE), "standard input",
                                            false);
    }
    const std::wstring wide = widened(path, CP_UTF8);
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw IoError{"cannot open '" + path + "': " + lastError()};
    return std::make_unique<HandleSource>(file, "'" + path + "'", true);
  }
  ByteSink& output() override { return output_; }
  ByteSink& outputText() override { return output_; }
  ByteSink& errors() override { return errors_; }

 private:
  HandleSink output_{STD_OUTPUT_HANDLE, "standard output"};
  HandleSink errors_{STD_ERROR_HANDLE, "standard error"};
};

}  // namespace

std::unique_ptr<ProgramIo> platformIo() { return std::make_unique<WindowsIo>(); }

}  // namespace taxcli
