/*
 * Holds the mounting planner to its promises through the captions a user reads: no figure for what
 * the plan cannot answer, no stretch that ends before it starts, no distance written out beyond 10
 * km, and a status list with the most severe message first. Most tests type into an opened
 * planner's boxes and read its labels; a few call the text functions, the status list or the help
 * directly, where exact inputs are easier to give. The last test replays recorded scripts on a
 * fresh planner and checks the state they end in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "OpenedPlanner.h"
#include "PlannerPromises.h"
#include "PlannerScript.h"
#include "engine/InputBounds.h"
#include "engine/MountingFigures.h"
#include "engine/PlannerStatus.h"
#include "help/HelpDocument.h"
#include "planner/MountingPlanner.h"

namespace tarvisk {
namespace {

// What the planner promises: no figure larger than the truth, none for what the plan cannot
// answer, and every message that applies.
struct OwnCameraPlanner : OpenedPlanner {
  std::vector<std::string> status() const {
    std::vector<std::string> texts;
    for (const StatusMessage& message : planner->status().messages()) texts.push_back(message.text);
    return texts;
  }

  // Captions begin with the level's name and may go on after it, hence the match on the start. A
  // level that has no row comes back as a sentence naming it, so a failed comparison explains
  // itself.
  std::string stretchOf(std::string_view level) const {
    for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
      if (planner->LblLevelName[row].caption().starts_with(level))
        return planner->LblLevelStretch[row].caption();
    }
    return "no row for " + std::string(level);
  }
};

// ---------------------------------------------------------------------------------------------
// A target out of view gets no promise

TEST_F(OwnCameraPlanner, ATargetOutOfViewGetsNoDensityLevelOrPixelsButKeepsTheView) {
  struct OutOfView {
    std::string name;
    std::string_view f;
    std::string_view tilt;
  };
  // The target lies atan(2.4 ÷ 6) = 21.8° below the horizontal. Looking straight down at f 4, the
  // view reaches up only to 90 − 24.2 = 65.8°, so the target is above it. At f 12 half the view is
  // 8.5°, and a tilt of 7.6° reaches down only to 16.1°, so the target is below it.
  const OutOfView cases[] = {{"straight down on a target 6 m away", "4.0", "90"},
                             {"a shallow tilt at f 12", "12", "7.6"}};
  for (const OutOfView& c : cases) {
    SCOPED_TRACE(c.name);
    planner->TxtFocalLength.setText(c.f);
    typeTilt(c.tilt);
    EXPECT_EQ(status().front(), "The target is outside the view");
    for (const Label* gone :
         {&planner->LblDensity, &planner->LblLevel, &planner->LblFacePixels,
          &planner->LblPlateEuPixels, &planner->LblPlateUsPixels, &planner->LblWidthCovered}) {
      EXPECT_EQ(gone->caption(), NoFigure) << gone->name();
    }
    // These depend on the camera and its aim, not on whether the target is seen. At a tilt of 7.6°
    // the view's top is above the horizon, and the far edge must then say so instead of going
    // blank.
    for (const Label* kept :
         {&planner->LblAngles, &planner->LblTilt, &planner->LblLookDown, &planner->LblNearEdge,
          &planner->LblFarEdge, &planner->LblSlantDistance, &planner->LblDepth}) {
      EXPECT_NE(kept->caption(), NoFigure) << kept->name();
    }
    EXPECT_TRUE(planner->sideView()) << "the view itself is still drawn";
  }
  EXPECT_EQ(planner->LblTilt.caption(), "7.6°");
}

// ---------------------------------------------------------------------------------------------
// A stretch never ends before it starts

TEST_F(OwnCameraPlanner, AShortStretchIsShownToHundredthsOrAsShortNeverBackwards) {
  // The true Validate stretch runs from 1.0101 to 1.0703 m (hand calculation: 1920 × 2.8 ÷ 4.8
  // px over the depth, at tilt atan(2.4 / 3.5)).
  planner->TxtFocalLength.setText("2.8");
  // On tenths the stretch would run backwards: 1.0101 rounds up to 1.1 and 1.0703 is cut down to
  // 1.0. Hundredths give 1.02 to 1.07, while the near edge label, which has no end to cross, stays
  // on tenths.
  planner->TxtTargetDistance.setText("3.5");
  EXPECT_EQ(stretchOf("Validate"), "1.02 to 1.07 m");
  EXPECT_EQ(planner->LblNearEdge.caption(), "1.1 m");
  EXPECT_EQ(stretchOf("Characterise"), "1.1 to 3.7 m") << "tenths where they leave a stretch";
}

// The start is rounded up and the end cut down, so the text never claims more than the true
// stretch. Tenths are tried first, and 3.46 to 4.48 reads 3.5 to 4.4. If they leave nothing,
// hundredths follow: 2.331 to 2.38 would be 2.4 to 2.3 and becomes 2.34 to 2.38. If these cross
// too, as 1.0101 to 1.0199 does with 1.02 and 1.01, only a length and a rough place are given.
TEST(StretchTextTest, StartsBelowItsEndInsideTheTrueStretch) {
  struct StretchCase {
    std::string name;
    double nearEdge;
    LevelStretch stretch;
    std::string_view shown;
  };
  const ViewEdges noFar{0, std::nullopt};
  const StretchCase cases[] = {
      {"tenths", 3.46, {LevelStretch::Reach::Ends, 4.48, 4.48}, "3.5 to 4.4 m"},
      {"hundredths when tenths cross",
       2.331,
       {LevelStretch::Reach::Ends, 2.38, 2.38},
       "2.34 to 2.38 m"},
      {"hundredths when tenths meet",
       2.401,
       {LevelStretch::Reach::Ends, 2.499, 2.499},
       "2.41 to 2.49 m"},
      {"too short for hundredths",
       1.0101,
       {LevelStretch::Reach::Ends, 1.0199, 1.0199},
       "less than 0.02 m, at about 1.0 m"},
      {"no stretch at all",
       4.25,
       {LevelStretch::Reach::Ends, 4.25, 4.25},
       "less than 0.02 m, at about 4.3 m"},
      {"to the far edge in hundredths",
       7.91,
       {LevelStretch::Reach::ToFarEdge, 7.97, 9.0},
       "7.91 to 7.97 m, the far edge"},
      {"beyond the farthest edge shown",
       3.46,
       {LevelStretch::Reach::Ends, 30000, 30000},
       "3.5 m to beyond 10 km"},
      {"a near edge beyond it",
       12000,
       {LevelStretch::Reach::ToFarEdge, 20000, 20000},
       "beyond 10 km"},
      {"from straight down", 0, {LevelStretch::Reach::Ends, 0.05, 0.05}, "0.00 to 0.05 m"},
      {"not in view", 3.46, {LevelStretch::Reach::NotInView, 1.0, 1.0}, "not reached in view"},
  };
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case; no far edge is set even where the stretch runs to one, so that
    // wording has to come from the stretch's own reach.
    ViewEdges edges = noFar;
    edges.nearEdge = c.nearEdge;
    // Each stretch starts at the near edge, as every rectilinear lens's does.
    LevelStretch stretch = c.stretch;
    stretch.start = c.nearEdge;
    EXPECT_EQ(stretchFigure(edges, stretch).text, c.shown);
  }
}

// ---------------------------------------------------------------------------------------------
// No figure from beyond the horizon

TEST_F(OwnCameraPlanner, AFarEdgeBeyondTenKilometresIsShownAsBeyondAndNeverDrawn) {
  // Half the vertical view of 3.6 mm behind f 4 is 24.2277°: the top of the view a ten-thousandth
  // of a degree below the horizon meets the planes millions of metres away.
  typeTilt("24.2278");
  // The far edge is read through this optional on the next line, so the test has to stop here if
  // there is no view.
  ASSERT_TRUE(planner->sideView());
  ASSERT_GT(*planner->sideView()->view.atTarget.farEdge, 1e6);
  EXPECT_EQ(planner->LblFarEdge.caption(), "beyond 10 km");
  EXPECT_EQ(planner->LblFarEdgeGround.caption(), "beyond 10 km");
  // A far edge near infinity must not spoil the level rows. Overview's 20 px/m holds to a depth of
  // 1920 × 4 ÷ (4.8 × 20) = 80 m, which is 86.6 m out at target height.
  EXPECT_EQ(stretchOf("Overview"), "2.2 to 86.6 m");
  EXPECT_LT(planner->sideView()->extent, 1000) << "drawn as a view with no far edge";
}

// The limit is inclusive and applies to the exact distance: 10000.01 cut down to tenths would read
// 10000.0, yet it has to be shown as beyond.
TEST(EdgeTextTest, ShowsEdgesUpToTenKilometresAsFigures) {
  EXPECT_EQ(farEdgeFigure({1, 10000}).text, "10000.0 m");
  EXPECT_EQ(farEdgeFigure({1, 10000.01}).text, "beyond 10 km");
  EXPECT_EQ(farEdgeFigure({1, std::nullopt}).text, NoFarEdge);
  EXPECT_EQ(nearEdgeFigure({10000.01, std::nullopt}).text, "beyond 10 km");
}

// ---------------------------------------------------------------------------------------------
// Inputs a real camera cannot have, and zero as an answer

struct OutOfRange {
  std::string name;
  PlannerEntry MountingPlanner::*box;
  std::string_view text;
  std::string_view status;
};

// The fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class InputRangeTest : public OwnCameraPlanner, public testing::WithParamInterface<OutOfRange> {};

TEST_P(InputRangeTest, NamesTheRangeAndShowsNoFigureThatDependsOnIt) {
  const OutOfRange& c = GetParam();
  planner->OptAim.click(MountingPlanner::TypedTilt);
  // The list has to be empty before the box is changed, so that the single message expected
  // afterwards can only come from the new text.
  ASSERT_EQ(status(), std::vector<std::string>{});
  // The box accepts these texts because it judges only how a number is written; the range is
  // judged when the plan is worked out. The brackets are needed because a call binds tighter than
  // the member pointer.
  ASSERT_TRUE(((*planner).*c.box).setText(c.text));
  EXPECT_EQ(status(), std::vector<std::string>{std::string(c.status)});
  EXPECT_EQ(planner->LblDensity.caption(), NoFigure);
  EXPECT_FALSE(planner->sideView());
}

// Each value lies just under a lower limit, far under it or at zero, so zero must be treated as an
// answer out of range and not as an empty box. A lone point is the reverse: it can be typed on the
// way to a number but holds none, so it gets the message for a missing input.
INSTANTIATE_TEST_SUITE_P(
    Planner, InputRangeTest,
    testing::Values(OutOfRange{"TinyFocalLength", &MountingPlanner::TxtFocalLength, ".000001",
                               "The focal length must be 0.5 to 1500 mm"},
                    OutOfRange{"ZeroFocalLength", &MountingPlanner::TxtFocalLength, "0",
                               "The focal length must be 0.5 to 1500 mm"},
                    OutOfRange{"TinySensorWidth", &MountingPlanner::TxtSensorWidth, ".000001",
                               "The sensor width must be 0.5 to 100 mm"},
                    OutOfRange{"TinySensorHeight", &MountingPlanner::TxtSensorHeight, "0.49",
                               "The sensor height must be 0.5 to 100 mm"},
                    OutOfRange{"FifteenPixels", &MountingPlanner::TxtPixels, "15",
                               "The pixel count must be 16 to 100 000"},
                    OutOfRange{"ZeroPixels", &MountingPlanner::TxtPixels, "0",
                               "The pixel count must be 16 to 100 000"},
                    OutOfRange{"ZeroCameraHeight", &MountingPlanner::TxtCameraHeight, "0",
                               "The camera height must be above 0 m"},
                    OutOfRange{"LonePoint", &MountingPlanner::TxtCameraHeight, ".",
                               "Type the camera's mounting height"}),
    [](const testing::TestParamInfo<OutOfRange>& row) { return row.param.name; });

// The help names every range as the status line does.
TEST(InputBoundsTest, TheHelpNamesEveryRange) {
  std::string planner;
  for (const HelpSection& section : helpDocument().sections) {
    if (section.title != "The mounting planner") continue;
    for (const HelpBlock& block : section.blocks) {
      if (const auto* bullets = std::get_if<HelpBullets>(&block)) {
        for (const std::string& item : bullets->items) planner += item + "\n";
      }
    }
  }
  for (const InputBound* bound :
       {&SensorWidthBound, &SensorHeightBound, &PixelsBound, &FocalLengthBound, &CameraHeightBound,
        &TargetHeightBound, &TargetDistanceBound, &TiltBound}) {
    for (const std::string_view message : {bound->tooSmall, bound->tooLarge}) {
      // Skips the nine characters of the searched words: "The focal length must be 0.5 to 1500 mm"
      // leaves "0.5 to 1500 mm". A bound whose message lacks those words would be cut at the wrong
      // place.
      const std::string_view range = message.substr(message.find(" must be ") + 9);
      EXPECT_NE(planner.find(range), std::string::npos) << message;
    }
  }
}

TEST_F(OwnCameraPlanner, EachInputTakesTheEndsOfItsRange) {
  struct Ends {
    std::string name;
    std::string_view width, height, pixels, f, cameraHeight, targetHeight, distance;
  };
  // The target stays below the camera in both rows, 0 under 0.001 m and 99.9 under 100 m, since
  // otherwise there would be no plan to check.
  const Ends cases[] = {{"the lowest", "0.5", "0.5", "16", "0.5", "0.001", "0", "0"},
                        {"the highest", "100", "100", "100000", "1500", "100", "99.9", "10000"}};
  for (const Ends& c : cases) {
    SCOPED_TRACE(c.name);
    planner->TxtSensorWidth.setText(c.width);
    planner->TxtSensorHeight.setText(c.height);
    planner->TxtPixels.setText(c.pixels);
    planner->TxtFocalLength.setText(c.f);
    planner->TxtCameraHeight.setText(c.cameraHeight);
    planner->TxtTargetHeight.setText(c.targetHeight);
    planner->TxtTargetDistance.setText(c.distance);
    for (const StatusMessage& message : planner->status().messages()) {
      // Only complaints about an input are ruled out; extreme but allowed values may still bring
      // other messages.
      EXPECT_NE(message.severity, StatusSeverity::Input) << message.text;
    }
    EXPECT_TRUE(planner->sideView());
    for (const FigureLine& line : planner->figures()) {
      const std::string& text = line.value->caption();
      // Looks for the ASCII hyphen, as in a negative number or exponent; the dash that stands for
      // no figure is a different character.
      EXPECT_FALSE(showsExponent(text) || text.find('-') != std::string::npos)
          << line.heading << ": " << text;
    }
  }
}

TEST_F(OwnCameraPlanner, ATargetStraightUnderTheCameraIsPlanned) {
  // At distance zero the target is straight below, so the depth along the lens axis is the whole
  // drop, 4 − 1.6 = 2.4 m.
  planner->TxtTargetDistance.setText("0");
  EXPECT_EQ(status(), std::vector<std::string>{});
  EXPECT_EQ(planner->LblTilt.caption(), "90.0°");
  EXPECT_EQ(planner->LblDepth.caption(), "2.4 m") << "camera height minus target height";
  EXPECT_NE(planner->LblDensity.caption(), NoFigure);
}

TEST_F(OwnCameraPlanner, AViewWiderThan120DegreesCarriesTheRectilinearNote) {
  // 2 × atan(2.4 ÷ 1.3) = 123.1° is over the limit; at f 1.5 the width is 2 × atan(2.4 ÷ 1.5) =
  // 116.0°, and the note must go again.
  planner->TxtFocalLength.setText("1.3");
  EXPECT_EQ(planner->LblAngles.caption(), "123.1° × 108.3°");
  EXPECT_EQ(status(), std::vector<std::string>{"The view is wider than 120°: the figures assume a "
                                               "rectilinear lens, which such wide lenses seldom "
                                               "are"});
  EXPECT_NE(planner->LblDensity.caption(), NoFigure) << "a note, not a fault";
  planner->TxtFocalLength.setText("1.5");
  EXPECT_EQ(status(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------------------------
// The status list

TEST_F(OwnCameraPlanner, TheStatusLineListsEveryMessageTheMostSevereFirst) {
  chooseCamera(0, "KT-B610");
  choose(form.LstLens, "KT-VZ31/8S");
  planner->TxtFocalLength.setText("1.2");
  typeTilt("85");
  EXPECT_EQ(status(), (std::vector<std::string>{
                          "The target is outside the view",
                          "The focal length is outside the lens's 3.8 to 8.0 mm",
                          "The view is wider than 120°: the figures assume a rectilinear lens, "
                          "which such wide lenses seldom are",
                      }));
  EXPECT_EQ(planner->LblStatus.caption(), status()[0] + "\n" + status()[1] + "\n" + status()[2]);

  // With the target above the camera and no distance there is no plan, so the message about the
  // view gives way to the two that explain why. The lens and wide-angle messages depend only on
  // the focal length and the camera, so they stay, in the same order.
  planner->TxtTargetHeight.setText("5");
  planner->TxtTargetDistance.setText("");
  EXPECT_EQ(status(), (std::vector<std::string>{
                          "The target is not below the camera",
                          "Type the target's distance",
                          "The focal length is outside the lens's 3.8 to 8.0 mm",
                          "The view is wider than 120°: the figures assume a rectilinear lens, "
                          "which such wide lenses seldom are",
                      }));
  const std::string sheet = planner->resultsSheet();
  // The sheet repeats the status as one row per message, in the order of the list, each with its
  // own heading and a tab.
  EXPECT_NE(sheet.find("\nStatus\tThe target is not below the camera\nStatus\tType the target's "
                       "distance\n"),
            std::string::npos);
}

// Severity decides the order, and messages of equal severity keep the order they were added in.
// Adding "first input" again changes nothing, not even its place, and an empty text is dropped, so
// callers may add one without testing it.
TEST(StatusListTest, KeepsTheMostSevereFirstAndEachMessageOnce) {
  StatusList list;
  list.add(StatusSeverity::Note, "note");
  list.add(StatusSeverity::Input, "first input");
  list.add(StatusSeverity::NoPlan, "no plan");
  list.add(StatusSeverity::Input, "second input");
  list.add(StatusSeverity::Input, "first input");
  list.add(StatusSeverity::Lens, "");
  EXPECT_EQ(list.text(), "no plan\nfirst input\nsecond input\nnote");
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.text(), "");
}

// ---------------------------------------------------------------------------------------------
// The fuzz corpus's reproducers of the promises once broken

TEST_F(OwnCameraPlanner, TheReproducersReplayToTheStateTheyOnceBrokeAPromiseIn) {
  struct Reproducer {
    std::string file;
    // Selects the check: a label compares its caption; without one, a non-empty text is compared
    // with the Validate stretch, and an empty text means the undo state is examined.
    const Label MountingPlanner::*label;
    std::string shown;
  };
  const Reproducer cases[] = {
      {"planner_target_out_of_view", &MountingPlanner::LblDensity, std::string(NoFigure)},
      {"planner_short_stretch", nullptr, "1.02 to 1.07 m"},
      {"planner_beyond_horizon", &MountingPlanner::LblFarEdge, "beyond 10 km"},
      {"planner_undo_and_copy", nullptr, ""},
  };
  for (const Reproducer& c : cases) {
    SCOPED_TRACE(c.file);
    // Each script needs a newly started planner, or the boxes left by the previous one would
    // change what it does. The form and the density choice are the same objects for every case.
    planner.emplace(form, densityChoice);
    planner->start();
    std::ifstream in(std::filesystem::path(TARVISK_FUZZ_CORPUS) / (c.file + ".bin"),
                     std::ios::binary);
    // Stream buffer iterators read the raw bytes; formatted reading would skip those that look
    // like white space and shift the script.
    const std::vector<std::uint8_t> script{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // A file that cannot be opened also gives an empty script, and replaying nothing would prove
    // nothing, so the test stops here.
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(runPlannerActions(*planner, form, densityChoice, script).fault, std::nullopt);
    if (c.label) {
      EXPECT_EQ(((*planner).*c.label).caption(), c.shown);
    } else if (!c.shown.empty()) {
      EXPECT_EQ(stretchOf("Validate"), c.shown);
    } else {
      // An unfinished number must survive the replay as typed, with a step left to redo here and
      // one to undo in the form's own box.
      EXPECT_EQ(planner->TxtCameraHeight.text(), "5.");
      EXPECT_TRUE(planner->TxtCameraHeight.box().canRedo());
      EXPECT_TRUE(form.Txt_ang_f.canUndo());
    }
  }
}

}  // namespace
}  // namespace tarvisk
