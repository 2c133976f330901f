#include "main/ResultSheets.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "calculators/CodeUnits.h"
#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "main/CalculatorCaptions.h"
#include "main/CatalogueText.h"
#include "main/ShownSceneWidth.h"
#include "main/SpecHeadings.h"
#include "planning/PixelDensity.h"

namespace tarvisk {

namespace {

namespace caption = calculator_caption;

constexpr char32_t ReplacementCharacter = U'\uFFFD';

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

using Line = SheetLine;

constexpr std::string_view None = "none";
constexpr std::string_view BuiltInLens = "built-in";
constexpr std::string_view DensityCaption = "px/m";

// A greyed-out label's value is no result: its cell stays empty.
std::string valueCell(const Label& label) {
  return label.enabled() ? label.caption() : std::string();
}

template <std::size_t N>
Line rowLine(const LabelArray<N>& row) {
  Line line{row[0].caption()};
  for (std::size_t i = 1; i < N; ++i) line.push_back(valueCell(row[i]));
  return line;
}

void appendSelection(Sheet& sheet, const FrmMain& form) {
  sheet.push_back({std::string(CameraCaption), chosenCameraText(form)});
  sheet.push_back({std::string(LensCaption), chosenLensText(form)});
}

// An input's cell holds the number its calculator read from the box, as the box shows it; a box
// that holds no number ("2.8e", "0.000e", a pasted word, an empty box) leaves it empty, so that a
// spreadsheet finds a number there or nothing.
std::string inputCell(const TextBox& box) {
  return parseStrict(box.text()) ? oneLineText(box.text()) : std::string();
}

struct Input {
  std::string_view caption;
  const TextBox& box;
};

// The chosen camera, its frame's caption, a line an input, then the header row.
Sheet sheetStart(const FrmMain& form, const Frame& frame, std::initializer_list<Input> inputs,
                 std::initializer_list<std::string_view> header) {
  Sheet sheet;
  appendSelection(sheet, form);
  sheet.push_back({frame.caption()});
  for (const Input& input : inputs) {
    sheet.push_back({std::string(input.caption), inputCell(input.box)});
  }
  sheet.emplace_back(header.begin(), header.end());
  return sheet;
}

// The density is cut down, as the scene width's tooltip gives it, so that it never reads as
// reaching a level it misses. Only the chosen camera's row has one, and only where the row shows
// a width.
std::string densityCell(const FrmMain& form, const CameraSpec* camera, std::size_t r) {
  if (!camera || camera->SensorType != SensorFormats[r].SensorType) return {};
  const std::optional<double> width = shownSceneWidth(form, r);
  const std::optional<double> density =
      width ? pixelDensity(camera->PixelsA, *width) : std::nullopt;
  return density ? formatCutDown(*density, Pattern::OneDecimal) : std::string();
}

// Rows from the top of the window down: 1/5 type first, the reverse of the model's order.
Sheet angleSheet(const FrmMain& form) {
  Sheet sheet = sheetStart(
      form, form.FraAngle,
      {{caption::FocalLengthBox, form.Txt_ang_f}, {caption::DistanceBox, form.Txt_ang_L}},
      {caption::SensorType, caption::SceneWidth, caption::SceneHeight, caption::SceneDiagonal,
       caption::AngleWidth, caption::AngleHeight, caption::AngleDiagonal, DensityCaption});
  const CameraSpec* camera = form.selection().camera;
  const std::span<const LabelArray<7>* const> rows = form.angleRows();
  for (std::size_t r = rows.size(); r-- > 0;) {
    sheet.push_back(rowLine(*rows[r]));
    sheet.back().push_back(densityCell(form, camera, r));
  }
  return sheet;
}

// A calculator with one result a sensor type: three boxes, then the rows 1/5 type first.
Sheet oneResultSheet(const FrmMain& form, const Frame& frame, std::initializer_list<Input> inputs,
                     std::string_view result, std::span<const LabelArray<2>* const> rows) {
  Sheet sheet = sheetStart(form, frame, inputs, {caption::SensorType, result});
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) sheet.push_back(rowLine(**row));
  return sheet;
}

Sheet focalLengthSheet(const FrmMain& form) {
  return oneResultSheet(form, form.Frame2,
                        {{caption::WidthBox, form.TxtWandL_W},
                         {caption::HeightBox, form.TxtWandL_H},
                         {caption::DistanceBox, form.TxtWandL_L}},
                        caption::FocalLength, form.focalRows());
}

Sheet distanceSheet(const FrmMain& form) {
  return oneResultSheet(form, form.Frame1,
                        {{caption::FocalLengthBox, form.Txt_L_f},
                         {caption::WidthBox, form.Txt_L_W},
                         {caption::HeightBox, form.Txt_L_H}},
                        caption::Distance, form.distanceRows());
}

// "0.5 Lux at F 1.2" over "= 0.0005 Lux at F 1.4", in the columns the window sets them in.
Sheet illuminationSheet(const FrmMain& form) {
  Sheet sheet;
  appendSelection(sheet, form);
  sheet.push_back({form.Fraillumination.caption()});
  sheet.push_back({"", inputCell(form.Txtillumination_M0), std::string(caption::LuxAtF),
                   inputCell(form.Txt_F0)});
  sheet.push_back({std::string(caption::EqualsSign), valueCell(form.lblillumination_M1),
                   std::string(caption::LuxAtF), inputCell(form.Txt_F1)});
  return sheet;
}

struct SpecFigure {
  Label FrmMain::*label;
  std::string_view heading;
};

// The panel's figures that the window shows, from the top down.
constexpr std::array<SpecFigure, 6> ShownSpecFigures{{
    {&FrmMain::Lblccd, HeadingSensorType},
    {&FrmMain::LBLMinillumination, HeadingMinIllumination},
    {&FrmMain::LBLSensUp, HeadingSensUp},
    {&FrmMain::LBL_Focallength, HeadingFocalLength},
    {&FrmMain::LBL_ApertureRatio, HeadingApertureRatio},
    {&FrmMain::LBL_minobj, HeadingMinObjDistance},
}};

std::string_view chosenCameraType(const FrmMain& form) {
  for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
    if (form.OptCameraType[i].value()) return form.OptCameraType[i].caption();
  }
  return None;
}

