// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reference model of a byte-limited single-line edit box, and the operations a
// user performs on one, for tests that drive a real edit box of either edition with
// the same operations and compare it with the model after every step.
//
// The model knows text, caret and selection, the byte limit and the character
// events each operation raises. It works out what fits from the characters' byte
// widths itself, never by the product's byte-limit rule, so a fault there shows. Undo and redo are
// not predicted step by step (how edits group into undo steps is the toolkit's own); for those the
// model keeps every text the box has held, and a test checks that an undo or redo only returns to
// one of them, within the limit, and then takes the box's state as the model's.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace boxmodel {

enum class Op {
  Type,    // one character typed on the keyboard
  Paste,   // Ctrl+V of the clipboard's text
  Commit,  // an input method commits text
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  SelectAll,  // Ctrl+A
  Undo,       // Ctrl+Z
  Redo,
};

struct Operation {
  Op op = Op::Type;
  bool shift = false;   // Left, Right, Home, End extend the selection
  std::u32string text;  // Type (one character), Paste, Commit
};

[[nodiscard]] std::string describe(const Operation& operation);
[[nodiscard]] std::string describe(const std::vector<Operation>& operations);

struct State {
  std::u32string text;
  std::size_t cursor = 0;
  std::size_t selStart = 0;  // selStart == selEnd: no selection
  std::size_t selEnd = 0;
  bool operator==(const State&) const = default;
};

[[nodiscard]] std::string describe(const State& state);

class BoxModel {
 public:
  BoxModel(std::size_t maxBytes, State start);

  // Applies an operation other than Undo and Redo; returns the bytes of the
  // character events it raises, in order.
  std::string apply(const Operation& operation);

  // After the box has carried out an Undo or Redo: whether its state is one the model
  // allows (a text the box held before, within the limit); the model then takes it.
  [[nodiscard]] bool acceptUndoRedo(const State& box);

  // What a box that has just carried out an operation should have raised, and whether
  // its state is allowed: for Undo and Redo by acceptUndoRedo, for the rest by the
  // caller comparing it with state() once apply has run here.
  struct Expected {
    std::string events;
    bool allowed = true;
  };
  [[nodiscard]] Expected follow(const Operation& operation, const State& box, char redoCharacter);

  [[nodiscard]] const State& state() const { return state_; }
  [[nodiscard]] std::size_t maxBytes() const { return maxBytes_; }

 private:
  void replaceSelection(const std::u32string& inserted);
  void moveTo(std::size_t position, bool extend);
  void remember();

  std::size_t maxBytes_;
  State state_;
  std::vector<std::u32string> held_;
};

// Bytes of the character events raised for an operation: the code page 932 bytes of
// a typed or committed text ("?" for a character outside it), Backspace 8, Ctrl+A 1,
// Ctrl+V 22, Ctrl+Z 26; the redo key's own control code is passed in, as it differs
// between platforms.
[[nodiscard]] std::string characterEvents(const Operation& operation, char redoCharacter);

// Random operations that mix ASCII, double-byte characters, half-width katakana,
// characters a box refuses and pastes longer than any box.
class OperationSource {
 public:
  // From a seed, for sequences of a fixed length.
  explicit OperationSource(std::uint32_t seed);
  // From a fuzzer's bytes: each operation is decoded from the next few bytes.
  OperationSource(const std::uint8_t* data, std::size_t size);

  [[nodiscard]] bool atEnd() const;
  [[nodiscard]] Operation next();

 private:
  std::uint32_t nextNumber(std::uint32_t bound);
  char32_t character();

  std::mt19937 random_;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool fromBytes_ = false;
};

}  // namespace boxmodel
