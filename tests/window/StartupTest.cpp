/*
 * Checks the window as the fixture loads it, before any input: which labels show, what the lists,
 * boxes and result rows hold, and that the camera and lens tables are filled. The last two tests
 * go one step further and call a form method to see what it leaves unchanged.
 */
#include <gtest/gtest.h>

#include "Catalogue.h"
#include "LoadedWindow.h"

namespace tarvisk {
namespace {

using Startup = LoadedWindow;

TEST_F(Startup, SpecificationLabelsShowTheirBareHeadings) {
  const std::vector<std::pair<const Label*, const char*>> visible{
      {&form.Lblccd, "SensorType     :"},
      {&form.LBL_Focallength, "Focal length(f) :"},
      {&form.LBLMinillumination, "Min illum       :"},
      {&form.LBLSensUp, "Sens UP         :"},
      {&form.LBL_ApertureRatio, "Aperture Ratio  :"},
      {&form.LBL_minobj, "Min.Obj.Distance:"},
  };
  for (const auto& [label, heading] : visible) {
    SCOPED_TRACE(label->name());
    EXPECT_EQ(label->caption(), heading);
    EXPECT_TRUE(label->visible());
  }
  // Hidden labels already carry their headings, so caption and visibility are checked separately.
  const std::vector<std::pair<const Label*, const char*>> hidden{
      {&form.Lblfmax, "f_max [mm]     :"},   {&form.Lblfmin, "f_min [mm]     :"},
      {&form.LblPic_a, "Pixels a       :"},  {&form.LblPic_b, "Pixels b       :"},
      {&form.LblPic_ab, "Pixels a*b     :"},
  };
  for (const auto& [label, heading] : hidden) {
    SCOPED_TRACE(label->name());
    EXPECT_EQ(label->caption(), heading);
    EXPECT_FALSE(label->visible());
  }
}

TEST_F(Startup, NothingSelectedListsEmptyLensSpecificationTicked) {
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(form.OptCameraType[i].value());
  EXPECT_TRUE(form.LstCamera.items().empty());
  EXPECT_TRUE(form.LstLens.items().empty());
  EXPECT_TRUE(form.ChkCameraSelect.ticked());
  EXPECT_EQ(form.strFMax, "");
  EXPECT_EQ(form.strFMin, "");
  EXPECT_EQ(form.strSensorType, "");
  EXPECT_EQ(form.strLastEdited, "");
}

TEST_F(Startup, BoxesEmptyAndEveryResultZeroUnderItsCaption) {
  for (const EntryField& field : form.entryFields())
    EXPECT_EQ(text(*field.box), "") << field.box->name();
  EXPECT_EQ(form.lblillumination_M1.caption(), "");
  const std::vector<std::string> zeros6(6, "0");
  // n picks the row and builds its caption: n = 2 must find rows headed 1/2type. Cell 0 holds that
  // caption and the results start at cell 1, six of them in an angle row. The lookups are
  // dereferenced unchecked, so n must stay within the rows that exist.
  for (std::int16_t n = 2; n <= 5; ++n) {
    const std::string caption = "1/" + std::to_string(n) + "type";
    SCOPED_TRACE(caption);
    EXPECT_EQ((*form.angleRowOf(n))[0].caption(), caption);
    EXPECT_EQ(values(*form.angleRowOf(n)), zeros6);
    EXPECT_EQ((*form.focalRowOf(n))[0].caption(), caption);
    EXPECT_EQ((*form.focalRowOf(n))[1].caption(), "0");
    EXPECT_EQ((*form.distanceRowOf(n))[0].caption(), caption);
    EXPECT_EQ((*form.distanceRowOf(n))[1].caption(), "0");
    EXPECT_TRUE((*form.angleRowOf(n))[3].enabled());
  }
  EXPECT_EQ(form.Lbl_L3[1].name(), "Lbl_L3(1)");
}

TEST_F(Startup, CatalogueIsLoaded) {
  EXPECT_EQ(CameraTable[1].Model, "KT-B610");
  EXPECT_EQ(LensTable[4].Model, "KT-VZ32/6");
}

TEST_F(Startup, ClearSelectionLeavesBoxesRowsAndStateAlone) {
  // These values differ from the start-up state, so a reset would show. They are written before
  // the click, so the expectations cover the click as well as ClearSelection.
  form.Txt_ang_f.setText(std::string_view("6"));
  form.strSensorType = "3";
  form.Lbl_angle_2[1].setCaption("9.9");
  form.OptCameraType.click(0);
  form.ClearSelection();
  EXPECT_EQ(text(form.Txt_ang_f), "6");
  EXPECT_EQ(form.strSensorType, "3");
  EXPECT_EQ(form.Lbl_angle_2[1].caption(), "9.9");
  EXPECT_FALSE(form.OptCameraType[0].value());
  EXPECT_TRUE(form.LstCamera.items().empty());
}

TEST_F(Startup, EnableSpecPanelRightAfterStartUpChangesNothing) {
  std::vector<std::string> heard;
  // The list type is spelled out because the addresses have different pointer types, from which
  // none could be deduced. Observers are attached after loading, so heard records what
  // EnableSpecPanel causes.
  for (Control* c : std::initializer_list<Control*>{&form.Lblccd, &form.LBL_minobj, &form.LstCamera,
                                                    &form.FraLens}) {
    c->setObserver([&heard, c](Aspect) { heard.push_back(c->name()); });
  }
  form.EnableSpecPanel();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace tarvisk
