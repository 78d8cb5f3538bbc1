// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxModel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "Cp932.h"
#include "Utf8Append.h"

namespace boxmodel {
namespace {

std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    // Control and invisible characters are written as their code.
    if (c < 0x20 || (c >= 0x7f && c <= 0xa0) || c == 0x200f) {
      char code[16];
      std::snprintf(code, sizeof code, "\\u{%x}", static_cast<unsigned>(c));
      out += code;
    } else {
      utf8::append(out, c);
    }
  }
  return out;
}

// What the random operations type: ASCII digits, letters and signs; double-byte
// characters; half-width katakana (not the voiced marks, which a caret steps over
// together with the character before them); characters a box refuses.
constexpr std::array<char32_t, 10> kDigits{U'0', U'1', U'2', U'3', U'4',
                                           U'5', U'6', U'7', U'8', U'9'};
constexpr std::array<char32_t, 6> kAscii{U'a', U'Z', U' ', U'-', U'+', U','};
constexpr std::array<char32_t, 5> kDoubleByte{U'あ', U'税', U'額', U'１', U'　'};
constexpr std::array<char32_t, 3> kHalfWidthKana{U'ｱ', U'ｶ', U'ﾝ'};
constexpr std::array<char32_t, 6> kRefused{U'\t',     U'\n',         U'\r',
                                           U'\u00a0', U'\U0001F600', U'\u200f'};

template <std::size_t N>
bool among(const std::array<char32_t, N>& set, char32_t c) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

// Bytes a character takes in the box, worked out here from code page 932's layout
// rather than by the product's own rule: printable ASCII and half-width katakana one
// byte, the double-byte characters two, control characters and characters outside
// the code page none (the box refuses them). Only the characters the model deals in
// are known; any other is a fault in the test.
std::size_t modelWidth(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return 0;
  if (c < 0x7F) return 1;
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;
  if (among(kDoubleByte, c)) return 2;
  if (among(kRefused, c)) return 0;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  throw std::logic_error(std::string("the box model knows no code page 932 width for ") + code);
}

std::size_t modelLength(std::u32string_view text) {
  std::size_t bytes = 0;
  for (char32_t c : text) bytes += modelWidth(c);
  return bytes;
}

// What the box takes of inserted in place of text[from, to): the characters in
// order, up to the first it refuses or that does not fit the bytes left.
std::u32string modelFit(std::u32string_view text, std::size_t from, std::size_t to,
                        std::u32string_view inserted, std::size_t maxBytes) {
  const std::size_t kept = modelLength(text.substr(0, from)) + modelLength(text.substr(to));
  std::size_t room = maxBytes > kept ? maxBytes - kept : 0;
  std::u32string taken;
  for (char32_t c : inserted) {
    const std::size_t bytes = modelWidth(c);
    if (bytes == 0 || bytes > room) break;
    room -= bytes;
    taken += c;
  }
  return taken;
}

}  // namespace

std::string describe(const Operation& operation) {
  static constexpr std::array names{"type",  "paste", "commit", "backspace",  "delete", "left",
                                    "right", "home",  "end",    "select-all", "undo",   "redo"};
  std::string out = names[static_cast<std::size_t>(operation.op)];
  if (operation.shift) out.insert(0, "shift+");
  if (!operation.text.empty()) {
    out += " \"";
    out += utf8(operation.text);
    out += '"';
  }
  return out;
}

std::string describe(const std::vector<Operation>& operations) {
  std::string out;
  for (const Operation& operation : operations) {
    if (!out.empty()) out += ", ";
    out += describe(operation);
  }
  return out;
}

std::string describe(const State& state) {
  std::string out = "\"";
  out += utf8(state.text);
  out += "\" caret " + std::to_string(state.cursor);
  out += " selection " + std::to_string(state.selStart);
  out += ".." + std::to_string(state.selEnd);
  return out;
}

BoxModel::BoxModel(std::size_t maxBytes, State start)
    : maxBytes_(maxBytes), state_(std::move(start)) {
  remember();
}

void BoxModel::remember() {
  if (std::find(held_.begin(), held_.end(), state_.text) == held_.end())
    held_.push_back(state_.text);
}

void BoxModel::replaceSelection(const std::u32string& inserted) {
  State& s = state_;
  s.text.replace(s.selStart, s.selEnd - s.selStart, inserted);
  s.cursor = s.selStart + inserted.size();
  s.selStart = s.selEnd = s.cursor;
}

void BoxModel::moveTo(std::size_t position, bool extend) {
  State& s = state_;
  if (extend) {
    // The end of the selection away from the caret stays where it is.
    const bool selected = s.selStart != s.selEnd;
    const std::size_t anchor = selected && s.cursor == s.selStart ? s.selEnd
                               : selected                         ? s.selStart
                                                                  : s.cursor;
    s.selStart = std::min(anchor, position);
    s.selEnd = std::max(anchor, position);
  } else {
    s.selStart = s.selEnd = position;
  }
  s.cursor = position;
}