// "Min illum       :0.6lux(Color)" gives "Min illum" and "0.6lux(Color)"; a figure on two lines
// goes on two rows, the second under the first's value.
void appendFigure(Sheet& sheet, const Label& label, std::string_view heading) {
  std::string_view value = label.caption();
  if (value.starts_with(heading)) value.remove_prefix(heading.size());
  heading.remove_suffix(1);
  std::string name(trimBlanks(heading));
  for (std::size_t end; (end = value.find("\r\n")) != std::string_view::npos;) {
    sheet.push_back({name, std::string(trimBlanks(value.substr(0, end)))});
    value.remove_prefix(end + 2);
    name.clear();
  }
  sheet.push_back({name, std::string(trimBlanks(value))});
}

Sheet specificationSheet(const FrmMain& form) {
  Sheet sheet{{form.FraCameraSlect.caption()},
              {form.FraCameraType.caption(), std::string(chosenCameraType(form))}};
  appendSelection(sheet, form);
  for (const SpecFigure& figure : ShownSpecFigures) {
    appendFigure(sheet, form.*figure.label, figure.heading);
  }
  return sheet;
}

std::optional<Sheet> calculatorSheet(const FrmMain& form, const Frame& frame) {
  if (&frame == &form.FraAngle) return angleSheet(form);
  if (&frame == &form.Frame2) return focalLengthSheet(form);
  if (&frame == &form.Frame1) return distanceSheet(form);
  if (&frame == &form.Fraillumination) return illuminationSheet(form);
  return std::nullopt;
}

}  // namespace

std::string oneLineText(std::u16string_view text) {
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    char32_t c = unit;
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      c = ReplacementCharacter;
    } else if (unit < 0x20 || unit == 0x7F) {
      c = U' ';
    }
    appendUtf8(cell, c);
  }
  return cell;
}

std::string chosenCameraText(const FrmMain& form) {
  const std::string camera = form.LstCamera.text();
  return camera.empty() ? std::string(None) : camera;
}

// A camera with a lens of its own has none chosen for it.
std::string chosenLensText(const FrmMain& form) {
  const Selection& selection = form.selection();
  if (selection.lens) return std::string(selection.lens->Model);
  return std::string(selection.camera && selection.camera->FMin != "0" ? BuiltInLens : None);
}

std::optional<std::string> resultsSheet(const FrmMain& form, const Frame& frame) {
  if (const std::optional<Sheet> sheet = calculatorSheet(form, frame)) {
    return sheetText(*sheet, DecimalMark::Point);
  }
  return std::nullopt;
}

std::string allResultsSheet(const FrmMain& form, DecimalMark mark) {
  Sheet all = specificationSheet(form);
  for (const Sheet& sheet :
       {angleSheet(form), focalLengthSheet(form), distanceSheet(form), illuminationSheet(form)}) {
    all.emplace_back();
    all.insert(all.end(), sheet.begin(), sheet.end());
  }
  return sheetText(all, mark);
}

std::string copyKeySheet(const FrmMain& form, const Frame* focused) {
  if (focused) {
    if (std::optional<std::string> sheet = resultsSheet(form, *focused)) return *std::move(sheet);
  }
  return allResultsSheet(form, DecimalMark::Point);
}

bool holdsCalculator(const FrmMain& form, const Frame& frame) {
  return &frame == &form.FraAngle || &frame == &form.Frame2 || &frame == &form.Frame1 ||
         &frame == &form.Fraillumination;
}

}  // namespace tarvisk
