/*
 * Drives a loaded main window through the same clicks, list choices and typed keys a user makes,
 * and checks how choosing a camera and a lens changes what it shows. A camera type fills the
 * camera list, a camera fills the lens list and part of the specification panel, and a lens or
 * built-in lens sets the focal range, the calculators' boxes and the result rows. Helper functions
 * take snapshots of the window as maps from control name to text, so a test can compare the whole
 * state before and after a step. The order of steps matters, because each handler works on what
 * the earlier ones left in the boxes, rows and state texts. The last tests check the records
 * behind the texts and the parsing of the catalogue's focal ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LoadedWindow.h"
#include "calculators/NumberText.h"
#include "main/CatalogueText.h"

namespace tarvisk {
namespace {

using Texts = std::map<std::string, std::string>;
using Strings = std::vector<std::string>;

// The second line of the illumination label starts one blank further in than the heading is wide.
const std::string SecondLine(18, ' ');

// Compared as a whole string, so a change of wording in the window must be repeated here.
const std::string MinMessage =
    "MIN of F value of the camera has been exceeded. Please rewrite correct num.";

// Copies the characters, so a snapshot keeps the old text after the box is rewritten. The two
// iterators come from two separate calls, so text() has to give out the same underlying characters
// both times.
std::string textOf(const TextBox& box) {
  return std::string(box.text().begin(), box.text().end());
}

// The pointers refer to members of the form and are valid only as long as it lives. A new input
// box has to be added here, or the tests that expect untouched boxes will not look at it.
std::vector<TextBox*> inputBoxes(FrmMain& form) {
  return {&form.Txt_ang_f,          &form.Txt_ang_L, &form.TxtWandL_W, &form.TxtWandL_H,
          &form.TxtWandL_L,         &form.Txt_L_f,   &form.Txt_L_W,    &form.Txt_L_H,
          &form.Txtillumination_M0, &form.Txt_F0,    &form.Txt_F1};
}

// These labels have to be the ones named in bareHeadings(), because the two maps are compared
// whole and a label present in one alone makes them differ.
std::vector<Label*> specLabels(FrmMain& form) {
  return {&form.Lblccd,    &form.Lblfmax,           &form.Lblfmin,         &form.LblPic_a,
          &form.LblPic_b,  &form.LblPic_ab,         &form.LBL_Focallength, &form.LBLMinillumination,
          &form.LBLSensUp, &form.LBL_ApertureRatio, &form.LBL_minobj};
}

std::vector<Label*> resultLabels(FrmMain& form) {
  std::vector<Label*> labels;
  // Sensor types 2 to 5 stand for 1/2 to 1/5. The row lookups are dereferenced without a check, so
  // the loop must stay within the types that have a row.
  for (std::int16_t n = 2; n <= 5; ++n) {
    for (Label& l : *form.angleRowOf(n)) labels.push_back(&l);
    for (Label& l : *form.focalRowOf(n)) labels.push_back(&l);
    for (Label& l : *form.distanceRowOf(n)) labels.push_back(&l);
  }
  return labels;
}

// Everything the calculators and the selection write, apart from the specification panel and the
// lists: box texts, result values, the converted illumination and the four state texts.
Texts shownValues(FrmMain& form) {
  // The keys are the controls' own names, with array elements written as "Lbl_angle_2(1)". A
  // failing comparison therefore names the control, and a test can patch single entries of an
  // earlier snapshot to describe the change it expects.
  Texts shown;
  for (TextBox* box : inputBoxes(form)) shown[box->name()] = textOf(*box);
  for (Label* l : resultLabels(form)) shown[l->name()] = l->caption();
  shown["lblillumination_M1"] = form.lblillumination_M1.caption();
  // The state texts have no control of their own, so they are entered under their member names
  // next to the captions.
  shown["strFMax"] = form.strFMax;
  shown["strFMin"] = form.strFMin;
  shown["strSensorType"] = form.strSensorType;
  shown["strLastEdited"] = form.strLastEdited;
  return shown;
}

// Reads the captions under the label names, the same keys bareHeadings() uses, so the result can
// be compared directly with bareHeadings() or headingsWith().
Texts panel(FrmMain& form) {
  Texts captions;
  for (Label* l : specLabels(form)) captions[l->name()] = l->caption();
  return captions;
}

// What the panel shows when nothing is chosen: a heading up to its colon and no value. Values are
// appended straight after the colon, so the padding is part of every expected caption.
Texts bareHeadings() {
  return {{"Lblccd", "SensorType     :"},           {"Lblfmax", "f_max [mm]     :"},
          {"Lblfmin", "f_min [mm]     :"},          {"LblPic_a", "Pixels a       :"},
          {"LblPic_b", "Pixels b       :"},         {"LblPic_ab", "Pixels a*b     :"},
          {"LBL_Focallength", "Focal length(f) :"}, {"LBLMinillumination", "Min illum       :"},
          {"LBLSensUp", "Sens UP         :"},       {"LBL_ApertureRatio", "Aperture Ratio  :"},
          {"LBL_minobj", "Min.Obj.Distance:"}};
}

// The bare headings with the given labels showing the given full captions.
Texts headingsWith(const Texts& filled) {
  // A name that is not among the headings is added as an extra entry instead of being ignored, so
  // a misspelt label in a test makes the comparison fail.
  Texts captions = bareHeadings();
  for (const auto& [name, caption] : filled) captions[name] = caption;
  return captions;
}

// The sensor types whose rows are enabled, e.g. "3"; a row enabled only in part shows as "(n?)".
std::string enabledRows(FrmMain& form) {
  std::string result;
  for (std::int16_t n = 2; n <= 5; ++n) {
    // Counts the labels of the angle, focal and distance rows together. With everything enabled
    // the result is "2345"; if one label of type 3 were disabled it would be "2(3?)45", and a type
    // with no enabled label leaves no trace in the text.
    std::size_t on = 0;
    std::size_t all = 0;
    // Captures by reference, so the three calls below add to the same two counters.
    auto count = [&](const auto& row) {
      for (const Label& l : row) {
        ++all;
        if (l.enabled()) ++on;
      }
    };
    count(*form.angleRowOf(n));
    count(*form.focalRowOf(n));
    count(*form.distanceRowOf(n));
    if (on == all)
      result += std::to_string(n);
    else if (on > 0)
      result += "(" + std::to_string(n) + "?)";
  }
  return result;
}

// Index of the selected option button, or -1.
int selectedCameraType(FrmMain& form) {
  for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
    // The search stops at the first button that is on, and the result is its position in the
    // control array, the same number the tests pass to click().
    if (form.OptCameraType[i].value()) return static_cast<int>(i);
  }
  return -1;
}

// Writes a value that the calculations in these tests do not produce. A label that still reads
// "7.7" afterwards was not written, and one that reads anything else was.
void mark(Label& label) {
  label.setCaption("7.7");
}

// An angle row after a reset: three sizes and three angles. A reset writes "0", while a
// calculation that lacks an input writes "0.0", and several tests tell the two apart by this.
const Strings Zeros(6, "0");

// f 3.8 mm, no distance: the angles are worked out at 2 m and depend on f alone. 1/3 type
// (4.8 x 3.6, diagonal 6.0): 2 atan(4.8 / 3.8 / 2) x 180 / 3.14159 = 64.55, half way and shown
// away from zero; 2 atan(3.6 / 7.6) = 50.69; 2 atan(6.0 / 7.6) = 76.58.
const Strings F3point8AnglesOnly3 = {"0", "0", "0", "64.6", "50.7", "76.6"};
// The same at L = 10: sizes 4.8 / 3.8 x 10 = 12.63, 3.6 / 3.8 x 10 = 9.47, 6.0 / 3.8 x 10 = 15.79.
const Strings F3point8L10Type3 = {"12.6", "9.5", "15.8", "64.6", "50.7", "76.6"};

// Adds short forms of the snapshot helpers that work on the fixture's own window. The members hide
// the free functions of the same name, so calls for another window need the tarvisk:: prefix, and
// so do the bodies here.
struct CameraLensSelection : LoadedWindow {
  std::string enabledRows() { return tarvisk::enabledRows(form); }
  Texts shownValues() { return tarvisk::shownValues(form); }
  Texts panel() { return tarvisk::panel(form); }
  // The order is sensor type, shortest and longest focal length, and the expected lists follow it,
  // for example {"3", "3.8", "8.0"}.
  Strings state() { return {form.strSensorType, form.strFMin, form.strFMax}; }
};

// --- Camera types -------------------------------------------------------------------------------

struct CameraTypeCase {
  // Becomes the last part of the test's name, so it must be unique within the table and consist of
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  std::size_t index;
  // The expected list contents in display order; vectors compare position by position, so the
  // order is checked along with the models.
  Strings models;
};

// The second value of each entry is the position of the option button. A model comes before a
// longer one that starts with it, as "KT-B610" before "KT-B610A".
const CameraTypeCase CameraTypeCases[] = {
    {"Box",
     0,
     {"KT-B120",
      "KT-B190",
      "KT-B200",
      "KT-B210",
      "KT-B600",
      "KT-B610",
      "KT-B610A",
      "KT-B715",
      "KT-B720",
      "KT-B720L",
      "KT-M100",
      "KT-N110",
      "KT-N160",
      "KT-N410",
      "KT-N510",
      "KT-N900 full scan",
      "KT-N900 partial scan",
      "KT-S402",
      "KT-S405",
      "KT-S406",
      "KT-Z410",
      "KT-Z420"}},
    {"Dome",
     1,
     {"KT-D110", "KT-D210", "KT-D250", "KT-D260", "KT-D270", "KT-D280", "KT-D410", "KT-D432",
      "KT-D435", "KT-D436", "KT-D515S", "KT-D610", "KT-D655S", "KT-D720", "VM-D11", "VM-D15"}},
    {"Ptz",
     2,
     {"KT-P120A", "KT-P140", "KT-P650", "KT-P850", "KT-P855", "KT-P860", "KT-P865", "KT-P870",
      "VM-P15", "VM-P35", "VM-P80", "VM-P81"}},
};

struct CameraTypeChosen : CameraLensSelection, ::testing::WithParamInterface<CameraTypeCase> {};

TEST_P(CameraTypeChosen, ListsItsModelsAlphabeticallyAndLeavesValuesAlone) {
  const CameraTypeCase& c = GetParam();
  // Starts from a window with a camera and a lens chosen, so that the emptied lists, the bare
  // panel and the widened rows below are real changes and not the state after loading.
  takeTypicalRoad();
  const Texts before = shownValues();

  form.OptCameraType.click(c.index);

  EXPECT_EQ(form.LstCamera.items(), c.models);
  EXPECT_EQ(form.LstCamera.listIndex(), ListBox::NoItem);
  EXPECT_EQ(selectedCameraType(form), static_cast<int>(c.index));
  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_EQ(panel(), bareHeadings());
  // No camera is chosen any more, so nothing narrows the rows and all four sensor types are
  // enabled again.
  EXPECT_EQ(enabledRows(), "2345");
  // The snapshot includes strSensorType, strFMin and strFMax, so this also shows that the range of
  // the former lens stays in the state texts when the camera type changes.
  EXPECT_EQ(shownValues(), before);
}

INSTANTIATE_TEST_SUITE_P(EachType, CameraTypeChosen, ::testing::ValuesIn(CameraTypeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CameraLensSelection, UnknownCameraTypeIndexEmptiesBothListsAndListsNothing) {
  // One value just above and one just below the indices 0 to 2 that have models. The handler is
  // called directly with the index instead of going through a button.
  for (std::int16_t index : {std::int16_t{3}, std::int16_t{-1}}) {
    SCOPED_TRACE(index);
    // Repeated in each round, because the first round leaves both lists empty and the second would
    // then have nothing to clear.
    takeTypicalRoad();
    const Texts before = shownValues();

    form.OptCameraType_Click(index);

    EXPECT_TRUE(form.LstCamera.items().empty());
    EXPECT_TRUE(form.LstLens.items().empty());
    EXPECT_EQ(panel(), bareHeadings());
    EXPECT_EQ(enabledRows(), "2345");
    EXPECT_EQ(shownValues(), before);
  }
}

// --- Cameras with a built-in lens ---------------------------------------------------------------

TEST_F(CameraLensSelection, BuiltInLensCameraShowsItsSpecificationAndTakesItsRange) {
  // The width comes first, so that the distance calculator has an input when the camera writes the
  // focal length. Without it the distance row would read "0.0" whether or not the right sensor
  // type was used.
  enter(form.Txt_L_W, "2");
  chooseCamera(1, "KT-D610");

  EXPECT_EQ(panel(), headingsWith({
                         {"Lblccd", "SensorType     :1/3"},
                         {"Lblfmax", "f_max [mm]     :8.0"},
                         {"Lblfmin", "f_min [mm]     :3.8"},
                         {"LblPic_a", "Pixels a       :752"},
                         {"LblPic_b", "Pixels b       :582"},
                         {"LblPic_ab", "Pixels a*b     :0.44"},
                         {"LBL_Focallength", "Focal length(f) :3.8-8.0[mm]"},
                         {"LBLMinillumination", "Min illum       :0.6lux(Color)\r\n" + SecondLine +
                                                    "0.08lux(B/W) at F1.4"},
                         {"LBLSensUp", "Sens UP         :32x"},
                         {"LBL_ApertureRatio", "Aperture Ratio  :F1.4(wide) - F1.8(tele)"},
                         {"LBL_minobj", "Min.Obj.Distance:1.2m"},
                     }));
  EXPECT_EQ(state(), (Strings{"3", "3.8", "8.0"}));
  // Both focal-length boxes take the short end of the range, 3.8 of 3.8-8.0.
  EXPECT_EQ(text(form.Txt_ang_f), "3.8");
  EXPECT_EQ(text(form.Txt_L_f), "3.8");
  EXPECT_EQ(text(form.Txtillumination_M0), "0.6");
  EXPECT_EQ(text(form.Txt_F0), "1.4");
  // The F1 box takes the wide-end F-number, 1.4, and not the 1.8 of the tele end. With F0 also 1.4
  // the factor is (1.4 / 1.4)^2 = 1, so the converted illumination below equals M0: 0.6000.
  EXPECT_EQ(text(form.Txt_F1), "1.4");
  EXPECT_EQ(form.lblillumination_M1.caption(), "0.6000");
  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_EQ(enabledRows(), "3");
  EXPECT_EQ(values(form.Lbl_angle_3), F3point8AnglesOnly3);
  // An angle calculation for a known sensor type fills that type's row and leaves the others at
  // "0".
  for (auto* row : {&form.Lbl_angle_2, &form.Lbl_angle_4, &form.Lbl_angle_5}) {
    EXPECT_EQ(values(*row), Zeros);
  }
  // The distance calculator ran with the camera's sensor type: 3.8 / 4.8 x 2 = 1.58, cut to 1.5.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "1.5");
  // A plain "0" is the mark of a reset; a calculation for these types would have left 3.8 / 6.4 x
  // 2 = 1.18, shown as "1.1", in the first of them.
  EXPECT_EQ(form.lbl_L_2[1].caption(), "0");
  EXPECT_EQ(form.lbl_L_4[1].caption(), "0");
  EXPECT_EQ(form.lbl_L_5[1].caption(), "0");
}

TEST_F(CameraLensSelection, BuiltInLensCameraAfterALensCameraEmptiesTheLensList) {
  // Fills the lens list first, since a camera with its own lens has to empty it.
  takeTypicalRoad();
  choose(form.LstCamera, "KT-B715");

  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :5.0-40.0[mm]");
  EXPECT_EQ(form.LBL_ApertureRatio.caption(), "Aperture Ratio  :F1.6(wide) - F1.9(tele)");
  // The range in force is now the camera's own 5.0 to 40.0 and no longer that of the lens chosen
  // before.
  EXPECT_EQ(state(), (Strings{"3", "5.0", "40.0"}));
  EXPECT_EQ(text(form.Txt_ang_f), "5.0");
  EXPECT_EQ(text(form.Txt_L_f), "5.0");
  EXPECT_EQ(text(form.Txt_F1), "1.6");
}

TEST_F(CameraLensSelection, CameraWithoutApertureEmptiesTheF1BoxAndShowsDashes) {
  chooseCamera(1, "KT-D610");
  // Makes sure there is a value to be emptied; otherwise the check for an empty box further down
  // would also pass if the camera had not touched it.
  ASSERT_EQ(text(form.Txt_F1), "1.4");

  choose(form.LstCamera, "VM-D11");

  EXPECT_EQ(panel(), headingsWith({
                         {"Lblccd", "SensorType     :1/5"},
                         {"Lblfmax", "f_max [mm]     :-"},
                         {"Lblfmin", "f_min [mm]     :2.0"},
                         {"LblPic_a", "Pixels a       :656"},
                         {"LblPic_b", "Pixels b       :488"},
                         {"LblPic_ab", "Pixels a*b     :0.32"},
                         {"LBL_Focallength", "Focal length(f) :2.0--[mm]"},
                         {"LBLMinillumination",
                          "Min illum       :1.5lux(Color)\r\n" + SecondLine + "-lux(B/W) at F2.0"},
                         {"LBLSensUp", "Sens UP         :3x"},
                         {"LBL_ApertureRatio", "Aperture Ratio  :-(wide) - -(tele)"},
                         {"LBL_minobj", "Min.Obj.Distance:0.5m"},
                     }));
  // The catalogue has no F-number for this camera, so the box is emptied. The converter then lacks
  // an input and shows "NULL" instead of a number.
  EXPECT_EQ(text(form.Txt_F1), "");
  EXPECT_EQ(form.lblillumination_M1.caption(), "NULL");
  EXPECT_EQ(text(form.Txtillumination_M0), "1.5");
  EXPECT_EQ(text(form.Txt_F0), "2.0");
  // The dash is taken over into strFMax as text. The panel joins the ends with a hyphen, which is
  // why the focal length above reads "2.0--[mm]".
  EXPECT_EQ(state(), (Strings{"5", "2.0", "-"}));
  EXPECT_EQ(text(form.Txt_ang_f), "2.0");
  EXPECT_EQ(enabledRows(), "5");
  // f 2.0, 1/5 type (2.7 x 2.0, diagonal 3.375) at 2 m: 2 atan(2.7 / 4) = 68.03, 2 atan(2.0 / 4)
  // = 53.13, 2 atan(3.375 / 4) = 80.31 degrees.
  EXPECT_EQ(values(form.Lbl_angle_5), (Strings{"0", "0", "0", "68.0", "53.1", "80.3"}));
  EXPECT_EQ(values(form.Lbl_angle_3), Zeros);
}

// --- Cameras without a built-in lens ------------------------------------------------------------

TEST_F(CameraLensSelection, TypicalRoadNarrowsToTheLensAndFillsTheOneThirdTypeRow) {
  // Camera and lens are chosen one at a time here, so that the state between the two choices can
  // be checked as well.
  form.OptCameraType.click(0);
  choose(form.LstCamera, "KT-B610");

  EXPECT_EQ(form.LstLens.items(),
            (Strings{"KT-FX28", "KT-FX45", "KT-FX90", "KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6",
                     "KT-VZ33/8", "KT-VZ35/40S", "KT-VZ36/90"}));
  EXPECT_EQ(form.LstLens.listIndex(), ListBox::NoItem);
  // The labels that a camera fills by itself. Focal length, range ends, aperture and object
  // distance belong to the lens and stay bare until one is chosen.
  const Texts cameraPanel = headingsWith({
      {"Lblccd", "SensorType     :1/3"},
      {"LblPic_a", "Pixels a       :752"},
      {"LblPic_b", "Pixels b       :582"},
      {"LblPic_ab", "Pixels a*b     :0.44"},
      {"LBLMinillumination",
       "Min illum       :0.6lux(Color)\r\n" + SecondLine + "0.08lux(B/W) at F1.4"},
      {"LBLSensUp", "Sens UP         :32x"},
  });
  EXPECT_EQ(panel(), cameraPanel);
  EXPECT_EQ(enabledRows(), "3");
  EXPECT_EQ(text(form.Txtillumination_M0), "0.6");
  EXPECT_EQ(text(form.Txt_F0), "1.4");
  // The aperture comes from the lens, so F1 is still empty and the converted illumination reads
  // "NULL", although M0 and F0 are already set.
  EXPECT_EQ(text(form.Txt_F1), "");
  EXPECT_EQ(form.lblillumination_M1.caption(), "NULL");
  EXPECT_EQ(text(form.Txt_ang_f), "");
  EXPECT_EQ(text(form.Txt_L_f), "");
  // The state texts wait for the lens. The sensor type is already known, as the label and the
  // enabled row show, yet strSensorType stays empty until the lens is chosen.
  EXPECT_EQ(state(), (Strings{"", "", ""}));

  choose(form.LstLens, "KT-VZ31/8S");

  EXPECT_EQ(form.LstLens.text(), "KT-VZ31/8S");
  // Starts from a copy of the camera's panel and replaces five captions, so the comparison also
  // proves that the lens left the camera's own labels as they were.
  Texts lensPanel = cameraPanel;
  lensPanel["Lblfmax"] = "f_max [mm]     :8.0";
  lensPanel["Lblfmin"] = "f_min [mm]     :3.8";
  lensPanel["LBL_Focallength"] = "Focal length(f) :3.8-8.0[mm]";
  lensPanel["LBL_ApertureRatio"] = "Aperture Ratio  :F1.4(wide) - F1.8(tele)";
  lensPanel["LBL_minobj"] = "Min.Obj.Distance:1.2m";
  EXPECT_EQ(panel(), lensPanel);
  EXPECT_EQ(state(), (Strings{"3", "3.8", "8.0"}));
  EXPECT_EQ(text(form.Txt_ang_f), "3.8");
  EXPECT_EQ(text(form.Txt_L_f), "3.8");
  EXPECT_EQ(text(form.Txt_F1), "1.4");
  EXPECT_EQ(form.lblillumination_M1.caption(), "0.6000");
  EXPECT_EQ(enabledRows(), "3");
  EXPECT_EQ(values(form.Lbl_angle_3), F3point8AnglesOnly3);

  // Keys are sent one by one, because the row is recomputed after each. After '1' the sizes belong
  // to L = 1, and after '0' to L = 10.
  form.Txt_ang_L.receiveFocus();
  form.Txt_ang_L.typeKey('1');
  // L = 1: 4.8 / 3.8 = 1.26, 3.6 / 3.8 = 0.95, 6.0 / 3.8 = 1.58; the angles stay.
  EXPECT_EQ(values(form.Lbl_angle_3), (Strings{"1.3", "0.9", "1.6", "64.6", "50.7", "76.6"}));
  form.Txt_ang_L.typeKey('0');

  EXPECT_EQ(text(form.Txt_ang_L), "10");
  EXPECT_EQ(values(form.Lbl_angle_3), F3point8L10Type3);
  for (auto* row : {&form.Lbl_angle_2, &form.Lbl_angle_4, &form.Lbl_angle_5}) {
    EXPECT_EQ(values(*row), Zeros);
  }
  EXPECT_EQ(panel(), lensPanel);
  // A whole normal selection with typed input must raise no message.
  EXPECT_TRUE(messages.shown.empty());
}

struct OfferCase {
  // Used as the test name, as in the camera type table.
  const char* name;
  const char* camera;
  Strings lenses;
  std::string sensorLabel;
  std::string illumination;
  // The text expected in the M0 box; it is the first lux figure of the illumination label.
  std::string m0;
  // A single digit: the sensor type whose rows stay enabled. The test also uses it to find the one
  // distance row that is not reset.
  std::string enabled;
};

// The lens lists depend on more than the sensor type. KT-B610 and KT-B720 are both of type 1/3,
// but the first is offered all nine lenses and the second the same list without the three KT-FX
// models.
const OfferCase OfferCases[] = {
    {"B720WithoutFixedFocal",
     "KT-B720",
     {"KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6", "KT-VZ33/8", "KT-VZ35/40S", "KT-VZ36/90"},
     "SensorType     :1/3",
     "Min illum       :0.1lux(Color)\r\n" + SecondLine + "0.01lux(B/W) at F1.4",
     "0.1",
     "3"},
    {"B720LWithoutFixedFocal",
     "KT-B720L",
     {"KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6", "KT-VZ33/8", "KT-VZ35/40S", "KT-VZ36/90"},
     "SensorType     :1/3",
     "Min illum       :0.1lux(Color)\r\n" + SecondLine + "0.07lux(B/W) at F1.4",
     "0.1",
     "3"},
    {"B610AllOfItsType",
     "KT-B610",
     {"KT-FX28", "KT-FX45", "KT-FX90", "KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6", "KT-VZ33/8",
      "KT-VZ35/40S", "KT-VZ36/90"},
     "SensorType     :1/3",
     "Min illum       :0.6lux(Color)\r\n" + SecondLine + "0.08lux(B/W) at F1.4",
     "0.6",
     "3"},
    {"B120HalfInch",
     "KT-B120",
     {"KT-VZ26/12", "KT-VZ28/51", "KT-VZ28/80"},
     "SensorType     :1/2",
     "Min illum       :0.8lux(Color)\r\n" + SecondLine + "-lux(B/W) at F1.4",
     "0.8",
     "2"},
    {"B190HalfInch",
     "KT-B190",
     {"KT-VZ26/12", "KT-VZ28/51", "KT-VZ28/80"},
     "SensorType     :1/2",
     "Min illum       :0.09lux(Color)\r\n" + SecondLine + "0.008lux(B/W) at F1.4",
     "0.09",
     "2"},
    // Rated in black and white only: one line, and the B/W rating goes into the converter.
    {"M100BlackAndWhiteOnly",
     "KT-M100",
     {"KT-FX28", "KT-FX45", "KT-FX90", "KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6", "KT-VZ33/8",
      "KT-VZ35/40S", "KT-VZ36/90"},
     "SensorType     :1/3",
     "Min illum       :0.08lux(B/W) at F1.4",
     "0.08",
     "3"},
};

struct LensesOffered : CameraLensSelection, ::testing::WithParamInterface<OfferCase> {};

TEST_P(LensesOffered, ListsTheLensesOfItsSensorTypeAndNarrowsTheRows) {
  const OfferCase& c = GetParam();
  // Without a focal length every distance row reads 0.0, so the reset to "0" shows.
  enter(form.Txt_L_W, "2");
  chooseCamera(0, c.camera);

  EXPECT_EQ(form.LstLens.items(), c.lenses);
  EXPECT_EQ(form.LstLens.listIndex(), ListBox::NoItem);
  EXPECT_EQ(form.Lblccd.caption(), c.sensorLabel);
  EXPECT_EQ(form.LBLMinillumination.caption(), c.illumination);
  EXPECT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :");
  EXPECT_EQ(text(form.Txtillumination_M0), c.m0);
  EXPECT_EQ(text(form.Txt_F0), "1.4");
  EXPECT_EQ(enabledRows(), c.enabled);
  // Nothing was chosen before this camera, and a camera without its own lens writes no state text,
  // so all three are still empty.
  EXPECT_EQ(state(), (Strings{"", "", ""}));
  for (std::int16_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    // True for exactly one row, as the expected text is one digit. For "3" the 1/3 row reads "0.0"
    // and the other three read "0".
    const bool own = c.enabled == std::to_string(n);
    EXPECT_EQ((*form.distanceRowOf(n))[1].caption(), own ? "0.0" : "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, LensesOffered, ::testing::ValuesIn(OfferCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CameraLensSelection, LensCameraAfterBuiltInLensCameraKeepsTheEarlierRangeAndF1) {
  // Has its own lens and puts sensor type 4, the range 3.8 to 114.0 and F1 1.6 in place. The
  // camera chosen next replaces none of these.
  chooseCamera(2, "KT-P650");
  chooseCamera(0, "KT-B610");

  // The state texts still describe the former camera, while the panel and the enabled rows already
  // follow the new one. Code that needs the new camera's sensor type cannot take it from
  // strSensorType until a lens is chosen.
  EXPECT_EQ(state(), (Strings{"4", "3.8", "114.0"}));
  EXPECT_EQ(text(form.Txt_F1), "1.6");
  EXPECT_EQ(text(form.Txt_ang_f), "");
  EXPECT_EQ(text(form.Txt_L_f), "");
  EXPECT_EQ(text(form.Txtillumination_M0), "0.6");
  // (1.6 / 1.4)^2 x 0.6 = 0.78367, cut to four decimals.
  EXPECT_EQ(form.lblillumination_M1.caption(), "0.7836");
  EXPECT_EQ(form.Lblfmax.caption(), "f_max [mm]     :");
  EXPECT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :");
  EXPECT_EQ(enabledRows(), "3");

  // The range 3.8 to 114.0 is still in force for the distance calculator's f.
  enter(form.Txt_L_f, "2");
  EXPECT_EQ(messages.texts(), Strings{MinMessage});
  EXPECT_EQ(text(form.Txt_L_f), "3.8");
}

// The new state texts are in place before the focal-length boxes are written, so the distance
// calculator that those writes start fills the new sensor type's row, not the previous one's.
struct OrderCase {
  // The test name; the function beside it receives the whole fixture, because the selections use
  // its chooseCamera().
  const char* name;
  std::function<void(CameraLensSelection&)> select;
};

// Two ways to the same end, sensor type 3 and f 3.8: through a separate lens and through a camera
// with its own. Both write the focal-length boxes and so start the distance calculator.
const OrderCase OrderCases[] = {
    {"LensAfterHalfInchLens",
     [](CameraLensSelection& t) {
       t.chooseCamera(0, "KT-B610");
       choose(t.form.LstLens, "KT-VZ31/8S");
     }},
    {"BuiltInLensAfterHalfInchLens", [](CameraLensSelection& t) { t.chooseCamera(1, "KT-D610"); }},
};

struct StateBeforeBoxes : CameraLensSelection, ::testing::WithParamInterface<OrderCase> {};

TEST_P(StateBeforeBoxes, DistanceRowOfTheNewSensorTypeIsComputed) {
  enter(form.Txt_L_W, "2");
  chooseCamera(0, "KT-B120");
  choose(form.LstLens, "KT-VZ26/12");
  // The check below needs a former sensor type that differs from the new one; if both were "3", a
  // late state text could not be noticed.
  ASSERT_EQ(form.strSensorType, "2");

  GetParam().select(*this);

  EXPECT_EQ(form.strSensorType, "3");
  // f 3.8, W 2: 3.8 / 4.8 x 2 = 1.58, cut to 1.5.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "1.5");
  // With the old type still in force, the calculator would have filled this row with 3.8 / 6.4 x 2
  // = 1.18, shown as "1.1", and left the 1/3 row without its value.
  EXPECT_EQ(form.lbl_L_2[1].caption(), "0");
}

INSTANTIATE_TEST_SUITE_P(Selections, StateBeforeBoxes, ::testing::ValuesIn(OrderCases),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Cameras that always get the one fixed lens -------------------------------------------------

struct FixedLensCase {
  const char* name;
  const char* camera;
  // The sensor type of the camera, not of the lens. It is expected both in strSensorType and as
  // the enabled row.
  const char* sensorType;
};

// One entry has sensor type "4", while the others share the type of the lens; it shows that the
// camera's type wins.
const FixedLensCase FixedLensCases[] = {
    {"N510", "KT-N510", "3"},
    {"N410", "KT-N410", "3"},
    {"S405", "KT-S405", "3"},
    {"S406", "KT-S406", "3"},
    {"S402", "KT-S402", "3"},
    {"N900FullScan", "KT-N900 full scan", "3"},
    {"N900PartialScan", "KT-N900 partial scan", "4"},
};

struct FixedLensCamera : CameraLensSelection, ::testing::WithParamInterface<FixedLensCase> {};

TEST_P(FixedLensCamera, GetsTheLensVz32Selected) {
  const FixedLensCase& c = GetParam();
  chooseCamera(0, c.camera);

  EXPECT_EQ(form.LstLens.items(), Strings{"KT-VZ32/6"});
  // The lens is not just offered but selected, without a further click, and its range and aperture
  // take effect within the camera's own click.
  EXPECT_EQ(form.LstLens.listIndex(), 0);
  EXPECT_EQ(state(), (Strings{c.sensorType, "2.8", "6.0"}));
  EXPECT_EQ(text(form.Txt_ang_f), "2.8");
  EXPECT_EQ(text(form.Txt_L_f), "2.8");
  EXPECT_EQ(text(form.Txt_F1), "1.4");
  EXPECT_EQ(form.Lblfmax.caption(), "f_max [mm]     :6.0");
  EXPECT_EQ(form.Lblfmin.caption(), "f_min [mm]     :2.8");
  EXPECT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :2.8-6.0[mm]");
  EXPECT_EQ(form.LBL_ApertureRatio.caption(), "Aperture Ratio  :F1.4(wide) - F2.1(tele)");
  EXPECT_EQ(form.LBL_minobj.caption(), "Min.Obj.Distance:1.2m");
  EXPECT_EQ(enabledRows(), c.sensorType);
}

INSTANTIATE_TEST_SUITE_P(SevenModels, FixedLensCamera, ::testing::ValuesIn(FixedLensCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Camera and lens captions are both present after a single choice. The nested lens selection must
// not wipe what the camera wrote, nor the camera what the lens wrote.
TEST_F(CameraLensSelection, FixedLensCameraShowsCameraAndLensTogether) {
  chooseCamera(0, "KT-N510");

  EXPECT_EQ(panel(), headingsWith({
                         {"Lblccd", "SensorType     :1/3"},
                         {"Lblfmax", "f_max [mm]     :6.0"},
                         {"Lblfmin", "f_min [mm]     :2.8"},
                         {"LblPic_a", "Pixels a       :1296"},
                         {"LblPic_b", "Pixels b       :976"},
                         {"LblPic_ab", "Pixels a*b     :1.26"},
                         {"LBL_Focallength", "Focal length(f) :2.8-6.0[mm]"},
                         {"LBLMinillumination", "Min illum       :1.0lux(Color)\r\n" + SecondLine +
                                                    "0.08lux(B/W) at F1.4"},
                         {"LBLSensUp", "Sens UP         :16x"},
                         {"LBL_ApertureRatio", "Aperture Ratio  :F1.4(wide) - F2.1(tele)"},
                         {"LBL_minobj", "Min.Obj.Distance:1.2m"},
                     }));
  EXPECT_EQ(form.LstLens.text(), "KT-VZ32/6");
  EXPECT_EQ(text(form.Txtillumination_M0), "1.0");
  EXPECT_EQ(text(form.Txt_F0), "1.4");
  EXPECT_EQ(form.lblillumination_M1.caption(), "1.0000");
  // f 2.8 at 2 m, 1/3 type: 2 atan(4.8 / 5.6) = 81.20, 2 atan(3.6 / 5.6) = 65.47,
  // 2 atan(6.0 / 5.6) = 93.95 (half way, shown away from zero).
  EXPECT_EQ(values(form.Lbl_angle_3), (Strings{"0", "0", "0", "81.2", "65.5", "94.0"}));
  EXPECT_EQ(values(form.Lbl_angle_4), Zeros);
}

TEST_F(CameraLensSelection, PartialScanCameraRestoresItsSensorTypeAfterTheNestedLens) {
  enter(form.Txt_L_W, "2");
  // The calculator has run without a focal length and left "0.0". The plain "0" expected in this
  // row later therefore proves a reset and not a leftover.
  ASSERT_EQ(form.lbl_L_4[1].caption(), "0.0");

  chooseCamera(0, "KT-N900 partial scan");

  // The type is the camera's 4, but the range is that of the lens. The lens handler sets its own
  // type while it runs, and the camera's type is put back afterwards.
  EXPECT_EQ(state(), (Strings{"4", "2.8", "6.0"}));
  EXPECT_EQ(form.Lblccd.caption(), "SensorType     :1/4");
  EXPECT_EQ(form.LblPic_a.caption(), "Pixels a       :960");
  EXPECT_EQ(form.LblPic_b.caption(), "Pixels b       :720");
  EXPECT_EQ(form.LblPic_ab.caption(), "Pixels a*b     :0.69");
  EXPECT_EQ(form.LBLMinillumination.caption(),
            "Min illum       :1.0lux(Color)\r\n" + SecondLine + "0.06lux(B/W) at F1.4");
  EXPECT_EQ(form.LBLSensUp.caption(), "Sens UP         :32x");
  EXPECT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :2.8-6.0[mm]");
  EXPECT_EQ(enabledRows(), "4");
  // The closing angle calculation runs for the camera's 1/4 type alone, f 2.8 at 2 m:
  // 2 atan(3.6 / 5.6) = 65.47, 2 atan(2.7 / 5.6) = 51.48, 2 atan(4.5 / 5.6) = 77.56 degrees.
  EXPECT_EQ(values(form.Lbl_angle_4), (Strings{"0", "0", "0", "65.5", "51.5", "77.6"}));
  // The 1/3 row was in use while the lens was being selected, so it has to be cleared again before
  // the closing calculation.
  EXPECT_EQ(values(form.Lbl_angle_3), Zeros);
  // The nested lens selection computed the distance for the lens's 1/3 type (2.8 / 4.8 x 2 = 1.17,
  // cut to 1.1) and zeroed the 1/4-type distance, which nothing has recomputed since.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "1.1");
  EXPECT_EQ(form.lbl_L_4[1].caption(), "0");

  // The next run of the distance calculator fills the 1/4-type row: W 4, 2.8 / 3.6 x 4 = 3.11.
  enter(form.Txt_L_W, "4");
  EXPECT_EQ(form.lbl_L_4[1].caption(), "3.1");
  // The 1/3 distance keeps its old value, because the calculator now writes the row of the
  // camera's type and does not touch the others.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "1.1");
}

// --- Lenses -------------------------------------------------------------------------------------

struct LensCase {
  // The test name, unique within the table.
  const char* name;
  const char* camera;
  const char* lens;
  std::string focalLength;
  std::string apertures;
  std::string minObject;
  std::string fMinLabel;
  std::string fMaxLabel;
  Strings state;  // strSensorType, strFMin, strFMax
  // The wide-end F-number that goes into the F1 box, or the sole one if the lens has a single
  // focal length.
  std::string f1;
  // The converted illumination, (F1 / F0)^2 x M0 with F0 1.4, cut and not rounded to four
  // decimals: 0.27628 becomes "0.2762".
  std::string m1;
  // Has to agree with the first state text. It chooses the angle row that is compared with the
  // expected values; the other three must be zero.
  std::int16_t sensorType;
  Strings angles;  // the lens's row at L = 10
};

const LensCase LensCases[] = {
    // One focal length, no tele end, no minimum object distance. M1 (1.2 / 1.4)^2 x 0.6 = 0.44082;
    // angles at f 9.0: 2 atan(4.8 / 18) = 29.86, 2 atan(3.6 / 18) = 22.62, 2 atan(6 / 18) = 36.87.
    {"FixedFocalFx90",
     "KT-B610",
     "KT-FX90",
     "Focal length(f) :9.0[mm]",
     "Aperture Ratio  :F1.2",
     "Min.Obj.Distance:-",
     "f_min [mm]     :9.0",
     "f_max [mm]     :9.0",
     {"3", "9.0", "9.0"},
     "1.2",
     "0.4408",
     3,
     {"5.3", "4.0", "6.7", "29.9", "22.6", "36.9"}},
    // Equal F-numbers still show both ends. M1 (1.4 / 1.4)^2 x 0.8; angles at f 6 on the 1/2 type:
    // 6.4 / 6 x 10 = 10.67, 2 atan(6.4 / 12) = 56.14, 2 atan(4.8 / 12) = 43.60, 2 atan(8 / 12)
    // = 67.38.
    {"HalfInchVz26",
     "KT-B120",
     "KT-VZ26/12",
     "Focal length(f) :6.0-12.0[mm]",
     "Aperture Ratio  :F1.4(wide) - F1.4(tele)",
     "Min.Obj.Distance:0.3m",
     "f_min [mm]     :6.0",
     "f_max [mm]     :12.0",
     {"2", "6.0", "12.0"},
     "1.4",
     "0.8000",
     2,
     {"10.7", "8.0", "13.3", "56.1", "43.6", "67.4"}},
    // Two decimals in the F-number. M1 (0.95 / 1.4)^2 x 0.6 = 0.27628; angles at f 2.8 as for
    // "KT-N510", sizes 4.8 / 2.8 x 10 = 17.14, 12.86, 21.43.
    {"FastVz33",
     "KT-B610",
     "KT-VZ33/8",
     "Focal length(f) :2.8-8.0[mm]",
     "Aperture Ratio  :F0.95(wide) - F1.7(tele)",
     "Min.Obj.Distance:0.3m",
     "f_min [mm]     :2.8",
     "f_max [mm]     :8.0",
     {"3", "2.8", "8.0"},
     "0.95",
     "0.2762",
     3,
     {"17.1", "12.9", "21.4", "81.2", "65.5", "94.0"}},
};

struct LensChosen : CameraLensSelection, ::testing::WithParamInterface<LensCase> {};

TEST_P(LensChosen, ShowsTheLensAndTakesItsRangeLeavingTheCameraLabels) {
  const LensCase& c = GetParam();
  // Entered before the selection, so that the first three values of the angle row, the sizes at
  // that distance, are computed and not left at "0".
  enter(form.Txt_ang_L, "10");
  chooseCamera(0, c.camera);
  // Taken between camera and lens. The expected panel is this snapshot with five captions
  // replaced, so a lens that changed a camera label would be caught.
  const Texts cameraPanel = panel();
  const std::string m0 = text(form.Txtillumination_M0);

  choose(form.LstLens, c.lens);

  Texts expected = cameraPanel;
  expected["LBL_Focallength"] = c.focalLength;
  expected["LBL_ApertureRatio"] = c.apertures;
  expected["LBL_minobj"] = c.minObject;
  expected["Lblfmin"] = c.fMinLabel;
  expected["Lblfmax"] = c.fMaxLabel;
  EXPECT_EQ(panel(), expected);
  EXPECT_EQ(state(), c.state);
  // The second state text is the shortest focal length, and both calculators start from it.
  EXPECT_EQ(text(form.Txt_ang_f), c.state[1]);
  EXPECT_EQ(text(form.Txt_L_f), c.state[1]);
  EXPECT_EQ(text(form.Txt_F1), c.f1);
  EXPECT_EQ(text(form.Txtillumination_M0), m0);
  EXPECT_EQ(text(form.Txt_F0), "1.4");
  EXPECT_EQ(form.lblillumination_M1.caption(), c.m1);
  EXPECT_EQ(enabledRows(), std::to_string(c.sensorType));
  for (std::int16_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(values(*form.angleRowOf(n)), n == c.sensorType ? c.angles : Zeros);
  }
}

INSTANTIATE_TEST_SUITE_P(Lenses, LensChosen, ::testing::ValuesIn(LensCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CameraLensSelection, SameLensAgainRaisesNoChangeAndOnlyZeroesAndRecomputesAngles) {
  takeTypicalRoad();
  int textChanges = 0;
  for (TextBox* box : {&form.Txt_ang_f, &form.Txt_L_f, &form.Txt_F1}) {
    // Counts text changes alone. The lens writes the same texts again, and a write that changes
    // nothing must not raise a change, because the change is what starts the calculators.
    box->setObserver([&](Aspect aspect) { textChanges += aspect == Aspect::Text ? 1 : 0; });
  }
  // One label for each part that could be rewritten. What becomes of each mark shows which parts
  // ran.
  for (Label* l : {&form.Lbl_angle_2[1], &form.Lbl_angle_3[1], &form.lbl_L_2[1], &form.Lbl_L3[1],
                   &form.lblillumination_M1}) {
    mark(*l);
  }

  choose(form.LstLens, "KT-VZ31/8S");

  EXPECT_EQ(textChanges, 0);
  EXPECT_EQ(form.LstLens.text(), "KT-VZ31/8S");
  // The lens selection itself resets the distance rows of the other sensor types, so this mark
  // disappears although the distance calculator stays idle.
  EXPECT_EQ(form.lbl_L_2[1].caption(), "0");
  EXPECT_EQ(form.Lbl_angle_2[1].caption(), "0");
  EXPECT_EQ(values(form.Lbl_angle_3), F3point8L10Type3);
  // Neither the distance calculator nor the illumination converter ran.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "7.7");
  EXPECT_EQ(form.lblillumination_M1.caption(), "7.7");
}

TEST_F(CameraLensSelection, TypedFocalLengthIsReplacedByTheLensShortest) {
  chooseCamera(0, "KT-B610");
  // No lens has been chosen yet, so there is no range to hold these values against and they are
  // accepted without a message.
  enter(form.Txt_ang_f, "6");
  enter(form.Txt_L_f, "5");

  choose(form.LstLens, "KT-VZ33/8");
  EXPECT_EQ(text(form.Txt_ang_f), "2.8");
  EXPECT_EQ(text(form.Txt_L_f), "2.8");

  // Here 5 lies within the 2.8 to 8.0 of the lens just chosen, so it is accepted and then has to
  // give way to the next lens.
  enter(form.Txt_ang_f, "5");
  choose(form.LstLens, "KT-FX90");
  EXPECT_EQ(text(form.Txt_ang_f), "9.0");
  EXPECT_EQ(text(form.Txt_L_f), "9.0");
  // The 9.0 written by the last lens lies above the former limit of 8.0. No message appeared, so
  // the box was not checked against the old range.
  EXPECT_TRUE(messages.shown.empty());
}

// --- "Lens Specification" -----------------------------------------------------------------------

TEST_F(CameraLensSelection, UntickingForgetsTheSelectionAndRecomputesEveryRow) {
  // Gives the focal-length and distance calculators their inputs, so that unticking has real
  // numbers to compute in every row instead of "0.0".
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  enter(form.Txt_L_W, "2");
  takeTypicalRoad();
  // The focal rows must lose this mark, since unticking recomputes them, while the converted
  // illumination must keep it, since the converter is not run.
  for (std::int16_t n = 2; n <= 5; ++n) mark((*form.focalRowOf(n))[1]);
  mark(form.lblillumination_M1);
  Texts boxesBefore;
  for (TextBox* box : inputBoxes(form)) boxesBefore[box->name()] = textOf(*box);
  Strings firstWrites;
  // Builds an observer that notes its calculator's name at the first caption change and ignores
  // later ones, so a reset followed by a result counts once. The list is captured by reference and
  // shared by the three observers, which makes its order the order in which the calculators first
  // wrote.
  auto recordFirst = [&](const char* calculator) {
    return [&firstWrites, calculator](Aspect aspect) {
      if (aspect == Aspect::Caption &&
          std::find(firstWrites.begin(), firstWrites.end(), calculator) == firstWrites.end()) {
        firstWrites.emplace_back(calculator);
      }
    };
  };
  // One label of the 1/2 rows stands for each calculator. The observers are attached after the
  // marks are set, so that the marks are not recorded as writes.
  form.lbl_f_2[1].setObserver(recordFirst("CalcFocalLength"));
  form.lbl_L_2[1].setObserver(recordFirst("CalcDistance"));
  form.Lbl_angle_2[1].setObserver(recordFirst("CalcAngleOfView"));

  form.ChkCameraSelect.click();

  EXPECT_FALSE(form.ChkCameraSelect.ticked());
  EXPECT_TRUE(form.LstCamera.items().empty());
  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_EQ(selectedCameraType(form), -1);
  EXPECT_EQ(panel(), bareHeadings());
  // The three texts of the selection are emptied, while strLastEdited is left alone, as the next
  // check shows.
  EXPECT_EQ(state(), (Strings{"", "", ""}));
  EXPECT_EQ(form.strLastEdited, "Txt_L_W");
  EXPECT_EQ(enabledRows(), "2345");
  EXPECT_EQ(firstWrites, (Strings{"CalcFocalLength", "CalcDistance", "CalcAngleOfView"}));
  // W 4, L 10: f = width / 4 x 10 for widths 6.4, 4.8, 3.6, 2.7 (6.75 cut to 6.7).
  EXPECT_EQ(form.lbl_f_2[1].caption(), "16.0");
  EXPECT_EQ(form.lbl_f_3[1].caption(), "12.0");
  EXPECT_EQ(form.lbl_f_4[1].caption(), "9.0");
  EXPECT_EQ(form.lbl_f_5[1].caption(), "6.7");
  // f 3.8, W 2: L = 3.8 / width x 2 = 1.19, 1.58, 2.11, 2.81, each cut to one decimal.
  EXPECT_EQ(form.lbl_L_2[1].caption(), "1.1");
  EXPECT_EQ(form.Lbl_L3[1].caption(), "1.5");
  EXPECT_EQ(form.lbl_L_4[1].caption(), "2.1");
  EXPECT_EQ(form.lbl_L_5[1].caption(), "2.8");
  // f 3.8, L 10, each row from its own format; 64.55 is half way and shown away from zero.
  EXPECT_EQ(values(form.Lbl_angle_2), (Strings{"16.8", "12.6", "21.1", "80.2", "64.6", "92.9"}));
  EXPECT_EQ(values(form.Lbl_angle_3), F3point8L10Type3);
  EXPECT_EQ(values(form.Lbl_angle_4), (Strings{"9.5", "7.1", "11.8", "50.7", "39.1", "61.3"}));
  EXPECT_EQ(values(form.Lbl_angle_5), (Strings{"7.1", "5.3", "8.9", "39.1", "29.5", "47.9"}));
  Texts boxesAfter;
  for (TextBox* box : inputBoxes(form)) boxesAfter[box->name()] = textOf(*box);
  // Unticking works from the boxes as they stand, so the focal length taken from the lens remains
  // there and feeds the new results.
  EXPECT_EQ(boxesAfter, boxesBefore);
  EXPECT_EQ(form.lblillumination_M1.caption(), "7.7");
}

TEST_F(CameraLensSelection, TickingAgainOnlyWritesTheHeadings) {
  // The box starts out ticked, so this click unticks it and the camera is chosen while it is off.
  // The second click is the one under test.
  form.ChkCameraSelect.click();
  chooseCamera(1, "KT-D610");
  const Texts before = shownValues();
  ASSERT_EQ(form.LBL_Focallength.caption(), "Focal length(f) :3.8-8.0[mm]");

  form.ChkCameraSelect.click();

  EXPECT_TRUE(form.ChkCameraSelect.ticked());
  EXPECT_EQ(panel(), bareHeadings());
  EXPECT_EQ(shownValues(), before);
  // Type, list and chosen camera survive although the panel no longer shows the camera's data; the
  // headings are written without repeating the selection.
  EXPECT_EQ(selectedCameraType(form), 1);
  EXPECT_EQ(form.LstCamera.items().size(), 16U);
  EXPECT_EQ(form.LstCamera.text(), "KT-D610");
  EXPECT_EQ(enabledRows(), "3");
}

TEST_F(CameraLensSelection, UntickedBoxSelectsExactlyAsTicked) {
  // Declared before the window that receives it, so it is destroyed after it.
  RecordingMessageBox otherMessages;
  FrmMain unticked{otherMessages};
  // A window built by hand also has to be loaded by hand before its controls are used.
  unticked.Form_Load();
  // Both windows clear once, so that the rows start alike; only the box state differs.
  form.ChkCameraSelect.click();
  form.ChkCameraSelect.click();
  unticked.ChkCameraSelect.click();
  ASSERT_TRUE(form.ChkCameraSelect.ticked());
  ASSERT_FALSE(unticked.ChkCameraSelect.ticked());

  // Each step builds on the one before, so the order is part of the test. Both windows run the
  // same functions, and the name appears in the failure message.
  const std::vector<std::pair<const char*, std::function<void(FrmMain&)>>> steps = {
      {"box type", [](FrmMain& w) { w.OptCameraType.click(0); }},
      {"KT-B610", [](FrmMain& w) { choose(w.LstCamera, "KT-B610"); }},
      {"KT-VZ31/8S", [](FrmMain& w) { choose(w.LstLens, "KT-VZ31/8S"); }},
      {"L 10", [](FrmMain& w) { enter(w.Txt_ang_L, "10"); }},
      {"KT-N900 partial scan", [](FrmMain& w) { choose(w.LstCamera, "KT-N900 partial scan"); }},
      {"dome type", [](FrmMain& w) { w.OptCameraType.click(1); }},
      {"KT-D610", [](FrmMain& w) { choose(w.LstCamera, "KT-D610"); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step(form);
    step(unticked);
    // Compared after every step and not just at the end, so that a difference is reported at the
    // step that caused it.
    EXPECT_EQ(tarvisk::shownValues(unticked), tarvisk::shownValues(form));
    EXPECT_EQ(tarvisk::panel(unticked), tarvisk::panel(form));
    EXPECT_EQ(tarvisk::enabledRows(unticked), tarvisk::enabledRows(form));
    EXPECT_EQ(unticked.LstCamera.items(), form.LstCamera.items());
    EXPECT_EQ(unticked.LstLens.items(), form.LstLens.items());
    EXPECT_EQ(unticked.LstLens.listIndex(), form.LstLens.listIndex());
    EXPECT_EQ(selectedCameraType(unticked), selectedCameraType(form));
  }
  // Fixed values as a last check: comparing the windows with each other would also succeed if both
  // had done nothing.
  EXPECT_EQ(unticked.strSensorType, "3");
  EXPECT_EQ(unticked.LBL_Focallength.caption(), "Focal length(f) :3.8-8.0[mm]");
}

// --- A click without a selected camera ----------------------------------------------------------

TEST_F(CameraLensSelection, CameraClickWithoutSelectionMatchesNoSlot) {
  takeTypicalRoad();
  // Clearing the list takes away the selected item, and the handler is then called directly, as an
  // empty list has no item to click.
  form.LstCamera.clear();
  mark(form.Lbl_angle_2[1]);
  mark(form.Lbl_angle_3[1]);
  // Not const, because the two cells that are expected to change are patched in it below.
  Texts before = shownValues();

  form.LstCamera_Click();

  EXPECT_EQ(panel(), bareHeadings());
  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_EQ(enabledRows(), "3");
  // Only the angle calculation ran: it reset the marked cells and refilled the 1/3-type row.
  before["Lbl_angle_2(1)"] = "0";
  // Element 1 holds the first value of the row, the width 4.8 / 3.8 x 10 = 12.63.
  before["Lbl_angle_3(1)"] = "12.6";
  EXPECT_EQ(shownValues(), before);
}

// --- Settling ----------------------------------------------------------------------------------

TEST_F(CameraLensSelection, AnActionSettlesOnceItsNestedHandlersHaveRun) {
  int settled = 0;
  std::string lensWhenSettled;
  form.Settled.add([&] {
    ++settled;
    // Read inside the callback, so it records what was selected at the moment of settling. An
    // action that settled before its nested lens handler had run would leave an empty text here.
    lensWhenSettled = form.LstLens.text();
  });
  // The option's click, then the camera's click with the lens handler and the box writes nested.
  chooseCamera(0, "KT-N510");
  // One for the option and one for the camera. The nested lens selection and the box writes add
  // none of their own.
  EXPECT_EQ(settled, 2);
  EXPECT_EQ(lensWhenSettled, "KT-VZ32/6");

  // The focus, then each key's key press and change.
  settled = 0;
  enter(form.Txt_ang_L, "10");
  // 1 for the focus and 2 for each of the two keys: 1 + 2 x 2 = 5.
  EXPECT_EQ(settled, 5);
}

// --- The selection as records -----------------------------------------------------------------

// What form.selection() holds: the records' models ("" for none) and the range in force.
struct HeldSelection {
  std::string camera;
  std::string lens;
  // Without a value there is no range in force, which differs from a range whose two ends are
  // equal.
  std::optional<FocalRange> range;
  bool operator==(const HeldSelection&) const = default;
};

// GoogleTest finds this function through the namespace of the type, so it must stay in the same
// one. A missing range prints as nothing after the last comma.
void PrintTo(const HeldSelection& held, std::ostream* out) {
  *out << "{" << held.camera << ", " << held.lens << ", ";
  if (held.range) *out << held.range->shortest << " to " << held.range->longest;
  *out << "}";
}

struct HeldSelectionCase {
  const char* name;
  std::function<void(FrmMain&)> steps;
  HeldSelection held;
};

struct SelectionRecords : CameraLensSelection, ::testing::WithParamInterface<HeldSelectionCase> {};

TEST_P(SelectionRecords, HoldTheCameraLensAndRangeInForce) {
  GetParam().steps(form);
  const Selection& selection = form.selection();
  // The records are reached through pointers that may be unset, so their models are copied out as
  // text, with "" for a missing record.
  const HeldSelection held{selection.camera ? std::string(selection.camera->Model) : "",
                           selection.lens ? std::string(selection.lens->Model) : "",
                           selection.range};
  EXPECT_EQ(held, GetParam().held);
  // The format belongs to the camera and not to the lens, and is compared just when there is a
  // camera to look it up for.
  if (selection.camera) {
    EXPECT_EQ(selection.format, sensorFormatOf(selection.camera->SensorType));
  }
}

// The steps of the cases receive the window and not the fixture, so they use this free function.
// The type has to be clicked first, because that fills the list the camera is chosen from.
void pick(FrmMain& form, std::size_t type, std::string_view camera) {
  form.OptCameraType.click(type);
  choose(form.LstCamera, camera);
}

// An empty {} expects no camera, no lens and no range. A single focal length is held as a range
// with equal ends, as 2.5 to 2.5 for KT-D110.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionRecords,
    ::testing::Values(HeldSelectionCase{"BuiltInLens",
                                        [](FrmMain& f) { pick(f, 1, "KT-D610"); },
                                        {"KT-D610", "", FocalRange{3.8, 8.0}}},
                      HeldSelectionCase{"OneFocalLengthWrittenAsDash",
                                        [](FrmMain& f) { pick(f, 1, "KT-D110"); },
                                        {"KT-D110", "", FocalRange{2.5, 2.5}}},
                      // strFMin and strFMax still hold the dome's range; it is not this camera's.
                      HeldSelectionCase{"CameraWaitingForItsLensAfterABuiltInOne",
                                        [](FrmMain& f) {
                                          pick(f, 1, "KT-D610");
                                          pick(f, 0, "KT-B610");
                                        },
                                        {"KT-B610", "", std::nullopt}},
                      HeldSelectionCase{"LensChosen",
                                        [](FrmMain& f) {
                                          pick(f, 0, "KT-B610");
                                          choose(f.LstLens, "KT-VZ31/8S");
                                        },
                                        {"KT-B610", "KT-VZ31/8S", FocalRange{3.8, 8.0}}},
                      HeldSelectionCase{"FixedLensFitted",
                                        [](FrmMain& f) { pick(f, 0, "KT-N510"); },
                                        {"KT-N510", "KT-VZ32/6", FocalRange{2.8, 6.0}}},
                      HeldSelectionCase{"AnotherCameraTypeForgetsIt",
                                        [](FrmMain& f) {
                                          pick(f, 1, "KT-D610");
                                          f.OptCameraType.click(2);
                                        },
                                        {}},
                      HeldSelectionCase{"UntickingForgetsIt",
                                        [](FrmMain& f) {
                                          pick(f, 0, "KT-B610");
                                          choose(f.LstLens, "KT-VZ31/8S");
                                          f.ChkCameraSelect.click();
                                        },
                                        {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The tips and the planner write a range's ends from the parsed values; every record of the
// catalogue must read back as it is written, and be of a format the rows know.
TEST(CatalogueRanges, ReadBackAsTheRecordsWriteThem) {
  // Uses EXPECT checks throughout, so one bad record does not keep the remaining ones from being
  // checked, and the trace names the model.
  const auto check = [](std::string_view model, std::int16_t type, std::string_view FMin,
                        std::string_view FMax) {
    SCOPED_TRACE(std::string(model));
    EXPECT_NE(sensorFormatOf(type), nullptr);
    // A record with "0" here gives no range to read back, so its format is the one thing checked.
    if (FMin == "0") return;
    const FocalRange range = focalRangeOf(FMin, FMax);
    // The text is parsed to a number and written out again, so "8.0" has to come back as "8.0" and
    // not as "8". Blanks around the catalogue text do not count.
    EXPECT_EQ(lengthText(range.shortest), trimBlanks(FMin));
    // A dash stands for no separate long end; the parsed range must then have a single focal
    // length, and there is no number to compare.
    if (trimBlanks(FMax) == "-") {
      EXPECT_TRUE(hasOneFocalLength(range));
    } else {
      EXPECT_EQ(lengthText(range.longest), trimBlanks(FMax));
    }
  };
  // The tables have to be loaded before the loops, or these would have no records to check.
  LoadCameraTable();
  LoadLensTable();
  for (const CameraSpec& camera : CameraTable) {
    // Slots of the camera table without a model are passed over. The lens loop has no such test,
    // so each entry of that table must be a complete record.
    if (!camera.Model.empty()) check(camera.Model, camera.SensorType, camera.FMin, camera.FMax);
  }
  for (const LensSpec& lens : LensTable) check(lens.Model, lens.SensorType, lens.FMin, lens.FMax);
}

}  // namespace
}  // namespace tarvisk
