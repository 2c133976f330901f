#include <optional>
#include <string>

#include "calculators/Calculators.h"
#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "main/BoxValue.h"
#include "main/FrmMain.h"

namespace tarvisk {

namespace {

// For the focal-length and distance calculators a box that cannot be read counts as empty.
double readBoxOrZero(const TextBox& box) {
  return boxValue(box).value_or(0.0);
}

}  // namespace

bool FrmMain::showsRowOf(std::int16_t SensorType) const {
  if (parseLenient(strSensorType) > 1) return strSensorType == integerText(SensorType);
  return true;
}

double FrmMain::writeFitted(TextBox& box, double value) {
  std::string text = numberText(value);
  const auto trimLimit = static_cast<std::size_t>(entryField(box).trimLimit);
  if (text.size() < trimLimit) {
    box.setText(std::string_view(text));
    return value;
  }
  text.resize(trimLimit - 1);
  box.setText(std::string_view(text));
  // The rows then follow what the box shows, as the nested run did.
  return parseStrict(text).value_or(0.0);
}

void FrmMain::coupleAtFourToThree(TextBox& wBox, TextBox& hBox, double& w, double& h) {
  if (strLastEdited == wBox.name() && w >= 0) {
    h = writeFitted(hBox, heightFromWidth(w));
  }
  if (strLastEdited == hBox.name() && h >= 0) {
    w = writeFitted(wBox, widthFromHeight(h));
  }
}

void FrmMain::CalcAngleOfView() {
  // Every cell a run does not fill shows "0". The cells are worked out first and each label is
  // written once, so a cell whose value stays the same is not redrawn.
  std::array<std::array<std::string, 7>, SensorFormats.size()> shown;
  for (auto& cells : shown) cells.fill("0");

  const std::optional<double> f = boxValue(Txt_ang_f);
  const std::optional<double> L = boxValue(Txt_ang_L);
  if (f && L && *f != 0) {
    // Without a distance only the angles show; they are worked out at 2 m, where the sizes don't
    // show.
    const double workingDistance = *L == 0 ? 2.0 : *L;
    const std::size_t firstCell = *L == 0 ? 4 : 1;
    for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
      const SensorFormat& format = SensorFormats[r];
      if (!showsRowOf(format.SensorType)) continue;
      const SceneView view = sceneView(format, *f, workingDistance);
      const std::array<double, 7> values{0,           view.sizeW,  view.sizeH, view.sizeD,
                                         view.angleW, view.angleH, view.angleD};
      for (std::size_t i = firstCell; i < values.size(); ++i) {
        shown[r][i] = formatPattern(values[i], Pattern::OneDecimal);
      }
    }
  }

  for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
    LabelArray<7>& row = *angleRowOf(SensorFormats[r].SensorType);
    for (std::size_t i = 1; i < row.size(); ++i) row[i].setCaption(shown[r][i]);
  }
}

void FrmMain::CalcFocalLength() {
  double w = readBoxOrZero(TxtWandL_W);
  double h = readBoxOrZero(TxtWandL_H);
  coupleAtFourToThree(TxtWandL_W, TxtWandL_H, w, h);

  const std::optional<double> L =
      TxtWandL_L.text().empty() ? std::nullopt : parseStrict(TxtWandL_L.text());
  for (const SensorFormat& format : SensorFormats) {
    if (!showsRowOf(format.SensorType)) continue;
    // A width of 0 with a height above 0 would divide by zero: the row then reads 0.0.
    const double focalLength =
        ((w > 0 || h > 0) && L) ? focalLengthFor(format.Width, w, *L).value_or(0.0) : 0.0;
    (*focalRowOf(format.SensorType))[1].setCaption(formatPattern(focalLength, Pattern::OneDecimal));
  }
}

void FrmMain::CalcDistance() {
  double w = readBoxOrZero(Txt_L_W);
  double h = readBoxOrZero(Txt_L_H);
  const double f = readBoxOrZero(Txt_L_f);
  coupleAtFourToThree(Txt_L_W, Txt_L_H, w, h);

  for (const SensorFormat& format : SensorFormats) {
    if (!showsRowOf(format.SensorType)) continue;
    const double distance = (w > 0 || h > 0) ? distanceFor(format.Width, f, w) : 0.0;
    (*distanceRowOf(format.SensorType))[1].setCaption(formatPattern(distance, Pattern::OneDecimal));
  }
}

void FrmMain::CalcIllumination() {
  constexpr std::string_view Null = "NULL";
  for (const TextBox* box : {&Txtillumination_M0, &Txt_F0, &Txt_F1}) {
    if (box->text().empty()) {
      lblillumination_M1.setCaption(Null);
      return;
    }
  }
  const std::optional<double> m0 = parseStrict(Txtillumination_M0.text());
  const std::optional<double> f0 = parseStrict(Txt_F0.text());
  const std::optional<double> f1 = parseStrict(Txt_F1.text());
  const std::optional<double> m1 = (m0 && f0 && f1) ? illuminationAt(*m0, *f0, *f1) : std::nullopt;
  lblillumination_M1.setCaption(m1 ? formatPattern(*m1, Pattern::FourDecimals) : std::string(Null));
}

}  // namespace tarvisk
