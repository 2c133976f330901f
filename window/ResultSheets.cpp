/*
 * Turns one calculator frame of the main window into tab-separated text, one line per row.
 * resultsSheet picks a builder by the frame it is given; three builders pass their inputs, header
 * and rows to tableSheet, while the illumination one lays out its own lines. Text typed into boxes
 * goes through cellOf, so it cannot add rows or columns; captions are appended as they stand.
 */
#include "ResultSheets.h"

#include <initializer_list>
#include <span>

#include "CalculatorCaptions.h"
#include "CodeUnits.h"

namespace tarvisk {

namespace {

namespace caption = calculator_caption;

constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Encodes one code point in one to four bytes: the lead byte tells the length and each later byte
// carries six bits, so U+00E9 gives C3 A9. The value is not checked, so the caller must not pass a
// surrogate.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A box's text as one cell. A paste may have put any text into a box: a tab or a line break
// would split the sheet's rows and columns, so control characters become blanks, and half a
// surrogate pair becomes the replacement character.
std::string cellOf(std::u16string_view text) {
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    char32_t c = unit;
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      // Skips the low half just used, which would otherwise come round again as a lone surrogate.
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      c = ReplacementCharacter;
    } else if (unit < 0x20 || unit == 0x7F) {
      // One blank for each character, so a CR LF pair leaves two.
      c = U' ';
    }
    appendUtf8(cell, c);
  }
  return cell;
}

// Joins the cells unchanged, so typed text must pass through cellOf first.
void appendLine(std::string& sheet, std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (std::string_view cell : cells) {
    if (!first) sheet += '\t';
    sheet += cell;
    first = false;
  }
  sheet += '\n';
}

template <std::size_t N>
void appendRow(std::string& sheet, const LabelArray<N>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) sheet += '\t';
    sheet += row[i].caption();
  }
  sheet += '\n';
}

// Refers to the form's box without copying it, so an Input must not outlive the form.
struct Input {
  std::string_view caption;
  const TextBox& box;
};

// The frame's caption, a line an input, the header row, then the rows from the top of the window
// down: 1/5 type first, the reverse of the model's order.
template <std::size_t N>
std::string tableSheet(const Frame& frame, std::initializer_list<Input> inputs,
                       std::initializer_list<std::string_view> header,
                       std::span<const LabelArray<N>* const> rows) {
  std::string sheet;
  appendLine(sheet, {frame.caption()});
  for (const Input& input : inputs) appendLine(sheet, {input.caption, cellOf(input.box.text())});
  appendLine(sheet, header);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) appendRow(sheet, **row);
  return sheet;
}

std::string angleSheet(const FrmMain& form) {
  // Seven columns: the sensor type, three scene sizes and three angles. Keep the header captions
  // in step with the labels of a row.
  return tableSheet<7>(
      form.FraAngle,
      {{caption::FocalLengthBox, form.Txt_ang_f}, {caption::DistanceBox, form.Txt_ang_L}},
      {caption::SensorType, caption::SceneWidth, caption::SceneHeight, caption::SceneDiagonal,
       caption::AngleWidth, caption::AngleHeight, caption::AngleDiagonal},
      form.angleRows());
}

std::string focalLengthSheet(const FrmMain& form) {
  return tableSheet<2>(form.Frame2,
                       {{caption::WidthBox, form.TxtWandL_W},
                        {caption::HeightBox, form.TxtWandL_H},
                        {caption::DistanceBox, form.TxtWandL_L}},
                       {caption::SensorType, caption::FocalLength}, form.focalRows());
}

std::string distanceSheet(const FrmMain& form) {
  return tableSheet<2>(form.Frame1,
                       {{caption::FocalLengthBox, form.Txt_L_f},
                        {caption::WidthBox, form.Txt_L_W},
                        {caption::HeightBox, form.Txt_L_H}},
                       {caption::SensorType, caption::Distance}, form.distanceRows());
}

// "0.5 Lux at F 1.2" over "= 0.0005 Lux at F 1.4", in the columns the window sets them in.
std::string illuminationSheet(const FrmMain& form) {
  std::string sheet;
  appendLine(sheet, {form.Fraillumination.caption()});
  // The empty first cell sits above the equals sign of the next line, which keeps both lines at
  // four aligned columns.
  appendLine(sheet, {"", cellOf(form.Txtillumination_M0.text()), caption::LuxAtF,
                     cellOf(form.Txt_F0.text())});
  appendLine(sheet, {caption::EqualsSign, form.lblillumination_M1.caption(), caption::LuxAtF,
                     cellOf(form.Txt_F1.text())});
  return sheet;
}

}  // namespace

// Compares addresses, not captions, so `frame` must be the form's own object; any other frame
// gives nullopt.
std::optional<std::string> resultsSheet(const FrmMain& form, const Frame& frame) {
  if (&frame == &form.FraAngle) return angleSheet(form);
  if (&frame == &form.Frame2) return focalLengthSheet(form);
  if (&frame == &form.Frame1) return distanceSheet(form);
  if (&frame == &form.Fraillumination) return illuminationSheet(form);
  return std::nullopt;
}

// Keep this list equal to the frames resultsSheet handles, so that true means a sheet exists,
// without building one.
bool holdsCalculator(const FrmMain& form, const Frame& frame) {
  return &frame == &form.FraAngle || &frame == &form.Frame2 || &frame == &form.Frame1 ||
         &frame == &form.Fraillumination;
}

}  // namespace tarvisk