std::string BoxModel::apply(const Operation& operation) {
  State& s = state_;
  if (s.selStart == s.selEnd) s.selStart = s.selEnd = s.cursor;
  const bool selected = s.selStart != s.selEnd;
  switch (operation.op) {
    case Op::Type:
    case Op::Paste:
    case Op::Commit: {
      const std::u32string taken =
          modelFit(s.text, s.selStart, s.selEnd, operation.text, maxBytes_);
      // An insertion the box cannot take at all leaves the box as it was.
      if (!taken.empty()) replaceSelection(taken);
      break;
    }
    case Op::Backspace:
      if (selected) {
        replaceSelection({});
      } else if (s.cursor > 0) {
        s.text.erase(--s.cursor, 1);
        s.selStart = s.selEnd = s.cursor;
      }
      break;
    case Op::Delete:
      if (selected)
        replaceSelection({});
      else if (s.cursor < s.text.size())
        s.text.erase(s.cursor, 1);
      break;
    case Op::Left:
      // A selection goes; the caret steps from where it was.
      moveTo(s.cursor > 0 ? s.cursor - 1 : 0, operation.shift);
      break;
    case Op::Right:
      moveTo(std::min(s.cursor + 1, s.text.size()), operation.shift);
      break;
    case Op::Home:
      moveTo(0, operation.shift);
      break;
    case Op::End:
      moveTo(s.text.size(), operation.shift);
      break;
    case Op::SelectAll:
      s.selStart = 0;
      s.selEnd = s.cursor = s.text.size();
      break;
    case Op::Undo:
    case Op::Redo:
      break;  // see acceptUndoRedo
  }
  remember();
  return characterEvents(operation, 0);
}

bool BoxModel::acceptUndoRedo(const State& box) {
  const bool allowed = modelLength(box.text) <= maxBytes_ &&
                       std::find(held_.begin(), held_.end(), box.text) != held_.end();
  state_ = box;
  return allowed;
}

BoxModel::Expected BoxModel::follow(const Operation& operation, const State& box,
                                    char redoCharacter) {
  if (operation.op == Op::Undo || operation.op == Op::Redo)
    return {characterEvents(operation, redoCharacter), acceptUndoRedo(box)};
  return {apply(operation), true};
}

std::string characterEvents(const Operation& operation, char redoCharacter) {
  switch (operation.op) {
    case Op::Type:
    case Op::Commit:
      return cp932::encode(operation.text);
    case Op::Paste:
      return "\x16";
    case Op::Backspace:
      return "\b";
    case Op::SelectAll:
      return "\x01";
    case Op::Undo:
      return "\x1a";
    case Op::Redo:
      return std::string(1, redoCharacter);
    default:
      return {};
  }
}

OperationSource::OperationSource(std::uint32_t seed) : random_(seed) {}

OperationSource::OperationSource(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(size), fromBytes_(true) {}

bool OperationSource::atEnd() const { return fromBytes_ && pos_ >= size_; }

std::uint32_t OperationSource::nextNumber(std::uint32_t bound) {
  if (!fromBytes_) return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
  const std::uint32_t byte = pos_ < size_ ? data_[pos_++] : 0;
  return byte % bound;
}

char32_t OperationSource::character() {
  const auto pick = [this](const auto& set) {
    return set[nextNumber(static_cast<std::uint32_t>(std::size(set)))];
  };
  switch (nextNumber(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return pick(kDigits);
    case 4:
      return pick(kAscii);
    case 5:
    case 6:
      return pick(kDoubleByte);
    case 7:
      return pick(kHalfWidthKana);
    default:
      return pick(kRefused);
  }
}

Operation OperationSource::next() {
  Operation operation;
  const std::uint32_t kind = nextNumber(24);
  if (kind < 7) {
    operation.op = Op::Type;
    // Typing on a keyboard: printable characters only (Tab and Enter are keys).
    do operation.text = std::u32string(1, character());
    while (operation.text[0] < 0x20);
  } else if (kind < 10 || kind < 12) {
    operation.op = kind < 10 ? Op::Paste : Op::Commit;
    // Mostly short, sometimes longer than any box.
    const std::uint32_t length = 1 + nextNumber(nextNumber(4) == 0 ? 20 : 4);
    for (std::uint32_t i = 0; i < length; ++i) operation.text += character();
  } else {
    static constexpr std::array others{Op::Backspace, Op::Delete, Op::Left, Op::Right,
                                       Op::Home,      Op::End,    Op::Left, Op::Right,
                                       Op::SelectAll, Op::Undo,   Op::Redo, Op::Backspace};
    operation.op = others[kind - 12];
    operation.shift = (operation.op == Op::Left || operation.op == Op::Right ||
                       operation.op == Op::Home || operation.op == Op::End) &&
                      nextNumber(2) == 0;
  }
  return operation;
}

}  // namespace boxmodel
