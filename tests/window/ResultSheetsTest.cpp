#include "ResultSheets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoadedWindow.h"

namespace tarvisk {
namespace {

struct ResultSheetWindow : LoadedWindow {
  std::string sheetOf(const Frame& frame) { return resultsSheet(form, frame).value_or("(none)"); }
};

TEST_F(ResultSheetWindow, AngleFrameAfterTheTypicalRoad) {
  takeTypicalRoad();
  EXPECT_EQ(sheetOf(form.FraAngle),
            "Calculate [Angle of view] from f and L\n"
            "f [mm]\t3.8\n"
            "L [m]\t10\n"
            "SensorType\tW[m]\tH[m]\tDiagonal[m]\tW[deg]\tH[deg]\tDiagonal[deg]\n"
            "1/5type\t0\t0\t0\t0\t0\t0\n"
            "1/4type\t0\t0\t0\t0\t0\t0\n"
            "1/3type\t12.6\t9.5\t15.8\t64.6\t50.7\t76.6\n"
            "1/2type\t0\t0\t0\t0\t0\t0\n");
  // 0.6 lux at F1.4 is 0.6 lux at the lens's F1.4.
  EXPECT_EQ(sheetOf(form.Fraillumination),
            "Minimum illumination\n"
            "\t0.6\tLux at F\t1.4\n"
            "=\t0.6000\tLux at F\t1.4\n");
}

TEST_F(ResultSheetWindow, FocalLengthFrameCarriesTheCoupledHeight) {
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  // f = sensor width / 4 × 10; 2.7 / 4 × 10 = 6.75 shows as 6.7.
  EXPECT_EQ(sheetOf(form.Frame2),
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

TEST_F(ResultSheetWindow, DistanceFrame) {
  enter(form.Txt_L_f, "8");
  enter(form.Txt_L_W, "2");
  // L = 8 × 2 / sensor width: 16 / 2.7 = 5.93, 16 / 3.6 = 4.44, 16 / 4.8 = 3.33, 16 / 6.4 = 2.5.
  EXPECT_EQ(sheetOf(form.Frame1),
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

TEST_F(ResultSheetWindow, PastedTextCannotBreakTheSheetApart) {
  // A paste is not filtered: a tab or a line break would start a new cell or row.
  form.TxtWandL_L.paste(u"1\t2");
  form.Txt_F0.paste(u"\n");
  form.Txt_F1.paste(std::u16string(1, char16_t{0xDC00}) + u"\U0001F4F7");
  EXPECT_NE(sheetOf(form.Frame2).find("L [m]\t1 2\n"), std::string::npos) << sheetOf(form.Frame2);
  EXPECT_EQ(sheetOf(form.Fraillumination),
            "Minimum illumination\n"
            "\t\tLux at F\t \n"
            "=\tNULL\tLux at F\t\xEF\xBF\xBD\xF0\x9F\x93\xB7\n");
}

TEST_F(ResultSheetWindow, FramesWithoutACalculatorHaveNoSheet) {
  for (const Frame* frame : {&form.FraCameraSlect, &form.FraCameraType, &form.FraLens}) {
    EXPECT_FALSE(resultsSheet(form, *frame)) << frame->name();
    EXPECT_FALSE(holdsCalculator(form, *frame)) << frame->name();
  }
  for (const Frame* frame : {&form.FraAngle, &form.Frame2, &form.Frame1, &form.Fraillumination}) {
    EXPECT_TRUE(holdsCalculator(form, *frame)) << frame->name();
  }
}

}  // namespace
}  // namespace tarvisk
