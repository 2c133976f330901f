/*
 * Checks the tab-separated text made from the window's calculators, for one frame or for
 * everything at once. Each test drives the form as a user would, by choosing a camera, typing or
 * pasting, and then compares the sheet built from what the form holds at that moment. The order of
 * those steps counts, since a chosen camera greys out rows and fills boxes. Exact texts are
 * compared where the layout matters, and single rows where only one cell does.
 */
#include "main/ResultSheets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoadedWindow.h"

namespace tarvisk {
namespace {

struct ResultSheetWindow : LoadedWindow {
  // A frame without a sheet gives "(none)", so a comparison fails with readable text instead of
  // reading an empty optional.
  std::string sheetOf(const Frame& frame) { return resultsSheet(form, frame).value_or("(none)"); }
  // A sheet's first two lines: what it was made from.
  std::string madeFrom(const Frame& frame) {
    const std::string sheet = sheetOf(frame);
    // The inner search finds the first line's end, the outer one the second's, and the last + 1
    // keeps that newline. With fewer than two newlines the outer search gives npos, which + 1
    // wraps to 0, so the result is empty.
    return sheet.substr(0, sheet.find('\n', sheet.find('\n') + 1) + 1);
  }
};

TEST_F(ResultSheetWindow, AngleFrameAfterTheTypicalRoad) {
  takeTypicalRoad();
  // The other types' rows are greyed out: empty cells, not the 0 they show. 752 px over the
  // 4.8 × 10 / 3.8 = 12.63 m scene give 59.53 px/m, cut down to 59.5.
  EXPECT_EQ(sheetOf(form.FraAngle),
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Calculate [Angle of view] from f and L\n"
            "f [mm]\t3.8\n"
            "L [m]\t10\n"
            "SensorType\tW[m]\tH[m]\tDiagonal[m]\tW[deg]\tH[deg]\tDiagonal[deg]\tpx/m\n"
            "1/5type\t\t\t\t\t\t\t\n"
            "1/4type\t\t\t\t\t\t\t\n"
            "1/3type\t12.6\t9.5\t15.8\t64.6\t50.7\t76.6\t59.5\n"
            "1/2type\t\t\t\t\t\t\t\n");
  // 0.6 lux at F1.4 is 0.6 lux at the lens's F1.4.
  EXPECT_EQ(sheetOf(form.Fraillumination),
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Minimum illumination\n"
            "\t0.6\tLux at F\t1.4\n"
            "=\t0.6000\tLux at F\t1.4\n");
}

TEST_F(ResultSheetWindow, FocalLengthFrameCarriesTheCoupledHeight) {
  // Only the width is typed; the sheet's height of 3 is filled in by the form at 4:3, 4 × 3 / 4.
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  // f = sensor width / 4 × 10; 2.7 / 4 × 10 = 6.75 shows as 6.7.
  EXPECT_EQ(sheetOf(form.Frame2),
            "Camera\tnone\n"
            "Lens\tnone\n"
            "Calculate [f] from object size and L\n"
            "W [m]\t4\n"
            "H [m]\t3\n"
            "L [m]\t10\n"
            "SensorType\tf[mm]\n"
            "1/5type\t6.7\n"
            "1/4type\t9.0\n"
            "1/3type\t12.0\n"
            "1/2type\t16.0\n");
}

TEST_F(ResultSheetWindow, GreyedRowsAreEmptyEvenWhereTheyStillHoldResults) {
  // The sizes go in before the camera, while no row is greyed out, so that all four rows get a
  // result that can later go stale.
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  chooseCamera(0, "KT-B610");
  // Until its lens is chosen, the camera's sensor type does not narrow the calculations.
  enter(form.Txt_L_f, "8");
  enter(form.Txt_L_W, "2");
  // The camera greys the other types out; their results stay shown, but are not its.
  ASSERT_EQ(form.lbl_f_2[1].caption(), "16.0");
  // These checks are preconditions. If the greyed labels were already empty, the empty cells
  // further down would prove nothing. Index 1 is the 1/2 type here: 6.4 / 4 × 10 = 16.0, and 8 × 2
  // / 6.4 = 2.5.
  ASSERT_FALSE(form.lbl_f_2[1].enabled());
  ASSERT_EQ(form.lbl_L_2[1].caption(), "2.5");
  ASSERT_FALSE(form.lbl_L_2[1].enabled());
  // Only the camera's own 1/3 row keeps its number, 4.8 / 4 × 10 = 12.0. The other rows keep their
  // name and tab, so the columns stay aligned.
  const std::string focal = sheetOf(form.Frame2);
  EXPECT_NE(focal.find("SensorType\tf[mm]\n1/5type\t\n1/4type\t\n1/3type\t12.0\n1/2type\t\n"),
            std::string::npos)
      << focal;
  // L = 8 × 2 / 4.8 = 3.33.
  const std::string distance = sheetOf(form.Frame1);
  EXPECT_NE(distance.find("SensorType\tL[m]\n1/5type\t\n1/4type\t\n1/3type\t3.3\n1/2type\t\n"),
            std::string::npos)
      << distance;
}

TEST_F(ResultSheetWindow, DistanceFrame) {
  // No camera is chosen, so no row is greyed out and all four carry a distance. The height again
  // follows the width: 2 × 3 / 4 = 1.5.
  enter(form.Txt_L_f, "8");
  enter(form.Txt_L_W, "2");
  // L = 8 × 2 / sensor width: 16 / 2.7 = 5.93, 16 / 3.6 = 4.44, 16 / 4.8 = 3.33, 16 / 6.4 = 2.5.
  EXPECT_EQ(sheetOf(form.Frame1),
            "Camera\tnone\n"
            "Lens\tnone\n"
            "Calculate [L] from f and object size\n"
            "f [mm]\t8\n"
            "W [m]\t2\n"
            "H [m]\t1.5\n"
            "SensorType\tL[m]\n"
            "1/5type\t5.9\n"
            "1/4type\t4.4\n"
            "1/3type\t3.3\n"
            "1/2type\t2.5\n");
}

struct MadeFromCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores, as GoogleTest demands.
  const char* road;
  // A plain function pointer: the lambdas given below can't capture anything and get the window as
  // their argument.
  void (*take)(ResultSheetWindow&);
  const char* madeFrom;
};

// Adds the parameter to the same fixture, so each case starts with a newly built window and
// nothing chosen by another case carries over.
struct SheetMadeFrom : ResultSheetWindow, ::testing::WithParamInterface<MadeFromCase> {};

TEST_P(SheetMadeFrom, EverySheetStartsWithTheCameraAndLensChosen) {
  GetParam().take(*this);
  // The same two lines are expected from all four calculators, whichever one the choice affects;
  // the frame's name in the message tells which one differs.
  for (const Frame* frame : {&form.FraAngle, &form.Frame2, &form.Frame1, &form.Fraillumination}) {
    EXPECT_EQ(madeFrom(*frame), GetParam().madeFrom) << frame->name();
  }
}

// A camera is named as soon as it is chosen, even with its lens still open, but choosing a type
// alone names nothing. The lens line has three forms besides "none" left open: a model the user
// picked, a model that came with the camera, and "built-in".
INSTANTIATE_TEST_SUITE_P(
    Selections, SheetMadeFrom,
    ::testing::Values(
        MadeFromCase{"NothingChosen", [](ResultSheetWindow&) {}, "Camera\tnone\nLens\tnone\n"},
        MadeFromCase{"CameraTypeAlone", [](ResultSheetWindow& w) { w.form.OptCameraType.click(0); },
                     "Camera\tnone\nLens\tnone\n"},
        MadeFromCase{"CameraWaitingForItsLens",
                     [](ResultSheetWindow& w) { w.chooseCamera(0, "KT-B610"); },
                     "Camera\tKT-B610\nLens\tnone\n"},
        MadeFromCase{"CameraWithItsOwnLens",
                     [](ResultSheetWindow& w) { w.chooseCamera(2, "KT-P120A"); },
                     "Camera\tKT-P120A\nLens\tbuilt-in\n"},
        MadeFromCase{"CameraThatAlwaysGetsOneLens",
                     [](ResultSheetWindow& w) { w.chooseCamera(0, "KT-N510"); },
                     "Camera\tKT-N510\nLens\tKT-VZ32/6\n"},
        MadeFromCase{"LensSpecificationUntickedAfterAChoice",
                     [](ResultSheetWindow& w) {
                       // Starts from a complete choice, so that "none" on both lines shows that
                       // the click took the camera and lens away.
                       w.takeTypicalRoad();
                       w.form.ChkCameraSelect.click();
                     },
                     "Camera\tnone\nLens\tnone\n"}),
    [](const ::testing::TestParamInfo<MadeFromCase>& param) { return param.param.road; });

TEST_F(ResultSheetWindow, DensityOnlyInTheChosenCamerasRowAndOnlyWithAWidth) {
  // The angles need only f, so they are there without a distance: 2 × atan(3.6 / (2 × 3.8)) = 50.7
  // degrees. The widths are 0, and pixels per metre over no width has no value, so that cell is
  // empty rather than 0.
  chooseCamera(2, "KT-P120A");
  // Its 3.8 mm are in the f box; without a distance the row shows no width.
  EXPECT_NE(sheetOf(form.FraAngle).find("\n1/4type\t0\t0\t0\t50.7\t39.1\t61.3\t\n"),
            std::string::npos)
      << sheetOf(form.FraAngle);
  // The density is cut, not rounded: 81.07 shows as 81.0, where rounding to the nearest tenth
  // would give 81.1.
  enter(form.Txt_ang_L, "10");
  // 768 px over 3.6 × 10 / 3.8 = 9.47 m: 81.07 px/m.
  EXPECT_NE(sheetOf(form.FraAngle).find("\n1/4type\t9.5\t7.1\t11.8\t50.7\t39.1\t61.3\t81.0\n"),
            std::string::npos)
      << sheetOf(form.FraAngle);
}

TEST_F(ResultSheetWindow, CopyAllWithDecimalCommasAfterTheTypicalRoad) {
  // The road leaves the sizes of the two other calculators empty. Their input cells are then
  // empty, but the 1/3 row still shows its zero as the form writes it: "0" for f, and "0.0", hence
  // "0,0", for L.
  takeTypicalRoad();
  // Commas go into number cells only: "1/3", "3.8-8.0[mm]" or "1.2m" are text, as the window
  // shows them.
  EXPECT_EQ(allResultsSheet(form, DecimalMark::Comma),
            "Camera/Lens Specification\n"
            "Camera Type\tFixed Camera(BOX)\n"
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "SensorType\t1/3\n"
            "Min illum\t0.6lux(Color)\n"
            "\t0.08lux(B/W) at F1.4\n"
            "Sens UP\t32x\n"
            "Focal length(f)\t3.8-8.0[mm]\n"
            "Aperture Ratio\tF1.4(wide) - F1.8(tele)\n"
            "Min.Obj.Distance\t1.2m\n"
            "\n"
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Calculate [Angle of view] from f and L\n"
            "f [mm]\t3,8\n"
            "L [m]\t10\n"
            "SensorType\tW[m]\tH[m]\tDiagonal[m]\tW[deg]\tH[deg]\tDiagonal[deg]\tpx/m\n"
            "1/5type\t\t\t\t\t\t\t\n"
            "1/4type\t\t\t\t\t\t\t\n"
            "1/3type\t12,6\t9,5\t15,8\t64,6\t50,7\t76,6\t59,5\n"
            "1/2type\t\t\t\t\t\t\t\n"
            "\n"
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Calculate [f] from object size and L\n"
            "W [m]\t\n"
            "H [m]\t\n"
            "L [m]\t\n"
            "SensorType\tf[mm]\n"
            "1/5type\t\n"
            "1/4type\t\n"
            "1/3type\t0\n"
            "1/2type\t\n"
            "\n"
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Calculate [L] from f and object size\n"
            "f [mm]\t3,8\n"
            "W [m]\t\n"
            "H [m]\t\n"
            "SensorType\tL[m]\n"
            "1/5type\t\n"
            "1/4type\t\n"
            "1/3type\t0,0\n"
            "1/2type\t\n"
            "\n"
            "Camera\tKT-B610\n"
            "Lens\tKT-VZ31/8S\n"
            "Minimum illumination\n"
            "\t0,6\tLux at F\t1,4\n"
            "=\t0,6000\tLux at F\t1,4\n");
}

TEST_F(ResultSheetWindow, CopyAllIsThePanelThenTheFourSheets) {
  chooseCamera(2, "KT-P120A");
  enter(form.Txt_L_W, "2");
  // Two decimal points make this no number, which the last check of this test relies on.
  form.TxtWandL_L.paste(u"1..2");
  const std::string all = allResultsSheet(form, DecimalMark::Point);
  // Each sheet ends with a newline of its own, so the one put before it makes a blank line between
  // the parts.
  const std::string calculators = "\n" + sheetOf(form.FraAngle) + "\n" + sheetOf(form.Frame2) +
                                  "\n" + sheetOf(form.Frame1) + "\n" +
                                  sheetOf(form.Fraillumination);
  // Stops the test before the subtraction below could wrap around to a huge position, on which
  // substr would throw.
  ASSERT_GT(all.size(), calculators.size());
  // Comparing the tail first and the rest afterwards proves that the panel's text and the four
  // sheets make up the whole, with nothing in between.
  EXPECT_EQ(all.substr(all.size() - calculators.size()), calculators);
  EXPECT_EQ(all.substr(0, all.size() - calculators.size()),
            "Camera/Lens Specification\n"
            "Camera Type\tPTZ Camera\n"
            "Camera\tKT-P120A\n"
            "Lens\tbuilt-in\n"
            "SensorType\t1/4\n"
            "Min illum\t0.7lux(Color)\n"
            "\t0.50lux(B/W) at F1.6\n"
            "Sens UP\t32x\n"
            "Focal length(f)\t3.8-83.4[mm]\n"
            "Aperture Ratio\tF1.6(wide) - F3.0(tele)\n"
            "Min.Obj.Distance\t1.6m\n");
  // A box's text that is no number gives an empty cell, in either style.
  EXPECT_NE(allResultsSheet(form, DecimalMark::Comma).find("\nL [m]\t\n"), std::string::npos);
}

TEST_F(ResultSheetWindow, CopyKeyCopiesTheFocusedCalculatorOrEverything) {
  takeTypicalRoad();
  // The key copies with decimal points, so the full text it is compared with is made in that
  // style.
  const std::string all = allResultsSheet(form, DecimalMark::Point);
  // The frame is the one that has the focus, or null when the focus is outside them all. Frames
  // without a calculator copy everything, just as null does.
  const struct {
    const char* focus;
    const Frame* frame;
    std::string copied;
  } cases[] = {
      {"angle calculator", &form.FraAngle, sheetOf(form.FraAngle)},
      {"illumination converter", &form.Fraillumination, sheetOf(form.Fraillumination)},
      {"camera list's frame", &form.FraCameraType, all},
      {"specification panel", &form.FraCameraSlect, all},
      {"no frame: the check box", nullptr, all},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(copyKeySheet(form, c.frame), c.copied) << c.focus;
  }
}

// A box may hold a text that is no number: pasted, or typed on the way to one ("2.8e", "0.0e"). Its
// cell is empty, never a text a spreadsheet would take for the number, nor one that splits the
// sheet.
TEST_F(ResultSheetWindow, AnInputCellHoldsTheNumberReadOrNothing) {
  // A tab or newline copied as it is would start a new cell or row and shift what follows; the
  // other texts could pass for the start of a number.
  form.TxtWandL_L.paste(u"1\t2");
  form.Txt_L_f.paste(u"2.8e");
  form.Txt_ang_L.paste(u"0.0e");
  form.Txt_F0.paste(u"\n");
  form.Txt_F1.paste(std::u16string(1, char16_t{0xDC00}) + u"\U0001F4F7");
  // The one valid number shows that a bad box empties only its own cell: 0.5 is still copied
  // beside the empty F-number.
  form.Txtillumination_M0.paste(u"0.5");
  EXPECT_NE(sheetOf(form.Frame2).find("\nL [m]\t\n"), std::string::npos) << sheetOf(form.Frame2);
  EXPECT_NE(sheetOf(form.Frame1).find("\nf [mm]\t\n"), std::string::npos) << sheetOf(form.Frame1);
  EXPECT_NE(sheetOf(form.FraAngle).find("\nL [m]\t\n"), std::string::npos)
      << sheetOf(form.FraAngle);
  // Without F-numbers there is nothing to convert with, and the result cell then reads NULL.
  EXPECT_EQ(sheetOf(form.Fraillumination),
            "Camera\tnone\n"
            "Lens\tnone\n"
            "Minimum illumination\n"
            "\t0.5\tLux at F\t\n"
            "=\tNULL\tLux at F\t\n");
  // The comma style goes through the same rule: 0.5 becomes 0,5, while the unfinished numbers do
  // not appear.
  const std::string all = allResultsSheet(form, DecimalMark::Comma);
  EXPECT_EQ(all.find("2.8e"), std::string::npos) << all;
  EXPECT_EQ(all.find("0.0e"), std::string::npos) << all;
  EXPECT_NE(all.find("\t0,5\tLux at F\t\n"), std::string::npos) << all;
}

TEST_F(ResultSheetWindow, FramesWithoutACalculatorHaveNoSheet) {
  for (const Frame* frame : {&form.FraCameraSlect, &form.FraCameraType, &form.FraLens}) {
    // Both functions have to agree: a frame without a calculator gives no sheet, and
    // holdsCalculator says so without making one.
    EXPECT_FALSE(resultsSheet(form, *frame)) << frame->name();
    EXPECT_FALSE(holdsCalculator(form, *frame)) << frame->name();
  }
  for (const Frame* frame : {&form.FraAngle, &form.Frame2, &form.Frame1, &form.Fraillumination}) {
    EXPECT_TRUE(holdsCalculator(form, *frame)) << frame->name();
  }
}

}  // namespace
}  // namespace tarvisk
