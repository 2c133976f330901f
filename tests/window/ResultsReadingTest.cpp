/*
 * Checks the calculators' results written as lines of text, one value to a line with its captions
 * in front. The form is filled first and the reading is made from its state, including the tips
 * under cells. One function reads a given frame, and another chooses between the focused
 * calculator and all four.
 */
#include "main/ResultsReading.h"

#include <gtest/gtest.h>

#include <string>

#include "LoadedWindow.h"
#include "tips/DensityChoice.h"
#include "tips/PlanningTips.h"

namespace tarvisk {
namespace {

// With the planning tips, as the program has them: a cell's tip reads under it.
struct ResultsReadingWindow : LoadedWindow {
  DensityChoice density;
  // Declared after density because it is built from it: members are initialised in order of
  // declaration, and the inherited form exists before both.
  PlanningTips tips{form, density};

  std::string readingOf(const Frame& frame) {
    return resultsReading(form, frame).value_or("(none)");
  }
};

TEST_F(ResultsReadingWindow, AngleFrameAfterTheTypicalRoad) {
  takeTypicalRoad();
  const std::string reading = readingOf(form.FraAngle);
  // The model keeps the rows 1/2 type first.
  const std::string& widthTip = (*form.angleRows()[1])[1].toolTip();
  // An empty tip would leave just two spaces at the end of the expected start, and the test would
  // pass without showing that a tip is read.
  ASSERT_FALSE(widthTip.empty());
  // The chosen camera's row reads cell by cell, its scene width with the tip under it; the greyed
  // rows say so instead of reading their zeros.
  const std::string start =
      "Camera: KT-B610\n"
      "Lens: KT-VZ31/8S\n"
      "Calculate [Angle of view] from f and L\n"
      "f [mm]: 3.8\n"
      "L [m]: 10\n"
      "1/5type: not for the chosen camera\n"
      "1/4type: not for the chosen camera\n"
      "1/3type, W[m]: 12.6\n"
      "  " +
      widthTip.substr(0, widthTip.find('\n'));
  // Only the beginning is compared, up to the first line of the width's tip.
  EXPECT_EQ(reading.substr(0, start.size()), start);
  // The row's last angle is followed directly by the next row, with no tip line between them.
  EXPECT_NE(reading.find("\n1/3type, Diagonal[deg]: 76.6\n1/2type: not for the chosen camera\n"),
            std::string::npos)
      << reading;
}

// With no camera chosen no row is greyed out, so each sensor type reads its result instead of the
// words "not for the chosen camera".
TEST_F(ResultsReadingWindow, EveryResultReadsWithItsCaptionsBeforeAnythingIsChosen) {
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  EXPECT_EQ(readingOf(form.Frame2),
            "Camera: none\n"
            "Lens: none\n"
            "Calculate [f] from object size and L\n"
            "W [m]: 4\n"
            "H [m]: 3\n"
            "L [m]: 10\n"
            "1/5type, f[mm]: 6.7\n"
            "1/4type, f[mm]: 9.0\n"
            "1/3type, f[mm]: 12.0\n"
            "1/2type, f[mm]: 16.0\n");
}

TEST_F(ResultsReadingWindow, IlluminationReadsWithItsUnits) {
  takeTypicalRoad();
  // The copied sheet puts two numbers in one row around "Lux at F"; here each gets a line and a
  // caption of its own, so it makes sense when heard or read alone.
  EXPECT_EQ(readingOf(form.Fraillumination),
            "Camera: KT-B610\n"
            "Lens: KT-VZ31/8S\n"
            "Minimum illumination\n"
            "M0 [lux]: 0.6\n"
            "at F-number F0: 1.4\n"
            "at F-number F1: 1.4\n"
            "= M1 [lux]: 0.6000\n");
}

TEST_F(ResultsReadingWindow, TheKeyReadsTheFocusedCalculatorOrAllFour) {
  takeTypicalRoad();
  EXPECT_EQ(focusedReading(form, &form.Frame1), readingOf(form.Frame1));
  // Without a focused frame all four follow each other, with a blank line between, since each
  // reading already ends in a newline. Unlike the copied text, this has no specification panel in
  // front.
  const std::string all = focusedReading(form, nullptr);
  EXPECT_EQ(all, readingOf(form.FraAngle) + "\n" + readingOf(form.Frame2) + "\n" +
                     readingOf(form.Frame1) + "\n" + readingOf(form.Fraillumination));
  EXPECT_EQ(focusedReading(form, &form.FraCameraSlect), all);
  // The frame itself has no reading; falling back to all four is the work of focusedReading alone.
  EXPECT_EQ(resultsReading(form, form.FraCameraSlect), std::nullopt);
}

}  // namespace
}  // namespace tarvisk
