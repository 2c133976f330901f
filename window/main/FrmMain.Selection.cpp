/*
 * Answers the choice of a camera type, a camera or a lens by filling the next list, the
 * specification labels, the state texts and the input boxes. Each list item carries its slot in
 * the catalogue table, so a later click goes straight to the record. A camera with its own focal
 * length is finished by applyBuiltInLens; the others get a lens list from offerLenses and take
 * their focal range from LstLens_Click. State texts go in before the focal-length boxes, because a
 * box write runs its calculator at once.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "calculators/NumberText.h"
#include "main/CatalogueText.h"
#include "main/FrmMain.h"
#include "main/LensesOffered.h"
#include "main/SpecHeadings.h"

namespace tarvisk {

namespace {

constexpr std::array<std::string_view, 3> CameraTypeTexts{"BOX", "DOME", "PTZ"};

// "1/3" for the 1/3 type. Every record of the catalogue is of one of the formats.
std::string_view sensorTypeName(std::int16_t SensorType) {
  const SensorFormat* format = sensorFormatOf(SensorType);
  return format ? format->Name : std::string_view();
}

// "F1.4" gives "1.4"; "-" and the empty text give the empty text.
std::string_view bareFNumber(std::string_view fNumber) {
  // The first character is dropped whatever it is, so a rating must carry its letter: "1.4" would
  // give ".4". The test for empty keeps substr(1) from throwing.
  return fNumber.empty() ? fNumber : trimBlanks(fNumber.substr(1));
}

template <typename... Pieces>
std::string joined(Pieces... pieces) {
  // The fold appends the pieces from left to right. Each piece must be text, so the callers pass
  // numbers through integerText first.
  std::string text;
  (text.append(pieces), ...);
  return text;
}

// The record of the item chosen in a list: each item carries its slot in the table it came from.
template <typename Record, std::size_t N>
const Record* chosenRecord(const ListBox& list, const std::array<Record, N>& table) {
  if (list.listIndex() == ListBox::NoItem) return nullptr;
  // The slot is not checked against N: a list must be filled from the same table that is passed
  // here.
  return &table[static_cast<std::size_t>(list.itemData(list.listIndex()))];
}

// The second line begins with 18 blanks, one more than the heading is wide. IllumBW goes in as
// stored.
std::string twoLineIllumination(const CameraSpec& camera) {
  return joined(HeadingMinIllumination, trimBlanks(camera.IllumColor), "lux(Color)", "\r\n", " ",
                std::string(17, ' '), camera.IllumBW, "lux(B/W)", " ", "at", " ",
                trimBlanks(camera.IllumF));
}

std::string oneLineIllumination(const CameraSpec& camera) {
  return joined(HeadingMinIllumination, camera.IllumBW, "lux(B/W)", " ", "at", " ",
                trimBlanks(camera.IllumF));
}

}  // namespace

void FrmMain::OptCameraType_Click(std::int16_t Index) {
  LstCamera.clear();
  LstLens.clear();
  // The records chosen before are forgotten along with the lists. The state texts and the input
  // boxes are left alone here.
  selection_ = {};
  ResetSpecLabels();
  EnableSensorRows();
  // An index outside 0 to 2 ends with both lists empty and the panel showing bare headings.
  if (Index < 0 || static_cast<std::size_t>(Index) >= CameraTypeTexts.size()) return;
  const std::string_view cameraType = CameraTypeTexts[static_cast<std::size_t>(Index)];
  for (std::size_t slot = 0; slot < CameraTable.size(); ++slot) {
    const CameraSpec& camera = CameraTable[slot];
    // The slot in the whole table goes in, not the position in the list: the first DOME camera may
    // be item 0 and still carry slot 12.
    if (camera.CameraType == cameraType) LstCamera.addItem(camera.Model, static_cast<int>(slot));
  }
}

// Ticking only opens the panel. Unticking drops the selection and works the results out again from
// the boxes, whose numbers stay.
void FrmMain::ChkCameraSelect_Click() {
  if (ChkCameraSelect.ticked()) {
    EnableSpecPanel();
    return;
  }
  ClearSelection();
  EnableSensorRows();
  // The three texts must be empty before the calculators run, or they would still see the last
  // camera's sensor type and range. With a range text empty, CheckFocalRange also lets every key
  // through.
  strSensorType.clear();
  strFMax.clear();
  strFMin.clear();
  CalcFocalLength();
  CalcDistance();
  CalcAngleOfView();
}

void FrmMain::LstCamera_Click() {
  LstLens.clear();
  selection_ = {};
  ResetSpecLabels();
  if (const CameraSpec* found = chosenRecord(LstCamera, CameraTable)) {
    const CameraSpec& camera = *found;
    // A camera of a format the rows do not know is no selection to follow.
    if (const SensorFormat* format = sensorFormatOf(camera.SensorType)) {
      // Both pointers are set or neither is; chosenCamera and setSelectedRange test the camera
      // alone and rely on this.
      selection_.camera = &camera;
      selection_.format = format;
    }
    // Emptying the boxes first makes the next write a change even when the new camera starts at
    // the same focal length: "2.8" over "2.8" would start no calculator. The emptying itself still
    // runs with the old state texts.
    Txt_ang_f.setText(std::u16string_view());
    Txt_L_f.setText(std::u16string_view());
    // An FMin of exactly "0" marks a camera without a lens of its own. The text is compared
    // untrimmed, so "0.0" would take the built-in road.
    if (camera.FMin != "0") {
      applyBuiltInLens(camera);
    } else {
      offerLenses(camera);
    }
  }
  CalcAngleOfView();
}

void FrmMain::applyBuiltInLens(const CameraSpec& camera) {
  // All rows are enabled first, to bring back those that the previous camera's sensor type had
  // disabled.
  EnableSensorRows();
  DisableOtherSensorRows(camera.SensorType);

  Lblccd.setCaption(joined(HeadingSensorType, sensorTypeName(camera.SensorType)));
  Lblfmax.setCaption(joined(HeadingFMax, trimBlanks(camera.FMax)));
  Lblfmin.setCaption(joined(HeadingFMin, trimBlanks(camera.FMin)));
  LblPic_a.setCaption(joined(HeadingPixelsA, integerText(camera.PixelsA)));
  LblPic_b.setCaption(joined(HeadingPixelsB, integerText(camera.PixelsB)));
  LblPic_ab.setCaption(joined(HeadingPixelsAB, trimBlanks(camera.PixelsAB)));
  LBLMinillumination.setCaption(twoLineIllumination(camera));
  LBLSensUp.setCaption(joined(HeadingSensUp, trimBlanks(camera.SensUp)));
  LBL_Focallength.setCaption(
      joined(HeadingFocalLength, trimBlanks(camera.FMin), "-", trimBlanks(camera.FMax), "[mm]"));
  LBL_ApertureRatio.setCaption(joined(HeadingApertureRatio, trimBlanks(camera.ApertureWide),
                                      "(wide)", " - ", trimBlanks(camera.ApertureTele), "(tele)"));
  LBL_minobj.setCaption(joined(HeadingMinObjDistance, trimBlanks(camera.MinObjDistance), "m"));

  Txtillumination_M0.setText(trimBlanks(camera.IllumColor));
  Txt_F0.setText(bareFNumber(camera.IllumF));
  Txt_F1.setText(bareFNumber(camera.ApertureWide));

  // The state texts are set before the focal-length boxes, so the calculations that those writes
  // start already use the camera's sensor type.
  strSensorType = integerText(camera.SensorType);
  strFMin = camera.FMin;
  strFMax = camera.FMax;
  setSelectedRange(camera.FMin, camera.FMax);
  // Both calculators start at the short end of the range: a 2.8 to 12 lens puts 2.8 in each box.
  Txt_ang_f.setText(std::string_view(strFMin));
  Txt_L_f.setText(std::string_view(strFMin));

  // This comes after the focal-length writes, so it overwrites whatever their calculators left in
  // the angle and distance rows of the other sensor types.
  ZeroOtherSensorRows(camera.SensorType);
}

// Fills the lens list and the labels that depend on the camera alone. The focal range, aperture
// and state texts wait for a lens to be chosen, unless the model has a fixed one.
void FrmMain::offerLenses(const CameraSpec& camera) {
  for (std::size_t slot = 0; slot < LensTable.size(); ++slot) {
    const LensSpec& lens = LensTable[slot];
    if (isOfferedLens(camera, lens)) LstLens.addItem(lens.Model, static_cast<int>(slot));
  }
  EnableSensorRows();
  DisableOtherSensorRows(camera.SensorType);
  ZeroOtherSensorRows(camera.SensorType);

  Lblccd.setCaption(joined(HeadingSensorType, sensorTypeName(camera.SensorType)));
  LblPic_a.setCaption(joined(HeadingPixelsA, integerText(camera.PixelsA)));
  LblPic_b.setCaption(joined(HeadingPixelsB, integerText(camera.PixelsB)));
  LblPic_ab.setCaption(joined(HeadingPixelsAB, trimBlanks(camera.PixelsAB)));
  LBLMinillumination.setCaption(camera.Model == "KT-M100" ? oneLineIllumination(camera)
                                                          : twoLineIllumination(camera));
  LBLSensUp.setCaption(joined(HeadingSensUp, trimBlanks(camera.SensUp)));

  // A camera rated in black and white only has no colour rating ("0").
  const std::string_view colour = trimBlanks(camera.IllumColor);
  // With a colour rating of "0" and a black-and-white rating of "0.01", the box gets 0.01.
  Txtillumination_M0.setText(colour != "0" ? colour : trimBlanks(camera.IllumBW));
  Txt_F0.setText(bareFNumber(camera.IllumF));

  // The fixed lens goes last, since it replaces the list offered above and runs the lens handler
  // over the finished labels.
  if (isFixedLensModel(camera.Model)) fitFixedLens(camera);
}

// The camera comes with one lens: selecting it from the program runs the whole lens handler
// nested, which takes the lens's sensor type; the camera's own sensor type is then restored.
void FrmMain::fitFixedLens(const CameraSpec& camera) {
  const LensSpec& lens = LensTable[FixedLensSlot];
  LstLens.clear();
  LstLens.addItem(lens.Model, static_cast<int>(FixedLensSlot));
  // The item just added is the only one, so index 0 is the fixed lens, and its slot leads
  // LstLens_Click to the same record.
  LstLens.selectItem(0);

  strSensorType = integerText(camera.SensorType);
  strFMin = lens.FMin;
  strFMax = lens.FMax;
  setSelectedRange(lens.FMin, lens.FMax);
  // Where the lens handler has already put this text in a box, the write changes nothing and
  // starts no calculator. The angle rows then get the restored sensor type from the closing
  // CalcAngleOfView in LstCamera_Click.
  Txt_ang_f.setText(std::string_view(strFMin));
  Txt_L_f.setText(std::string_view(strFMin));
  Lblfmax.setCaption(joined(HeadingFMax, trimBlanks(strFMax)));
  Lblfmin.setCaption(joined(HeadingFMin, trimBlanks(strFMin)));
  Txt_F1.setText(bareFNumber(lens.ApertureWide));
}

void FrmMain::setSelectedRange(std::string_view FMin, std::string_view FMax) {
  // Without a camera of a known format the range stays as the reset selection left it.
  if (selection_.camera) selection_.range = focalRangeOf(FMin, FMax);
}

void FrmMain::LstLens_Click() {
  if (const LensSpec* found = chosenRecord(LstLens, LensTable)) {
    const LensSpec& lens = *found;
    const std::string_view fMin = trimBlanks(lens.FMin);
    const std::string_view fMax = trimBlanks(lens.FMax);
    const std::string_view wide = trimBlanks(lens.ApertureWide);
    const std::string_view tele = trimBlanks(lens.ApertureTele);
    const std::string_view minObj = trimBlanks(lens.MinObjDistance);

    Lblfmax.setCaption(joined(HeadingFMax, fMax));
    Lblfmin.setCaption(joined(HeadingFMin, fMin));
    // A tele aperture of "-" means a single rating, shown without the wide and tele marks.
    LBL_ApertureRatio.setCaption(
        tele == "-" ? joined(HeadingApertureRatio, wide)
                    : joined(HeadingApertureRatio, wide, "(wide)", " - ", tele, "(tele)"));
    // The ends are compared as text: "8" and "8" show as "8[mm]", "2.8" and "12" as "2.8-12[mm]".
    LBL_Focallength.setCaption(fMin == fMax ? joined(HeadingFocalLength, fMin, "[mm]")
                                            : joined(HeadingFocalLength, fMin, "-", fMax, "[mm]"));
    LBL_minobj.setCaption(minObj.empty() ? joined(HeadingMinObjDistance, "-")
                                         : joined(HeadingMinObjDistance, minObj, "m"));
    Txt_F1.setText(bareFNumber(lens.ApertureWide));

    // These three must precede the box writes below, whose calculators read them.
    strFMin = lens.FMin;
    strFMax = lens.FMax;
    strSensorType = integerText(lens.SensorType);
    // A lens is recorded only beside a camera, so the selection never holds a lens alone.
    if (selection_.camera) selection_.lens = &lens;
    setSelectedRange(lens.FMin, lens.FMax);
    Txt_ang_f.setText(std::string_view(strFMin));
    Txt_L_f.setText(std::string_view(strFMin));

    ZeroOtherSensorRows(lens.SensorType);
  }
  // Runs even if no item is chosen or the focal length did not change, so the angle rows follow
  // the new sensor type.
  CalcAngleOfView();
}

}  // namespace tarvisk
