#include "PlanningTips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ActionScript.h"
#include "FrmMain.h"
#include "LoadedWindow.h"
#include "PixelDensity.h"
#include "RecordingMessageBox.h"
#include "WindowSnapshot.h"

namespace tarvisk {
namespace {

struct PlanningTipsWindow : LoadedWindow {
  PlanningTips tips{form};

  std::vector<std::string> widthCellTips() const {
    std::vector<std::string> result;
    for (const LabelArray<7>* row :
         {&form.Lbl_angle_2, &form.Lbl_angle_3, &form.Lbl_angle_4, &form.Lbl_angle_5}) {
      result.push_back((*row)[1].toolTip());
    }
    return result;
  }

  std::vector<std::string> reachLines() const {
    std::vector<std::string> lines;
    std::istringstream tip(form.LBL_Focallength.toolTip());
    for (std::string line; std::getline(tip, line);) lines.push_back(line);
    return lines;
  }

  bool anyTip() const {
    for (const std::string& tip : widthCellTips()) {
      if (!tip.empty()) return true;
    }
    return !form.LBL_Focallength.toolTip().empty();
  }
};

// 752 pixels across 4.8 mm behind 3.8 and 8.0 mm, each distance f × 752 / (4.8 × level) cut down:
// Identify 3.8 × 752 / 1200 = 2.38 and 8.0 × 752 / 1200 = 5.01.
const std::string TypicalRoadReach =
    "Monitor 12.5 px/m: up to 47.6 m at 3.8 mm, 100.2 m at 8.0 mm\n"
    "Detect 25 px/m: up to 23.8 m at 3.8 mm, 50.1 m at 8.0 mm\n"
    "Observe 62.5 px/m: up to 9.5 m at 3.8 mm, 20.0 m at 8.0 mm\n"
    "Recognise 125 px/m: up to 4.7 m at 3.8 mm, 10.0 m at 8.0 mm\n"
    "Identify 250 px/m: up to 2.3 m at 3.8 mm, 5.0 m at 8.0 mm\n"
    "Inspect 1000 px/m: up to 0.5 m at 3.8 mm, 1.2 m at 8.0 mm";

TEST_F(PlanningTipsWindow, TypicalRoadGivesTheDensityOfTheWidthAndTheReachOfEachLevel) {
  takeTypicalRoad();
  // 752 px over 4.8 × 10 / 3.8 = 12.63 m: 59.53 px/m.
  EXPECT_EQ(widthCellTips(),
            (std::vector<std::string>{
                "", "752 px over 12.6 m: 59.5 px/m, Detect (Observe needs 62.5)", "", ""}));
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach);
}

struct WidthCase {
  const char* name;
  const char* f;
  const char* L;
  std::string tip;
};

const WidthCase WidthCases[] = {
    // 4.8 × 100 / 3.8 = 126.3 m: 5.95 px/m.
    {"BelowEveryLevel", "3.8", "100",
     "752 px over 126.3 m: 5.9 px/m, no level (Monitor needs 12.5)"},
    // 4.8 × 2 / 3.8 = 2.53 m: 297.7 px/m.
    {"Identify", "3.8", "2", "752 px over 2.5 m: 297.6 px/m, Identify (Inspect needs 1000)"},
    // 4.8 × 0.1 / 3.8 = 0.126 m: 5953 px/m, above the highest level.
    {"Inspect", "3.8", "0.1", "752 px over 0.1 m: 5953.3 px/m, Inspect"},
    // 4.8 × 10 / 8 = 6.0 m: 125.3 px/m.
    {"LongerFocalLength", "8", "10",
     "752 px over 6.0 m: 125.3 px/m, Recognise (Identify needs 250)"},
    // 4.8 × 0.01 / 3.8 = 0.013 m, shown as 0.0: the cell holds no width above 0.
    {"WidthShownAsZero", "3.8", "0.01", ""},
    // Without a distance the sizes are not shown.
    {"NoDistance", "3.8", "", ""},
    {"FocalLengthZero", "0", "10", ""},
    {"NotANumber", ".", "10", ""},
};

class WidthCellTip : public PlanningTipsWindow, public testing::WithParamInterface<WidthCase> {};

TEST_P(WidthCellTip, FollowsTheTypedValues) {
  takeTypicalRoad();
  const WidthCase& c = GetParam();
  enter(form.Txt_ang_L, c.L);
  if (std::string_view(c.L).empty()) form.Txt_ang_L.pressBackspace();
  form.Txt_ang_f.setText(std::string_view(c.f));
  EXPECT_EQ(form.Lbl_angle_3[1].toolTip(), c.tip)
      << "width cell shows " << form.Lbl_angle_3[1].caption();
}

INSTANTIATE_TEST_SUITE_P(Values, WidthCellTip, testing::ValuesIn(WidthCases),
                         [](const testing::TestParamInfo<WidthCase>& row) {
                           return row.param.name;
                         });

struct ReachCase {
  const char* name;
  std::function<void(PlanningTipsWindow&)> road;
  std::string identifyLine;
};

const ReachCase ReachCases[] = {
    // A built-in lens of 2.8 to 10.0 mm on 1/4 type (3.6 mm): 2.8 × 752 / 900 = 2.34,
    // 10.0 × 752 / 900 = 8.36.
    {"BuiltInZoomLens", [](PlanningTipsWindow& t) { t.chooseCamera(1, "KT-D260"); },
     "Identify 250 px/m: up to 2.3 m at 2.8 mm, 8.3 m at 10.0 mm"},
    // One focal length, "-" as the longest: 2.5 × 752 / 900 = 2.09.
    {"BuiltInFixedFocalLength", [](PlanningTipsWindow& t) { t.chooseCamera(1, "KT-D110"); },
     "Identify 250 px/m: up to 2.0 m at 2.5 mm"},
    // The lens that comes with the camera, 2.8 to 6.0 mm, 1296 px on 1/3 type: 2.8 × 1296 / 1200 =
    // 3.02, 6.0 × 1296 / 1200 = 6.48.
    {"FixedLensModel", [](PlanningTipsWindow& t) { t.chooseCamera(0, "KT-N510"); },
     "Identify 250 px/m: up to 3.0 m at 2.8 mm, 6.4 m at 6.0 mm"},
    // A lens of one focal length, 9.0 at both ends: 9.0 × 752 / 1200 = 5.64.
    {"ChosenFixedFocalLens",
     [](PlanningTipsWindow& t) {
       t.chooseCamera(0, "KT-B610");
       choose(t.form.LstLens, "KT-FX90");
     },
     "Identify 250 px/m: up to 5.6 m at 9.0 mm"},
};

class ReachTip : public PlanningTipsWindow, public testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTip, ListsEveryLevelAtTheEndsOfTheRangeInForce) {
  GetParam().road(*this);
  const std::vector<std::string> lines = reachLines();
  ASSERT_EQ(lines.size(), En2015Levels.size()) << form.LBL_Focallength.toolTip();
  EXPECT_EQ(lines[4], GetParam().identifyLine);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind(std::string(En2015Levels[i].name) + " ", 0), 0u) << lines[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Selections, ReachTip, testing::ValuesIn(ReachCases),
                         [](const testing::TestParamInfo<ReachCase>& row) {
                           return row.param.name;
                         });

