// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored description of the main window, as plain data that needs no toolkit:
// every control with its kind, position and size, text and settings, in the order
// the window creates them, and the tab order. Both editions build their window from
// it, so a change to the form is made here once. Texts are UTF-8; positions and
// sizes are client pixels at 96 dpi with the designed 12-pixel font.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace form {

enum class Kind { Label, Edit, Panel, RadioGroup, Button };

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  [[nodiscard]] constexpr int right() const { return left + width; }
  [[nodiscard]] constexpr int bottom() const { return top + height; }
};

struct Control {
  std::string_view name{};
  Kind kind = Kind::Label;
  Bounds bounds{};
  std::string_view text{};         // a label's or button's caption, a box's first text
  std::string_view labelledBy{};   // the label that names the control for a screen reader
  std::string_view describedBy{};  // the label that describes it further: an input's unit
  int maxBytes = 0;                // edit box: code page 932 bytes the user may enter; 0: any
  bool readOnly = false;           // edit box: shows text the user cannot change
  bool faceColour = false;         // drawn in the window's face colour, as a display field
  std::span<const std::string_view> items{};  // radio group: its choices, left to right
  int columns = 1;                            // radio group: choices side by side
  int itemIndex = -1;                         // radio group: the choice selected at start
  std::string_view hint{};                    // tooltip while the pointer rests on it
};

// A window as described: its caption, place and size, font, controls and tab order.
struct Description {
  std::string_view name{};
  std::string_view caption{};
  Bounds outer{};  // screen position and outer size, frame and caption bar included
  std::string_view fontName{};
  // Installed faces tried in turn where fontName is not: proportional Japanese
  // gothics of its metrics that hold every character of code page 932.
  std::span<const std::string_view> fontFallbacks{};
  int fontHeight = 0;  // character height in pixels
  std::span<const Control> controls{};
  std::span<const std::string_view> tabOrder{};  // first to last; a panel is never a stop
};

// The application's name, the title of its messages.
inline constexpr std::string_view kApplicationTitle = "Quilmark";

// Windows' own Japanese UI faces first, then those of Linux distributions (and of
// Wine, which finds them through fontconfig).
inline constexpr std::array<std::string_view, 7> kJapaneseGothics{
    "MS PGothic",  "Meiryo UI",        "Yu Gothic UI", "IPAPGothic",
    "IPAexGothic", "Noto Sans CJK JP", "VL PGothic"};

inline constexpr std::array<std::string_view, 2> kSpouseChoices{"なし", "あり"};

// In the order the window creates them, which is also the order of TForm1's fields.
inline constexpr std::array<Control, 14> kForm1Controls{{
    {.name = "Label1", .kind = Kind::Label, .bounds = {32, 200, 24, 12}, .text = "税額"},
    {.name = "Label2",
     .kind = Kind::Label,
     .bounds = {32, 64, 142, 12},
     .text = "社会保険など控除後の給与"},
    {.name = "Label3", .kind = Kind::Label, .bounds = {32, 136, 72, 12}, .text = "扶養家族の数"},
    {.name = "Label4", .kind = Kind::Label, .bounds = {312, 64, 12, 12}, .text = "円"},
    {.name = "Label5", .kind = Kind::Label, .bounds = {312, 136, 12, 12}, .text = "人"},
    {.name = "Label6",
     .kind = Kind::Label,
     .bounds = {224, 8, 114, 12},
     .text = "平成11年4月以降対応"},
    {.name = "Label7", .kind = Kind::Label, .bounds = {112, 29, 141, 12}, .text = "Bransoli"},
    {.name = "Label8", .kind = Kind::Label, .bounds = {32, 104, 60, 12}, .text = "配偶者有無"},
    {.name = "Edit_Zeigaku",
     .kind = Kind::Edit,
     .bounds = {184, 192, 121, 20},
     .text = "0",
     .labelledBy = "Label1",
     .readOnly = true,
     .faceColour = true},
    {.name = "Edit_Kyuuyo",
     .kind = Kind::Edit,
     .bounds = {184, 56, 121, 20},
     .text = "0",
     .labelledBy = "Label2",
     .describedBy = "Label4",
     .maxBytes = 8},
    {.name = "Edit_FuyouCnt",
     .kind = Kind::Edit,
     .bounds = {184, 128, 121, 20},
     .text = "0",
     .labelledBy = "Label3",
     .describedBy = "Label5",
     .maxBytes = 2},
    {.name = "Panel1", .kind = Kind::Panel, .bounds = {24, 160, 313, 2}},
    {.name = "RadioGroup1",
     .kind = Kind::RadioGroup,
     .bounds = {184, 88, 121, 33},
     .labelledBy = "Label8",
     .items = kSpouseChoices,
     .columns = 2,
     .itemIndex = 0},
    {.name = "Button2",
     .kind = Kind::Button,
     .bounds = {264, 168, 75, 17},
     .text = "計算",
     .hint = "税額を算出します。"},
}};

