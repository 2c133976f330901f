/*
 * Guards the built-in camera and lens tables against slips in their data. Each suite loads both
 * global tables once, then checks their shape, a few whole records, and single fields that are
 * easy to get wrong. Rows are found by slot number where position matters and by model name
 * elsewhere. The tests also fix the marks the data uses: a FMin of "0" for a camera without a
 * built-in lens, "-" for a value that does not apply, and empty text throughout an unused camera
 * slot.
 */
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tarvisk {
namespace {

// Slots with no camera: 56 slots less these 6 leave the 50 cameras counted below. The first entry
// also serves as the fallback record in camera().
constexpr std::array<std::size_t, 6> EmptyCameraSlots{3, 19, 30, 31, 35, 50};

// Pairs a field's name with a pointer to that member, so one loop can visit every text of a record
// and still name the one that failed.
struct CameraText {
  std::string_view name;
  std::string_view CameraSpec::*field;
};

// Holds the text fields only; SensorType, PixelsA and PixelsB are numbers and are checked apart. A
// text field added to CameraSpec has to be added here too, or the loops over this list pass
// without looking at it.
constexpr std::array<CameraText, 12> CameraTexts{{
    {"Model", &CameraSpec::Model},
    {"CameraType", &CameraSpec::CameraType},
    {"FMin", &CameraSpec::FMin},
    {"FMax", &CameraSpec::FMax},
    {"PixelsAB", &CameraSpec::PixelsAB},
    {"IllumColor", &CameraSpec::IllumColor},
    {"IllumBW", &CameraSpec::IllumBW},
    {"IllumF", &CameraSpec::IllumF},
    {"SensUp", &CameraSpec::SensUp},
    {"ApertureWide", &CameraSpec::ApertureWide},
    {"ApertureTele", &CameraSpec::ApertureTele},
    {"MinObjDistance", &CameraSpec::MinObjDistance},
}};

struct LensText {
  std::string_view name;
  std::string_view LensSpec::*field;
};

constexpr std::array<LensText, 6> LensTexts{{
    {"Model", &LensSpec::Model},
    {"FMin", &LensSpec::FMin},
    {"FMax", &LensSpec::FMax},
    {"ApertureWide", &LensSpec::ApertureWide},
    {"ApertureTele", &LensSpec::ApertureTele},
    {"MinObjDistance", &LensSpec::MinObjDistance},
}};

// Gathers a record into a tuple so that two records can be compared with one ==. A field left out
// here is never compared, so a new member must be added to this list as well.
auto fieldsOf(const CameraSpec& c) {
  return std::tuple(c.Model, c.CameraType, c.SensorType, c.FMin, c.FMax, c.PixelsA, c.PixelsB,
                    c.PixelsAB, c.IllumColor, c.IllumBW, c.IllumF, c.SensUp, c.ApertureWide,
                    c.ApertureTele, c.MinObjDistance);
}

auto fieldsOf(const LensSpec& l) {
  return std::tuple(l.Model, l.SensorType, l.FMin, l.FMax, l.ApertureWide, l.ApertureTele,
                    l.MinObjDistance);
}

bool isEmptySlot(std::size_t slot) {
  return std::find(EmptyCameraSlots.begin(), EmptyCameraSlots.end(), slot) !=
         EmptyCameraSlots.end();
}

// The readers' search: from slot 0 up to the upper bound, the first slot whose Model matches.
std::optional<std::size_t> findCameraSlot(std::string_view model) {
  // The first match wins, so an empty model name finds the lowest unused slot and not an error.
  for (std::size_t slot = 0; slot < CameraTable.size(); ++slot) {
    if (CameraTable[slot].Model == model) {
      return slot;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> findLensSlot(std::string_view model) {
  for (std::size_t slot = 0; slot < LensTable.size(); ++slot) {
    if (LensTable[slot].Model == model) {
      return slot;
    }
  }
  return std::nullopt;
}

// Looks a camera up by model for tests that read its fields. A function that returns a value
// cannot use the ASSERT macros, so an unknown model records a failure and goes on with an empty
// record, which avoids reading an empty optional.
const CameraSpec& camera(std::string_view model) {
  const std::optional<std::size_t> slot = findCameraSlot(model);
  EXPECT_TRUE(slot.has_value()) << model;
  return CameraTable[slot.value_or(EmptyCameraSlots.front())];
}

const LensSpec& lens(std::string_view model) {
  const std::optional<std::size_t> slot = findLensSlot(model);
  EXPECT_TRUE(slot.has_value()) << model;
  // The lens table has no unused slot to fall back on, so slot 0 stands in once the failure has
  // been recorded.
  return LensTable[slot.value_or(0)];
}

// Collects matching models in slot order, and the expected lists below rely on that order. Unused
// slots are passed to the test function too, so it must reject empty fields by itself. The
// parameter is a plain function pointer, so only lambdas without captures fit.
std::vector<std::string_view> cameraModelsWhere(bool (*matches)(const CameraSpec&)) {
  std::vector<std::string_view> models;
  for (const CameraSpec& spec : CameraTable) {
    if (matches(spec)) {
      models.push_back(spec.Model);
    }
  }
  return models;
}

// The tables are global and shared by every test in this program, so each suite loads them
// once; loading again must not change them.
class LoadedCatalogue : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the first test of each suite, including the parameterised
  // suites that inherit it. Without it a suite run on its own could find the tables not yet
  // loaded.
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

// Adds a parameter to the loading fixture. The shared setup is inherited, so a table of rows needs
// no loading code of its own.
template <typename Param>
class LoadedCatalogueWithParam : public LoadedCatalogue,
                                 public ::testing::WithParamInterface<Param> {};

// Takes the test's name from the row. GoogleTest accepts only letters, digits and underscores,
// which is why rows are called KtN160IllumBW and not by the model name with its hyphen.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(info.param.name);
}

// ---- Shape of the tables ----

TEST_F(LoadedCatalogue, UpperBoundsAre55And11) {
  // The bound is the last valid slot, not the number of slots: 56 cameras and 12 lenses. The
  // constants are checked beside the real sizes because loops that run up to them would otherwise
  // skip rows or read past the end.
  EXPECT_EQ(CameraTable.size() - 1, 55u);
  EXPECT_EQ(LensTable.size() - 1, 11u);
  EXPECT_EQ(CameraTableUpperBound, 55);
  EXPECT_EQ(LensTableUpperBound, 11);
}

TEST_F(LoadedCatalogue, CameraTypesCount22Box16Dome12Ptz) {
  struct Case {
    std::string_view type;
    std::size_t count;
  };
  constexpr std::array<Case, 3> cases{{{"BOX", 22}, {"DOME", 16}, {"PTZ", 12}}};
  std::size_t typed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // count_if returns a signed count; the cast lets it be compared with, and added to, the
    // unsigned ones.
    const auto count = static_cast<std::size_t>(
        std::count_if(CameraTable.begin(), CameraTable.end(),
                      [&](const CameraSpec& spec) { return spec.CameraType == c.type; }));
    EXPECT_EQ(count, c.count);
    typed += count;
  }
  // 22 + 16 + 12: every filled slot has one of the three types, no empty slot has any.
  EXPECT_EQ(typed, 50u);
}

// A slot is either wholly filled or wholly empty. Filled rows write "-" or "0" for a value they
// lack, so empty text can only mean an unused slot.
TEST_F(LoadedCatalogue, EmptySlotsHoldEmptyRecordsAndFilledSlotsHaveNoEmptyText) {
  for (std::size_t slot = 0; slot < CameraTable.size(); ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const CameraSpec& spec = CameraTable[slot];
    for (const CameraText& text : CameraTexts) {
      SCOPED_TRACE(text.name);
      // One comparison covers both directions: text in an unused slot fails just as a missing text
      // in a filled one does.
      EXPECT_EQ((spec.*text.field).empty(), isEmptySlot(slot)) << '"' << spec.*text.field << '"';
    }
    if (isEmptySlot(slot)) {
      EXPECT_EQ(spec.SensorType, 0);
      EXPECT_EQ(spec.PixelsA, 0);
      EXPECT_EQ(spec.PixelsB, 0);
    } else {
      EXPECT_GE(spec.SensorType, 2);
      EXPECT_LE(spec.SensorType, 5);
      EXPECT_GT(spec.PixelsA, 0);
      EXPECT_GT(spec.PixelsB, 0);
    }
  }
}

// Pins what a search with no model chosen gives: slot 3, the first unused one, with a record equal
// to a default one in every field.
TEST_F(LoadedCatalogue, SearchForEmptyModelStopsAtSlot3) {
  ASSERT_EQ(findCameraSlot(""), std::optional<std::size_t>{3});
  const CameraSpec& found = CameraTable[3];
  // The camera handler takes the F-numbers from their second character on; an empty record
  // must give it nothing to read.
  EXPECT_EQ(found.IllumF, "");
  EXPECT_EQ(found.ApertureWide, "");
  EXPECT_EQ(fieldsOf(found), fieldsOf(CameraSpec{}));
}

// Reads the slot directly instead of searching by model, so a row that has moved is noticed.
TEST_F(LoadedCatalogue, LensSlot4IsKtVz32With6SensorType3) {
  EXPECT_EQ(LensTable[4].Model, "KT-VZ32/6");
  EXPECT_EQ(LensTable[4].SensorType, 3);
}

TEST_F(LoadedCatalogue, LensTextsAreEmptyOnlyForMissingMinObjDistance) {
  for (std::size_t slot = 0; slot < LensTable.size(); ++slot) {
    SCOPED_TRACE("lens slot " + std::to_string(slot));
    for (const LensText& text : LensTexts) {
      SCOPED_TRACE(text.name);
      // Lens slots 0 to 2 leave the minimum object distance as empty text, whereas a camera
      // without one has "-". Code that reads both tables has to expect both forms.
      const bool expectEmpty = text.field == &LensSpec::MinObjDistance && slot <= 2;
      EXPECT_EQ((LensTable[slot].*text.field).empty(), expectEmpty);
    }
  }
}

TEST_F(LoadedCatalogue, LoadingAgainLeavesTablesUnchanged) {
  // Copies, taken before the second load. A reference would compare each table with itself and
  // could never fail.
  const auto cameras = CameraTable;
  const auto lenses = LensTable;
  LoadCameraTable();
  LoadLensTable();
  for (std::size_t slot = 0; slot < CameraTable.size(); ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(fieldsOf(CameraTable[slot]), fieldsOf(cameras[slot]));
  }
  for (std::size_t slot = 0; slot < LensTable.size(); ++slot) {
    SCOPED_TRACE("lens slot " + std::to_string(slot));
    EXPECT_EQ(fieldsOf(LensTable[slot]), fieldsOf(lenses[slot]));
  }
}

// Searches stop at the first match, so a second row with the same model could never be reached.
TEST_F(LoadedCatalogue, EveryModelOccursOnce) {
  std::set<std::string_view> cameraModels;
  for (const CameraSpec& spec : CameraTable) {
    // The six unused slots all share the empty name and would count as duplicates.
    if (!spec.Model.empty()) {
      // insert reports false in second when the name is already in the set.
      EXPECT_TRUE(cameraModels.insert(spec.Model).second) << spec.Model;
    }
  }
  EXPECT_EQ(cameraModels.size(), 50u);
  std::set<std::string_view> lensModels;
  for (const LensSpec& spec : LensTable) {
    EXPECT_TRUE(lensModels.insert(spec.Model).second) << spec.Model;
  }
  EXPECT_EQ(lensModels.size(), 12u);
}

// Models are matched character by character, so a stray blank at either end would make a row
// impossible to find while it still looks right on screen.
TEST_F(LoadedCatalogue, NoTextHasLeadingOrTrailingBlanks) {
  const auto trimmed = [](std::string_view text) {
    // The empty check comes first because front and back are undefined on an empty view.
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
  };
  for (const CameraSpec& spec : CameraTable) {
    for (const CameraText& text : CameraTexts) {
      EXPECT_TRUE(trimmed(spec.*text.field)) << text.name << " \"" << spec.*text.field << '"';
    }
  }
  for (const LensSpec& spec : LensTable) {
    for (const LensText& text : LensTexts) {
      EXPECT_TRUE(trimmed(spec.*text.field)) << text.name << " \"" << spec.*text.field << '"';
    }
  }
}

// ---- Whole records: a shifted field in one row shows here ----

TEST_F(LoadedCatalogue, CameraRecordsHoldEveryFieldInOrder) {
  struct Case {
    std::size_t slot;
    CameraSpec expected;
  };
  // Expected records are filled by position, in the order of the members. The rows include both
  // ends of the table and each kind of lens entry: a zoom range in slot 0, no lens in slot 1, and
  // a fixed focal length, with "-" as FMax, in slots 34 and 43.
  const std::array<Case, 5> cases{{
      {0,
       {"KT-Z410", "BOX", 4, "3.8", "83.4", 752, 582, "0.44", "1.0", "0.06", "F1.6", "32x", "F1.6",
        "F3.0", "1.6"}},
      {1,
       {"KT-B610", "BOX", 3, "0", "0", 752, 582, "0.44", "0.6", "0.08", "F1.4", "32x", "-", "-",
        "-"}},
      {34,
       {"KT-D110", "DOME", 4, "2.5", "-", 752, 582, "0.44", "1.2", "0.90", "F2.0", "-", "F2.0", "-",
        "1.2"}},
      {43,
       {"VM-D11", "DOME", 5, "2.0", "-", 656, 488, "0.32", "1.5", "-", "F2.0", "3x", "-", "-",
        "0.5"}},
      {55,
       {"KT-D432", "DOME", 3, "2.8", "10.0", 1280, 960, "1.26", "0.2", "0.13", "F1.3", "16x",
        "F1.3", "F3.1", "0.3"}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.Model);
    EXPECT_EQ(fieldsOf(CameraTable[c.slot]), fieldsOf(c.expected));
  }
}

TEST_F(LoadedCatalogue, LensRecordsHoldEveryFieldInOrder) {
  struct Case {
    std::size_t slot;
    LensSpec expected;
  };
  // Includes the first and last slots, the empty distance of a fixed lens, a type 2 lens, and an
  // aperture with two decimals.
  const std::array<Case, 4> cases{{
      {0, {"KT-FX90", 3, "9.0", "9.0", "F1.2", "-", ""}},
      {5, {"KT-VZ36/90", 3, "6.0", "90.0", "F1.6", "F2.6", "2.0"}},
      {8, {"KT-VZ28/51", 2, "8.5", "51.0", "F1.2", "F1.3", "1.0"}},
      {11, {"KT-VZ33/8", 3, "2.8", "8.0", "F0.95", "F1.7", "0.3"}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.Model);
    EXPECT_EQ(fieldsOf(LensTable[c.slot]), fieldsOf(c.expected));
  }
}

// ---- Texts keep every digit as written ----

struct CameraTextCase {
  std::string_view name;
  std::string_view model;
  // A pointer to the member to read, so one test body can serve rows that look at different
  // fields.
  std::string_view CameraSpec::*field;
  std::string_view expected;
};

using CameraTextStoredAsWritten = LoadedCatalogueWithParam<CameraTextCase>;

TEST_P(CameraTextStoredAsWritten, StoredAsWritten) {
  const CameraTextCase& c = GetParam();
  EXPECT_EQ(camera(c.model).*c.field, c.expected);
}

// The fields are text so that the written precision survives: "0.10" or "114.0" turned into a
// number and back could lose its last zero. The VM-P80 and VM-P81 rows hold F1.6 in one field and
// F1.8 in the other, so neither may be copied over its neighbour.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CameraTextStoredAsWritten,
    ::testing::Values(
        CameraTextCase{"KtN160IllumBW", "KT-N160", &CameraSpec::IllumBW, "0.10"},
        CameraTextCase{"KtB190IllumBW", "KT-B190", &CameraSpec::IllumBW, "0.008"},
        CameraTextCase{"KtP120AIllumBW", "KT-P120A", &CameraSpec::IllumBW, "0.50"},
        CameraTextCase{"VmD15FMin", "VM-D15", &CameraSpec::FMin, "3.54"},
        CameraTextCase{"KtP870FMax", "KT-P870", &CameraSpec::FMax, "114.0"},
        CameraTextCase{"KtD410IllumBW", "KT-D410", &CameraSpec::IllumBW, "0.90"},
        CameraTextCase{"KtB715FMax", "KT-B715", &CameraSpec::FMax, "40.0"},
        CameraTextCase{"KtM100PixelsAB", "KT-M100", &CameraSpec::PixelsAB, "0.45"},
        CameraTextCase{"KtM100IllumColor", "KT-M100", &CameraSpec::IllumColor, "0"},
        CameraTextCase{"VmP80PixelsAB", "VM-P80", &CameraSpec::PixelsAB, "0.38"},
        CameraTextCase{"VmP81PixelsAB", "VM-P81", &CameraSpec::PixelsAB, "0.38"},
        CameraTextCase{"KtN110PixelsAB", "KT-N110", &CameraSpec::PixelsAB, "0.33"},
        CameraTextCase{"KtD270PixelsAB", "KT-D270", &CameraSpec::PixelsAB, "0.33"},
        CameraTextCase{"VmP80IllumF", "VM-P80", &CameraSpec::IllumF, "F1.6"},
        CameraTextCase{"VmP80ApertureWide", "VM-P80", &CameraSpec::ApertureWide, "F1.8"},
        CameraTextCase{"VmP81IllumF", "VM-P81", &CameraSpec::IllumF, "F1.6"},
        CameraTextCase{"VmP81ApertureWide", "VM-P81", &CameraSpec::ApertureWide, "F1.8"}),
    rowName<CameraTextCase>);

// Cut to one decimal this would read F0.9, a different aperture.
TEST_F(LoadedCatalogue, LensApertureKeepsBothDigits) {
  EXPECT_EQ(lens("KT-VZ33/8").ApertureWide, "F0.95");
}

// ---- Pixel counts that differ from their neighbours ----

struct PixelCase {
  std::string_view name;
  std::string_view model;
  std::int16_t across;
  std::int16_t down;
};

using CameraPixels = LoadedCatalogueWithParam<PixelCase>;

TEST_P(CameraPixels, StoredAsWritten) {
  const PixelCase& c = GetParam();
  const CameraSpec& spec = camera(c.model);
  EXPECT_EQ(spec.PixelsA, c.across);
  EXPECT_EQ(spec.PixelsB, c.down);
}

// These counts sit close to more common ones, such as 753 beside 752 or 966 and 976 beside 960,
// and are easily evened out by mistake when the table is edited.
INSTANTIATE_TEST_SUITE_P(Catalogue, CameraPixels,
                         ::testing::Values(PixelCase{"KtN160Is753Across", "KT-N160", 753, 582},
                                           PixelCase{"KtN110Is659By494", "KT-N110", 659, 494},
                                           PixelCase{"VmP80Is659By494", "VM-P80", 659, 494},
                                           PixelCase{"VmP81Is659By494", "VM-P81", 659, 494},
                                           PixelCase{"KtN900FullIs966Down", "KT-N900 full scan",
                                                     1296, 966},
                                           PixelCase{"KtN410Is976Down", "KT-N410", 1296, 976},
                                           PixelCase{"VmD15Is1280By1024", "VM-D15", 1280, 1024}),
                         rowName<PixelCase>);

TEST_F(LoadedCatalogue, Cameras1280By960HavePixelsAB126) {
  const std::vector<std::string_view> models = cameraModelsWhere(
      [](const CameraSpec& spec) { return spec.PixelsA == 1280 && spec.PixelsB == 960; });
  // The vectors are compared in order, so the names must be listed by slot; KT-D432 is last
  // because it sits in slot 55.
  EXPECT_EQ(models, (std::vector<std::string_view>{"KT-S405", "KT-D436", "KT-D435", "KT-S406",
                                                   "KT-S402", "KT-D432"}));
  for (std::string_view model : models) {
    EXPECT_EQ(camera(model).PixelsAB, "1.26") << model;
  }
}

// ---- F-numbers ----

TEST_F(LoadedCatalogue, IllumFMatchesApertureWideExceptVmP80AndVmP81) {
  // Cameras with "-" have no aperture to compare. Unused slots drop out on the second condition,
  // as both of their fields are empty and so equal.
  const std::vector<std::string_view> differing = cameraModelsWhere([](const CameraSpec& spec) {
    return spec.ApertureWide != "-" && spec.ApertureWide != spec.IllumF;
  });
  EXPECT_EQ(differing, (std::vector<std::string_view>{"VM-P80", "VM-P81"}));
}

TEST_F(LoadedCatalogue, FNumbersAreFFollowedByANumber) {
  const auto isFNumber = [](std::string_view text) {
    // The length is tested first so that the second character is read only if there is one. It
    // must be a digit because readers take the number from that position on: "F1.6" gives "1.6".
    return text.size() >= 2 && text.front() == 'F' && text[1] >= '0' && text[1] <= '9';
  };
  for (const CameraSpec& spec : CameraTable) {
    if (spec.Model.empty()) {
      continue;
    }
    SCOPED_TRACE(spec.Model);
    EXPECT_TRUE(isFNumber(spec.IllumF)) << spec.IllumF;
    // A camera may have "-" here, but the lenses below may not.
    EXPECT_TRUE(spec.ApertureWide == "-" || isFNumber(spec.ApertureWide)) << spec.ApertureWide;
  }
  for (const LensSpec& spec : LensTable) {
    SCOPED_TRACE(spec.Model);
    EXPECT_TRUE(isFNumber(spec.ApertureWide)) << spec.ApertureWide;
  }
}

// ---- Sensor types and the lenses a camera is offered ----

TEST_F(LoadedCatalogue, OnlyVmD11HasSensorType5) {
  EXPECT_EQ(cameraModelsWhere([](const CameraSpec& spec) { return spec.SensorType == 5; }),
            std::vector<std::string_view>{"VM-D11"});
}

// Counts lenses by the sensor type they are made for. The counts 3 and 9 add up to all 12, so no
// lens has any other type.
TEST_F(LoadedCatalogue, LensesServeSensorTypes3And2Only) {
  struct Case {
    std::int16_t sensorType;
    std::size_t lensCount;
  };
  // Nine lenses of type 3, three of type 2; a type-4 camera such as "KT-N900 partial scan" is
  // offered none.
  constexpr std::array<Case, 4> cases{{{2, 3}, {3, 9}, {4, 0}, {5, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("sensor type " + std::to_string(c.sensorType));
    const auto count = static_cast<std::size_t>(
        std::count_if(LensTable.begin(), LensTable.end(),
                      [&](const LensSpec& spec) { return spec.SensorType == c.sensorType; }));
    EXPECT_EQ(count, c.lensCount);
  }
  const CameraSpec& partial = camera("KT-N900 partial scan");
  EXPECT_EQ(partial.SensorType, 4);
  // "0" means no built-in lens, so this camera has neither a lens of its own nor one of its sensor
  // type in the table.
  EXPECT_EQ(partial.FMin, "0");
}

// Ties three signs of a fixed lens to each other: the model name, equal ends of the focal range,
// and no aperture at the far end. If one row changes in only one of these, the test fails.
TEST_F(LoadedCatalogue, ExactlyLensSlots0To2AreFixedFocal) {
  for (std::size_t slot = 0; slot < LensTable.size(); ++slot) {
    SCOPED_TRACE(LensTable[slot].Model);
    const bool fixedFocal = LensTable[slot].Model.find("KT-FX") != std::string_view::npos;
    EXPECT_EQ(fixedFocal, slot <= 2);
    // Compares the texts, not numbers, so "9.0" and "9" would count as different.
    EXPECT_EQ(LensTable[slot].FMin == LensTable[slot].FMax, fixedFocal);
    EXPECT_EQ(LensTable[slot].ApertureTele == "-", fixedFocal);
  }
}

// ---- Built-in lenses ----

TEST_F(LoadedCatalogue, FiveCamerasWithFixedFocalBuiltInLens) {
  // A FMax of "-" marks a built-in lens that cannot zoom. It differs from "0", which means no lens
  // at all, and from the empty text of an unused slot.
  const std::vector<std::string_view> models =
      cameraModelsWhere([](const CameraSpec& spec) { return spec.FMax == "-"; });
  EXPECT_EQ(models,
            (std::vector<std::string_view>{"KT-D110", "VM-D11", "VM-D15", "VM-P15", "VM-P35"}));
  for (std::string_view model : models) {
    SCOPED_TRACE(model);
    EXPECT_NE(camera(model).FMin, "0");
    EXPECT_EQ(camera(model).ApertureTele, "-");
  }
}

TEST_F(LoadedCatalogue, CamerasWithoutBuiltInLensAreBoxWithNoLensValues) {
  std::size_t count = 0;
  for (const CameraSpec& spec : CameraTable) {
    // Skips cameras with a lens and also the unused slots, whose FMin is empty and not "0".
    if (spec.FMin != "0") {
      continue;
    }
    ++count;
    SCOPED_TRACE(spec.Model);
    EXPECT_EQ(spec.FMax, "0");
    EXPECT_EQ(spec.ApertureWide, "-");
    EXPECT_EQ(spec.ApertureTele, "-");
    EXPECT_EQ(spec.MinObjDistance, "-");
    EXPECT_EQ(spec.CameraType, "BOX");
  }
  // Without this count the test would pass if no row had "0" at all. Since 22 cameras are of type
  // BOX, three of them do have a built-in lens.
  EXPECT_EQ(count, 19u);
}

}  // namespace
}  // namespace tarvisk