TEST_F(PlanningTipsWindow, NoTipBeforeACameraIsChosen) {
  enter(form.Txt_ang_f, "3.8");
  enter(form.Txt_ang_L, "10");
  ASSERT_EQ(form.Lbl_angle_3[1].caption(), "12.6");
  EXPECT_FALSE(anyTip());
  form.OptCameraType.click(0);
  EXPECT_FALSE(anyTip());
}

TEST_F(PlanningTipsWindow, UntickingLensSpecificationTakesEveryTipAway) {
  takeTypicalRoad();
  ASSERT_TRUE(anyTip());
  form.ChkCameraSelect.click();
  EXPECT_FALSE(anyTip());
  // The widths are still shown, worked out for every row now.
  EXPECT_EQ(form.Lbl_angle_3[1].caption(), "12.6");
}

TEST_F(PlanningTipsWindow, ChoosingACameraTypeTakesEveryTipAway) {
  takeTypicalRoad();
  form.OptCameraType.click(1);
  EXPECT_FALSE(anyTip());
}

TEST_F(PlanningTipsWindow, CameraWithoutBuiltInLensHasNoReachUntilALensIsChosen) {
  chooseCamera(0, "KT-B610");
  EXPECT_EQ(form.LBL_Focallength.toolTip(), "");

  // After a camera with a built-in lens, its range stays in force, but it is not this camera's.
  chooseCamera(1, "KT-D260");
  ASSERT_FALSE(form.LBL_Focallength.toolTip().empty());
  chooseCamera(0, "KT-B610A");
  ASSERT_EQ(form.strFMin, "2.8");
  EXPECT_EQ(form.LBL_Focallength.toolTip(), "");

  choose(form.LstLens, "KT-VZ31/8S");
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach);
}