// The spouse group comes after the dependents box although it stands above it.
inline constexpr std::array<std::string_view, 6> kForm1TabOrder{
    "Edit_Zeigaku", "Edit_Kyuuyo", "Edit_FuyouCnt", "Panel1", "RadioGroup1", "Button2"};

inline constexpr Description kForm1{.name = "Form1",
                                    .caption = "Bransoli",
                                    .outer = {200, 107, 369, 251},
                                    .fontName = "ＭＳ Ｐゴシック",
                                    .fontFallbacks = kJapaneseGothics,
                                    .fontHeight = 12,
                                    .controls = kForm1Controls,
                                    .tabOrder = kForm1TabOrder};

// Whether a control of that kind is a stop of the tab order: a label and a panel take
// no focus. A radio group is a stop at its selected choice (arrow keys move within
// it).
[[nodiscard]] constexpr bool isTabStop(Kind kind) {
  return kind != Kind::Label && kind != Kind::Panel;
}

// The control of that name; throws std::out_of_range for a name the form lacks.
[[nodiscard]] const Control& control(const Description& form, std::string_view name);
// The same, for a window that builds a control of that kind from it: throws
// std::logic_error when the description names another kind there.
[[nodiscard]] const Control& control(const Description& form, std::string_view name, Kind kind);

// Whether the description holds together: unique names, every label reference names
// a label, every tab stop names a control that is not a label, every control that
// takes input is a tab stop. Checked when the program is compiled.
[[nodiscard]] constexpr bool consistent(const Description& form) {
  // Indexes rather than pointers: GCC's sanitizers cannot compare a pointer into the
  // table with null while compiling.
  const std::size_t none = form.controls.size();
  const auto find = [&form, none](std::string_view name) {
    for (std::size_t i = 0; i < none; ++i)
      if (form.controls[i].name == name) return i;
    return none;
  };
  const auto isLabel = [&form, &find, none](std::string_view name) {
    const std::size_t at = find(name);
    return at != none && form.controls[at].kind == Kind::Label;
  };
  const auto inTabOrder = [&form](std::string_view name) {
    for (std::string_view stop : form.tabOrder)
      if (stop == name) return true;
    return false;
  };
  for (std::size_t i = 0; i < none; ++i) {
    const Control& c = form.controls[i];
    for (std::size_t j = i + 1; j < none; ++j)
      if (form.controls[j].name == c.name) return false;
    if (!c.labelledBy.empty() && !isLabel(c.labelledBy)) return false;
    if (!c.describedBy.empty() && !isLabel(c.describedBy)) return false;
    if (c.kind != Kind::Label && !inTabOrder(c.name)) return false;
  }
  for (std::string_view stop : form.tabOrder) {
    const std::size_t at = find(stop);
    if (at == none || form.controls[at].kind == Kind::Label) return false;
  }
  return true;
}

static_assert(consistent(kForm1));

// The right and bottom edges of the controls taken together.
[[nodiscard]] Bounds extent(const Description& form);

}  // namespace form