TEST_F(PlanningTipsWindow, DisabledRowsCarryNoTipThoughTheyShowAWidth) {
  takeTypicalRoad();
  // Unticking empties the sensor type, so every row is worked out again; the camera chosen next
  // disables the rows of the other types.
  form.ChkCameraSelect.click();
  form.ChkCameraSelect.click();
  chooseCamera(0, "KT-B610");
  enter(form.Txt_ang_f, "3.8");
  ASSERT_EQ(form.Lbl_angle_2[1].caption(), "16.8");
  ASSERT_FALSE(form.Lbl_angle_2[1].enabled());
  EXPECT_EQ(widthCellTips(),
            (std::vector<std::string>{
                "", "752 px over 12.6 m: 59.5 px/m, Detect (Observe needs 62.5)", "", ""}));
}

// --- Nothing else changes -----------------------------------------------------------------------

// The same road through a window without the tips and through one with them.
struct TwinWindows {
  RecordingMessageBox plainMessages;
  FrmMain plain{plainMessages};
  RecordingMessageBox tippedMessages;
  FrmMain tipped{tippedMessages};
  PlanningTips tips{tipped};

  TwinWindows() {
    plain.Form_Load();
    tipped.Form_Load();
  }

  void expectAlike() const {
    EXPECT_EQ(everythingButTooltips(tipped), everythingButTooltips(plain));
    EXPECT_EQ(tippedMessages.texts(), plainMessages.texts());
  }
};

struct RoadCase {
  const char* name;
  std::function<void(FrmMain&)> road;
};

const RoadCase RoadCases[] = {
    {"TypicalRoad",
     [](FrmMain& form) {
       ASSERT_TRUE(takeTypicalRoad(form));
       enter(form.Txt_L_W, "2");
     }},
    {"FixedLensThenOutOfRange",
     [](FrmMain& form) {
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-N510");
       enter(form.Txt_L_f, "9");
       enter(form.Txt_ang_L, "5");
     }},
    {"BuiltInLensThenLensCameraThenUntick",
     [](FrmMain& form) {
       form.OptCameraType.click(1);
       choose(form.LstCamera, "KT-D260");
       enter(form.TxtWandL_H, "3");
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-B610A");
       enter(form.Txt_ang_f, "4");
       form.ChkCameraSelect.click();
       enter(form.Txt_ang_L, "12");
       form.ChkCameraSelect.click();
     }},
    {"OneFocalLengthLens",
     [](FrmMain& form) {
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-B610");
       choose(form.LstLens, "KT-FX90");
       enter(form.Txt_L_f, "90");
       enter(form.Txtillumination_M0, "0.5");
     }},
};

class WithAndWithoutTips : public testing::TestWithParam<RoadCase> {};

TEST_P(WithAndWithoutTips, WindowShowsTheSame) {
  TwinWindows twins;
  GetParam().road(twins.plain);
  GetParam().road(twins.tipped);
  twins.expectAlike();
}

INSTANTIATE_TEST_SUITE_P(Roads, WithAndWithoutTips, testing::ValuesIn(RoadCases),
                         [](const testing::TestParamInfo<RoadCase>& row) {
                           return row.param.name;
                         });

TEST(WithAndWithoutTipsCorpus, EverySeedSessionShowsTheSame) {
  namespace fs = std::filesystem;
  std::size_t sessions = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(TARVISK_FUZZ_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> script{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    TwinWindows twins;
    runActions(twins.plain, script);
    runActions(twins.tipped, script);
    twins.expectAlike();
    ++sessions;
  }
  EXPECT_GT(sessions, 0u) << "no seed sessions in " << TARVISK_FUZZ_CORPUS;
}

}  // namespace
}  // namespace tarvisk
