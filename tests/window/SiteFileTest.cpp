/*
 * Exercises readSite and writeSite against each other and against fixed text. Inputs come from
 * sites built in memory and then written, from a small version 1 document put together by
 * fileWith, or from files on disk. A reading carries a site, a problem and notes: a refused file
 * gives a problem and no site, while a file that could be read with changes gives a site and notes
 * on what was changed. The parameterised suites cover round trips, camera models and refused
 * files; the plain tests cover the exact layout, the defaults, the versions and unknown keys.
 */
#include "site/SiteFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Catalogue.h"
#include "SiteFileInvariant.h"

namespace tarvisk {
namespace {

// The parameterised suites derive from this fixture too, because readSite looks camera and lens
// models up in the catalogue. Without the tables, the models in these files would count as unknown
// and turn into own cameras.
class SiteFileTest : public testing::Test {
 protected:
  // GoogleTest runs this once for each suite, and the derived suites inherit it, so one run of the
  // program loads the tables several times. Loading must therefore stay repeatable.
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

// An empty model and lens make this a camera described by its sizes alone. It is also the form
// that readSite falls back to when the catalogue lacks a model.
PlanCamera ownCamera(double width, double height, int pixels) {
  return {{}, {}, width, height, pixels};
}

// KT-B610 is a 1/3-type camera of 752 px without a lens of its own.
const PlanCamera TypicalCamera{"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};

// Sites with more than one placement must pass distinct numbers, since readSite refuses two
// placements that share one. The default of 1 matches the number that a version 1 file's first
// placement gets.
Placement placement(std::string name, PlanCamera camera, int number = 1) {
  Placement p;
  p.name = std::move(name);
  p.number = number;
  p.plan.camera = std::move(camera);
  return p;
}

// ---------------------------------------------------------------------------------------------
// What is written reads back as the same site, and writing it again gives the same bytes.

struct RoundTripCase {
  // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  std::string name;
  Site site;
};

class SiteRoundTripTest : public SiteFileTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(SiteRoundTripTest, ReadsBackTheSameSiteAndWritesTheSameBytes) {
  const Site& site = GetParam().site;
  const std::string written = writeSite(site);
  const SiteReading reading = readSite(written);
  ASSERT_TRUE(reading.site) << reading.problem;
  // A note would mean that the reader had changed or questioned something the writer itself
  // produced.
  EXPECT_TRUE(reading.notes.empty());
  EXPECT_EQ(*reading.site, site);
  // Equal sites could still be written differently, for instance with keys in another order, so
  // the second writing is compared byte for byte as well.
  EXPECT_EQ(writeSite(*reading.site), written);
}

// Leaves everything else at its default, including the single floor that a new Site holds;
// onTheDrawing relies on that floor when it fills in floors.at(0).
Site siteOf(std::vector<Placement> placements) {
  Site site;
  site.name = "Harbour office";
  site.placements = std::move(placements);
  return site;
}

// The values are chosen to differ from the defaults, such as 90 days of retention against 30 and
// 12 hours a day against 24. A key that the writer drops or the reader skips would fall back to
// its default and break the comparison. A new field of the site belongs here with a value that is
// not its default, or its loss goes unnoticed.
Site everyValueChanged() {
  Placement gate = placement("Gate", TypicalCamera);
  gate.plan.focalLength = 7.5;
  gate.plan.cameraHeight = 5.25;
  // Zero is the lowest target height the reader accepts, while a camera height of zero is refused.
  // It also shows that zero is kept as a value and not taken for a missing one.
  gate.plan.targetHeight = 0;
  gate.plan.targetDistance = 12.3;
  gate.plan.tilt = 22.5;
  gate.plan.task = {"Scrutinise", 2.5, 1.75, 50, true, 250, 30, 2, 1.5};
  gate.bitrate = 2.048;
  gate.hoursADay = 12;
  gate.recording = {BitrateSource::Estimated, Codec::H265, Scene::Complex, true};
  // Notes and addresses may hold line breaks, unlike names, where any control character makes the
  // reader refuse the file.
  gate.notes = "On the gate post,\nfacing the road";
  Site site = siteOf({gate});
  site.retentionDays = 90;
  site.details = {"Harbour Logistics", "12 Quay Road\nPortsmouth", "Ann Berg", "Berg Design", "B",
                  "2027-01-04",        "Power from the office"};
  site.recorder = Recorder{6, 8, RaidLevel::Raid6, 75, 32, 320};
  return site;
}

Site olderEdition() {
  Placement door = placement("Door", ownCamera(6.4, 4.8, 2592));
  // "Identify" is a level of the 2015 edition and is refused under the 2025 one. The case
  // therefore passes only if the edition is written, and the level is judged against the edition
  // in the file.
  door.plan.task.levelToMeet = "Identify";
  Site site = siteOf({door});
  site.edition = DensityStandard::En2015;
  return site;
}

// Two floors, one on a scaled PDF page with north, one a grid; placements on both and off.
Site onTheDrawing() {
  // The numbers 7, 2 and 3 do not follow the order of the list, so a reader that counted
  // placements instead of reading their numbers would fail.
  Placement door = placement("Door", TypicalCamera, 7);
  // The floor is an index from 0 here but is written counting from 1, so index 1 appears in the
  // file as "floor": 2. The other values sit close to their limits: y is half a metre short of 100
  // km and the heading half a degree short of a whole turn. A negative x is allowed.
  door.position = DrawingPosition{1, -12.25, 99'999.5, 359.5, {}};
  Placement yard = placement("Yard", TypicalCamera, 2);
  // All zeros is a real position, at the corner of the first floor, and must not be confused with
  // having none, as the spare placement does.
  yard.position = DrawingPosition{0, 0, 0, 0, {}};
  Placement spare = placement("Spare", TypicalCamera, 3);
  Site site = siteOf({door, yard, spare});
  site.floors.at(0).planFile = "plans/ground floor.pdf";
  site.floors.at(0).planPage = 3;
  // The points are 800 plan units apart along x and stand for 16 m, which makes 16 / 800 = 0.02 m
  // a unit. The case ScaleOfOnePoint later moves the second point onto the first by changing 810.5
  // to 10.5.
  site.floors.at(0).scale = PlanScale{{10.5, 20}, {810.5, 20}, 16, {}};
  site.floors.at(0).north = 12.5;
  // The door's position refers to this second floor, so the site would not read back without it.
  // It shares its name with a placement, which is allowed: names must differ among floors and
  // among placements, but not between the two.
  site.floors.push_back(floorNamed("Yard"));
  return site;
}

// A row with a catalogue model must state the catalogue's own sizes, such as 4.8 × 3.6 mm and 752
// px for KT-B610. The reader takes the sizes from the catalogue, so a row with other figures would
// not compare equal after reading. KT-B715 has a built-in lens and so names none; a lens given
// there would be dropped with a note.
INSTANTIATE_TEST_SUITE_P(
    Sites, SiteRoundTripTest,
    testing::Values(
        RoundTripCase{"NoPlacements", siteOf({})},
        RoundTripCase{"OwnCamera", siteOf({placement("Car park", ownCamera(5.6, 3.1, 2560))})},
        RoundTripCase{"CatalogueCameraAndLens", siteOf({placement("Gate", TypicalCamera)})},
        RoundTripCase{"BuiltInLens", siteOf({placement("Lobby", {"KT-B715", "", 4.8, 3.6, 752})})},
        RoundTripCase{"EveryValueChanged", everyValueChanged()},
        RoundTripCase{"OlderEdition", olderEdition()},
        RoundTripCase{"NamesBeyondAscii",
                      siteOf({placement("Eingang Süd „Tor 2“", ownCamera(4.8, 3.6, 1920)),
                              placement("入口", ownCamera(4.8, 3.6, 1920), 2)})},
        RoundTripCase{"OnTheDrawing", onTheDrawing()}),
    [](const testing::TestParamInfo<RoundTripCase>& row) { return row.param.name; });

// The document a person may read and mend: units in the keys, models with their sizes.
TEST_F(SiteFileTest, WritesUnitsInTheKeysAndModelsWithTheirSizes) {
  Placement gate = placement("Gate", TypicalCamera);
  gate.number = 1;
  gate.plan.task.levelToMeet = "Identify";
  Site site = siteOf({gate});
  site.edition = DensityStandard::En2015;
  // The whole text is compared, so the order of the keys, the indent of two spaces, the form 4.0
  // for a whole number held as a double and the line break after the last brace all count. Values
  // that are not set appear as null instead of being left out. A deliberate change to this layout
  // also changes what the sample site must contain, because another test expects that file to be
  // written back unchanged.
  EXPECT_EQ(writeSite(site), R"({
  "format": "tarvisk-site",
  "version": 2,
  "name": "Harbour office",
  "density_edition": "EN 62676-4:2015",
  "retention_days": 30,
  "client": "",
  "address": "",
  "designer": "",
  "designer_company": "",
  "revision": "",
  "date_issued": "",
  "notes": "",
  "recorder": null,
  "floors": [
    {
      "name": "Floor 1",
      "plan_file": null,
      "plan_page": 1,
      "scale": null,
      "north_deg": null
    }
  ],
  "placements": [
    {
      "name": "Gate",
      "number": 1,
      "camera": {
        "model": "KT-B610",
        "lens": "KT-VZ31/8S",
        "sensor_width_mm": 4.8,
        "sensor_height_mm": 3.6,
        "pixels_across": 752
      },
      "focal_length_mm": 4.0,
      "camera_height_m": 4.0,
      "target_height_m": 1.6,
      "target_distance_m": 6.0,
      "tilt_deg": null,
      "level_to_meet": "Identify",
      "view_start_m": null,
      "speed_m_s": 1.5,
      "person_height_m": 1.8,
      "shutter_1_per_s": 30.0,
      "frame_rate_fps": 25.0,
      "blur_accepted_px": 1.0,
      "sideways_offset_m": 0.0,
      "bitrate_mbit_s": 4.0,
      "hours_a_day": 24.0,
      "bitrate_source": "typed",
      "codec": "H.264",
      "scene": "typical",
      "smart_codec": false,
      "notes": "",
      "drawing": null
    }
  ]
}
)");
}

// A placement as a file of the first version holds it, with `extra` keys after the camera.
std::string fileWith(const std::string& placementKeys, const std::string& siteKeys = "") {
  // Placement keys must start with a comma and site keys end with one, as both are pasted between
  // existing keys. The line breaks and indents are part of the text, and some expected messages
  // count on them: the last line has 13 spaces and 22 characters up to the 6, so the closing "}]}"
  // fills columns 36 to 38. Cutting two characters off thus breaks the JSON at column 37, and an
  // added NUL stands at column 39.
  return R"({"format": "tarvisk-site", "version": 1, "name": "S",
             "density_edition": "IEC 62676-4:2025", )" +
         siteKeys + R"("placements": [{"name": "Gate",
             "camera": {"sensor_width_mm": 4.8, "sensor_height_mm": 3.6, "pixels_across": 1920},
             "focal_length_mm": 4, "camera_height_m": 4, "target_height_m": 1.6,
             "target_distance_m": 6)" +
         placementKeys + "}]}";
}

TEST_F(SiteFileTest, ReadsKeysAFileLacksAsTheirDefaults) {
  // Only keys that a file may lack are left out here. A missing name or camera height is an error
  // instead, as the refused files below show.
  const SiteReading reading = readSite(fileWith(""));
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_EQ(reading.site->retentionDays, 30);
  EXPECT_EQ(reading.site->details, SiteDetails{});
  EXPECT_EQ(reading.site->recorder, std::nullopt);
  const Placement& gate = reading.site->placements.at(0);
  EXPECT_EQ(gate.recording, Recording{});
  EXPECT_EQ(gate.notes, "");
  // The plain numbers pin the defaults that older files depend on, whereas the comparisons with
  // Recording{} and TaskPlan{} would follow a change made to those types.
  EXPECT_EQ(gate.bitrate, 4.0);
  EXPECT_EQ(gate.hoursADay, 24.0);
  EXPECT_EQ(gate.plan.tilt, std::nullopt);
  EXPECT_EQ(gate.plan.task, TaskPlan{});
}

std::string fileBytes(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are stored. In text mode Windows would shorten them,
  // and the comparison of bytes would no longer be one. A file that cannot be opened gives an
  // empty string, which readSite then reports as not being JSON.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The repository's sample is a file as this program writes it, of models the catalogue holds.
TEST_F(SiteFileTest, TheSampleReadsWithoutNotesAndWritesBackItsOwnBytes) {
  const std::string sample = fileBytes(TARVISK_SAMPLE_SITE);
  const SiteReading reading = readSite(sample);
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_TRUE(reading.notes.empty());
  EXPECT_EQ(reading.site->placements.size(), 4u);
  // After a change to the file format the sample has to be saved again, or this comparison fails
  // even though the site still reads correctly.
  EXPECT_EQ(writeSite(*reading.site), sample);
}

// The fuzz target's seeds, good and damaged, keep its promise here too.
TEST_F(SiteFileTest, EverySeedGivesAMessageOrASiteThatWritesTheSameBytesTwice) {
  int seeds = 0;
  for (const auto& seed : std::filesystem::directory_iterator(TARVISK_SITE_CORPUS)) {
    SCOPED_TRACE(seed.path().filename().string());
    // siteFileFault gives nothing when its rule holds and a description when it does not, so
    // comparing with nullopt prints the fault on failure.
    EXPECT_EQ(siteFileFault(fileBytes(seed.path())), std::nullopt);
    ++seeds;
  }
  // An empty folder would run the loop zero times and let the test pass without checking anything.
  EXPECT_GT(seeds, 0);
}

// ---------------------------------------------------------------------------------------------
// A model the catalogue does not hold: the file still opens, and says so.

struct ModelCase {
  std::string name;
  std::string camera;  // the camera object's model keys
  // The camera expected after reading, which can differ from the one the file describes.
  PlanCamera read;
  // The one note expected, word for word; empty means that the reading must give no notes.
  std::string note;
};

class SiteModelTest : public SiteFileTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(SiteModelTest, ReadsTheCameraAndTellsWhatItChanged) {
  const ModelCase& c = GetParam();
  std::string file = fileWith("");
  // Replacing zero characters inserts the model keys in front of the sensor width, so each row's
  // text must end with a comma. If fileWith stopped writing that key in this form, find would
  // return npos and replace would throw.
  file.replace(file.find("\"sensor_width_mm\": 4.8"), 0, c.camera);
  const SiteReading reading = readSite(file);
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_EQ(reading.site->placements.at(0).plan.camera, c.read);
  if (c.note.empty()) {
    EXPECT_TRUE(reading.notes.empty());
  } else {
    EXPECT_EQ(reading.notes, std::vector<std::string>{c.note});
  }
}

// The file says 1920 px while the catalogue says 752, so the pixel count shows which source was
// used. A known model takes 752; an unknown camera or lens keeps the file's 1920 as an own camera.
// An unknown lens costs the placement its known camera model too, because the pair is planned
// together. A lens named beside a built-in one is dropped, but the camera keeps its model.
INSTANTIATE_TEST_SUITE_P(
    Models, SiteModelTest,
    testing::Values(
        // The catalogue's sizes win over the file's for a model it holds.
        ModelCase{"KnownCameraTakesTheCataloguesSizes",
                  R"("model": "KT-B610", "lens": "KT-VZ31/8S", )", TypicalCamera, ""},
        ModelCase{"UnknownCameraBecomesOwn", R"("model": "XY-1", "lens": "KT-VZ31/8S", )",
                  ownCamera(4.8, 3.6, 1920),
                  "Placement \"Gate\": the camera XY-1 is not in the catalogue, so it is planned "
                  "as an own camera of 4.8 × 3.6 mm, 1920 px."},
        ModelCase{"UnknownLensBecomesOwn", R"("model": "KT-B610", "lens": "XY-L", )",
                  ownCamera(4.8, 3.6, 1920),
                  "Placement \"Gate\": the lens XY-L is not in the catalogue, so it is planned as "
                  "an own camera of 4.8 × 3.6 mm, 1920 px."},
        ModelCase{"BuiltInLensDropsTheLens",
                  R"("model": "KT-B715", "lens": "KT-VZ31/8S", )",
                  {"KT-B715", "", 4.8, 3.6, 752},
                  "Placement \"Gate\": KT-B715 has a built-in lens, so the lens KT-VZ31/8S is left "
                  "out."}),
    [](const testing::TestParamInfo<ModelCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------------------------
// Bad files: one clear message, and no site.

struct BadFileCase {
  std::string name;
  std::string bytes;
  // The complete message, compared word for word, so a change of wording in the reader has to be
  // made here as well.
  std::string problem;
};

class BadSiteFileTest : public SiteFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSiteFileTest, GivesItsMessageAndNoSite) {
  const SiteReading reading = readSite(GetParam().bytes);
  EXPECT_FALSE(reading.site);
  EXPECT_EQ(reading.problem, GetParam().problem);
  // A refused file reports its problem alone: notes about a site that nobody gets would only
  // mislead.
  EXPECT_TRUE(reading.notes.empty());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced, so the search text has to single out the right key. If it is
  // not found, replace throws for the position npos. That way a case whose text no longer fits the
  // document stops the run instead of quietly testing an undamaged file.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The valid document that cases damage in one place, so that the message can be traced to that
// damage.
const std::string Good = fileWith("");

// A message calls a placement by its position, "Placement 1", as long as its name is missing or
// unusable, and by its name afterwards. The oversized file is nothing but spaces, so its message
// also shows that the size is checked before the JSON. DuplicateNames copies the placement out of
// the document: it starts at {"name": "Gate" and leaves off the last two characters, "]}", so the
// copy ends with the placement's own brace and can go in front of the original with a comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSiteFileTest,
    testing::Values(
        BadFileCase{"Empty", "", "The file is not JSON: it breaks at line 1, column 1."},
        BadFileCase{"NotJson", "{\n  \"format\": tarvisk\n}",
                    "The file is not JSON: it breaks at line 2, column 14."},
        BadFileCase{"CutShort", Good.substr(0, Good.size() - 2),
                    "The file is not JSON: it breaks at line 5, column 37."},
        BadFileCase{"NumberBeyondADouble", replaced(Good, "\"version\": 1", "\"version\": 1e999"),
                    "The file holds a number too large for any value of a site."},
        BadFileCase{"NotUtf8", replaced(Good, "\"S\"", "\"S\xE9\""),
                    "The file is not UTF-8 text, so it is not a Tarvisk site."},
        BadFileCase{"OverTenMegabytes", std::string(SiteFileLimit + 1, ' '),
                    "The file is over 10 MB, far larger than any site; it is not read."},
        BadFileCase{"NotAnObject", "[1, 2]", "The file is not a Tarvisk site."},
        BadFileCase{"OtherFormat", replaced(Good, "tarvisk-site", "other"),
                    "The file is not a Tarvisk site."},
        BadFileCase{"NewerVersion", replaced(Good, "\"version\": 1", "\"version\": 3"),
                    "The site was saved by a newer Tarvisk (file version 3); this one reads up to "
                    "version 2."},
        BadFileCase{"MissingKey", replaced(Good, "\"camera_height_m\": 4, ", ""),
                    "Placement \"Gate\": the key \"camera_height_m\" is missing."},
        BadFileCase{"MissingSiteKey", replaced(Good, "\"name\": \"S\",", ""),
                    "Site: the key \"name\" is missing."},
        BadFileCase{"WrongType",
                    replaced(Good, "\"camera_height_m\": 4", "\"camera_height_m\": \"4\""),
                    "Placement \"Gate\": the key \"camera_height_m\" must be a number."},
        BadFileCase{"PixelsNotWhole", replaced(Good, "1920", "1920.5"),
                    "Placement \"Gate\": the key \"pixels_across\" must be a whole number."},
        BadFileCase{"PlacementNotAnObject", replaced(Good, "[{\"name\"", "[3, {\"name\""),
                    "Placement 1: it must be an object."},
        BadFileCase{"NameMissingFromTheSecond",
                    replaced(Good, "[{\"name\"", "[{\"camera\": 1}, {\"name\""),
                    "Placement 1: the key \"name\" is missing."},
        BadFileCase{"AboveThePlannersBound",
                    replaced(Good, "\"focal_length_mm\": 4", "\"focal_length_mm\": 2000"),
                    "Placement \"Gate\": focal_length_mm is 2000; the focal length must be 0.5 "
                    "to 1500 mm."},
        BadFileCase{
            "ZeroWhereThePlannerRefusesIt",
            replaced(Good, "\"camera_height_m\": 4", "\"camera_height_m\": 0"),
            "Placement \"Gate\": camera_height_m is 0; the camera height must be above 0 m."},
        BadFileCase{"Negative",
                    replaced(Good, "\"target_height_m\": 1.6", "\"target_height_m\": -1"),
                    "Placement \"Gate\": target_height_m is -1; the target height must be 0 to "
                    "100 m."},
        BadFileCase{"TiltAboveNinety", fileWith(", \"tilt_deg\": 91"),
                    "Placement \"Gate\": tilt_deg is 91; the tilt must be 0 to 90°."},
        BadFileCase{"LevelOfAnotherEdition", fileWith(", \"level_to_meet\": \"Identify\""),
                    "Placement \"Gate\": the level to meet \"Identify\" is not a level of IEC "
                    "62676-4:2025."},
        BadFileCase{"SpeedInBothUnits", fileWith(", \"speed_m_s\": 1, \"speed_km_h\": 3.6"),
                    "Placement \"Gate\": the speed is given both in m/s and in km/h."},
        BadFileCase{"SpeedAboveAHundredMetresASecond", fileWith(", \"speed_m_s\": 120"),
                    "Placement \"Gate\": speed_m_s is 120; the speed must be 0 to 100 m/s (360 "
                    "km/h)."},
        BadFileCase{"PersonTooTall", fileWith(", \"person_height_m\": 3.5"),
                    "Placement \"Gate\": person_height_m is 3.5; the person's height must be at "
                    "most 3 m."},
        BadFileCase{"HoursOverADay", fileWith(", \"hours_a_day\": 25"),
                    "Placement \"Gate\": hours_a_day is 25; a camera records above 0 and up to 24 "
                    "hours a day."},
        BadFileCase{"NoBitrate", fileWith(", \"bitrate_mbit_s\": 0"),
                    "Placement \"Gate\": bitrate_mbit_s is 0; the bitrate is above 0 and up to "
                    "1000 Mbit/s."},
        BadFileCase{"UnknownCodec", fileWith(", \"codec\": \"H.266\""),
                    "Placement \"Gate\": the key \"codec\" is \"H.266\"; it is one of H.264, "
                    "H.265, MJPEG."},
        BadFileCase{"UnknownBitrateSource", fileWith(", \"bitrate_source\": \"guessed\""),
                    "Placement \"Gate\": the key \"bitrate_source\" is \"guessed\"; it is one of "
                    "typed, measured, estimated."},
        BadFileCase{"SmartCodecNotTrueOrFalse", fileWith(", \"smart_codec\": 1"),
                    "Placement \"Gate\": the key \"smart_codec\" must be true or false."},
        BadFileCase{"DateNotADate", fileWith("", "\"date_issued\": \"4 Jan 2027\", "),
                    "Site: the date issued \"4 Jan 2027\" is no date: write it as 2027-01-04."},
        BadFileCase{"DateOfNoDay", fileWith("", "\"date_issued\": \"2027-02-29\", "),
                    "Site: the date issued \"2027-02-29\" is no date: write it as 2027-01-04."},
        BadFileCase{"RecorderWithNoDisks", fileWith("", "\"recorder\": {\"disks\": 0}, "),
                    "Recorder: disks is 0; the number of disks goes from 1 up to 64."},
        BadFileCase{"RecorderDiskSizeNegative",
                    fileWith("", "\"recorder\": {\"disk_size_tb\": -2}, "),
                    "Recorder: disk_size_tb is -2; a disk's size goes from above 0 up to 100 TB."},
        BadFileCase{"RecorderFillAboveAll",
                    fileWith("", "\"recorder\": {\"fill_limit_percent\": 101}, "),
                    "Recorder: fill_limit_percent is 101; the fill limit goes from above 0 up to "
                    "100 %."},
        BadFileCase{"RecorderChannelsNotWhole", fileWith("", "\"recorder\": {\"channels\": 4.5}, "),
                    "Recorder: the key \"channels\" must be a whole number."},
        BadFileCase{"RecorderRaidFiveOfTwo",
                    fileWith("", "\"recorder\": {\"disks\": 2, \"raid\": \"RAID 5\"}, "),
                    "Recorder: RAID 5 takes at least 3 disks."},
        BadFileCase{"RecorderUnknownRaid", fileWith("", "\"recorder\": {\"raid\": \"RAID 7\"}, "),
                    "Recorder: the key \"raid\" is \"RAID 7\"; it is one of none, RAID 1, RAID 5, "
                    "RAID 6, RAID 10."},
        BadFileCase{"RetentionOfNoDays", fileWith("", "\"retention_days\": 0, "),
                    "Site: retention_days is 0; the retention goes from 1 to 3650 days."},
        BadFileCase{"UnknownEdition", replaced(Good, "IEC 62676-4:2025", "IEC 62676-4:2031"),
                    "Site: the density edition \"IEC 62676-4:2031\" is not one Tarvisk knows."},
        BadFileCase{"DuplicateNames",
                    replaced(Good, "\"placements\": [",
                             "\"placements\": [" +
                                 Good.substr(Good.find("{\"name\": \"Gate\""),
                                             Good.size() - 2 - Good.find("{\"name\": \"Gate\"")) +
                                 ", "),
                    "Two placements are named \"Gate\"."},
        BadFileCase{"EmptyName", replaced(Good, "\"name\": \"Gate\"", "\"name\": \"\""),
                    "Placement 1: the name is empty."},
        // A key given twice would be read as its last value: which was meant cannot be told.
        BadFileCase{"KeyTwiceInAPlacement", fileWith(", \"camera_height_m\": 5"),
                    "The key \"camera_height_m\" is given twice in one object of the file; which "
                    "one is meant is unclear."},
        BadFileCase{"KeyTwiceInTheSite", fileWith("", "\"name\": \"T\", "),
                    "The key \"name\" is given twice in one object of the file; which one is "
                    "meant is unclear."},
        BadFileCase{"TrailingNul", Good + std::string(1, '\0'),
                    "The file is not JSON: it holds a NUL byte at line 5, column 39."},
        // Names reach the window's title, the table and the report.
        BadFileCase{"NulInAPlacementsName",
                    replaced(Good, "\"name\": \"Gate\"", "\"name\": \"Ga\\u0000te\""),
                    "Placement 1: the key \"name\" holds a control character (U+0000): "
                    "\"Ga\\u0000te\"."},
        BadFileCase{"LineBreakInAPlacementsName",
                    replaced(Good, "\"name\": \"Gate\"", "\"name\": \"Gate\\r\\nNorth\""),
                    "Placement 1: the key \"name\" holds a control character (U+000D): "
                    "\"Gate\\u000D\\u000ANorth\"."},
        BadFileCase{"TabInTheSitesName", replaced(Good, "\"S\"", "\"S\\tx\""),
                    "Site: the key \"name\" holds a control character (U+0009): \"S\\u0009x\"."},
        BadFileCase{"C1ControlInACameraModel",
                    replaced(Good, "\"camera\": {", "\"camera\": {\"model\": \"KT\\u0085\", "),
                    "Placement \"Gate\": the key \"model\" holds a control character (U+0085): "
                    "\"KT\\u0085\"."}),
    [](const testing::TestParamInfo<BadFileCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------------------------
// The version rule: an older file opens through the steps, a newer one's keys survive a save.

TEST_F(SiteFileTest, AVersion1FileOpensOffTheDrawingIsPlacedAndReopensTheSameAsVersion2) {
  const SiteReading first = readSite(fileWith(""));
  ASSERT_TRUE(first.site) << first.problem;
  EXPECT_TRUE(first.notes.empty());
  Site site = *first.site;
  ASSERT_EQ(site.floors.size(), 1u);
  // Version 1 knows no floors, so reading supplies the one floor that a new site has. The
  // placement's number comes from its place in the list, and its position stays unset.
  EXPECT_EQ(site.floors[0], floorNamed(FirstFloorName));
  const Placement& gate = site.placements.at(0);
  EXPECT_EQ(gate.number, 1);
  EXPECT_EQ(gate.position, std::nullopt);

  site.placements[0].position = DrawingPosition{0, 4.5, 7.25, 90, {}};
  const std::string saved = writeSite(site);
  // Saving writes version 2 even though the site came from a version 1 file, since the position
  // just given needs the newer keys.
  EXPECT_NE(saved.find("\"version\": 2,"), std::string::npos);
  const SiteReading again = readSite(saved);
  ASSERT_TRUE(again.site) << again.problem;
  EXPECT_EQ(*again.site, site);
  EXPECT_EQ(writeSite(*again.site), saved);
}

// Version 1 gave the drawing's keys no meaning: a file of it that holds them is read as its
// reader read it, numbered in its order and off the drawing.
TEST_F(SiteFileTest, AVersion1FileHoldingTheDrawingsKeysReadsAsVersion1ReadIt) {
  // Read as version 2, this text would give number 9, a floor called "Cellar" and a position on
  // it. Read as version 1 it must give number 1, the default floor and no position. There is no
  // note either, so these keys are not reported as unknown.
  const SiteReading reading = readSite(
      fileWith(R"(, "number": 9, "drawing": {"floor": 1, "x_m": 1, "y_m": 2, "heading_deg": 3})",
               R"("floors": [{"name": "Cellar"}], )"));
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_TRUE(reading.notes.empty());
  EXPECT_EQ(reading.site->floors, std::vector<Floor>{floorNamed(FirstFloorName)});
  EXPECT_EQ(reading.site->placements.at(0).number, 1);
  EXPECT_EQ(reading.site->placements.at(0).position, std::nullopt);
}

TEST_F(SiteFileTest, KeysItDoesNotKnowAreKeptAtEveryLevelAndNamed) {
  // This site has a scale and a drawn placement, so the objects for both exist in the document and
  // can take an extra key.
  Site site = onTheDrawing();
  // Without a recorder the file would hold null there instead of an object with known keys of its
  // own.
  site.recorder = Recorder{};
  // ordered_json keeps keys in the order of the text. Its comparison respects that order, so the
  // last check also fails if a key comes back in another place.
  auto document = nlohmann::ordered_json::parse(writeSite(site));
  // An object with a number and a list inside shows that nested values survive whole, not just
  // plain ones.
  const nlohmann::ordered_json unknown = {{"depth_m", 3.5}, {"tags", {"a", "b"}}};
  // One path for each kind of object in the file. A new kind of nested object needs a path here
  // and its place in the note below.
  const std::vector<std::string> levels = {"",
                                           "/recorder",
                                           "/floors/0",
                                           "/floors/0/scale",
                                           "/placements/0",
                                           "/placements/0/camera",
                                           "/placements/0/drawing"};
  for (const std::string& level : levels) {
    document[nlohmann::ordered_json::json_pointer(level + "/fences")] = unknown;
  }
  const SiteReading reading = readSite(document.dump(2));
  ASSERT_TRUE(reading.site) << reading.problem;
  // All unknown keys are gathered into a single note, in the order of the file, each with the
  // object it was found in. Placements and floors are called by name there.
  EXPECT_EQ(
      reading.notes,
      std::vector<std::string>{
          "The file holds keys this Tarvisk does not know, kept and written back "
          "unchanged: \"fences\" (site), \"fences\" (recorder), \"fences\" (floor \"Floor 1\"), "
          "\"fences\" (scale of "
          "floor \"Floor 1\"), \"fences\" (placement \"Door\"), \"fences\" (camera of "
          "placement \"Door\"), \"fences\" (drawing of placement \"Door\")."});
  const auto written = nlohmann::ordered_json::parse(writeSite(*reading.site));
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    EXPECT_EQ(written.at(nlohmann::ordered_json::json_pointer(level + "/fences")), unknown);
  }
  // Apart from the added keys, nothing else in the document may have changed.
  EXPECT_EQ(written, document);
}

// A file of this version with its bad values: one message, and no site.
const std::string Drawn = writeSite(onTheDrawing());

// These rows join the refused files above under a prefix of their own, so both sets run through
// the same test. Each changes the first match in the written site: 810.5 becoming 10.5 puts both
// scale points at (10.5, 20), and number 7 becoming 2 collides with the yard's. Floor 3 is one
// more than the two floors there are, as the file counts from 1. NoFloors cuts everything from the
// "floors" key up to "placements" and puts an empty list in its place.
INSTANTIATE_TEST_SUITE_P(
    DrawingCases, BadSiteFileTest,
    testing::Values(
        BadFileCase{"ScaleOfNoDistance",
                    replaced(Drawn, "\"distance_m\": 16.0", "\"distance_m\": 0"),
                    "Floor \"Floor 1\": distance_m is 0; the scale's distance is above 0 and up "
                    "to 100 km."},
        BadFileCase{"ScaleOfOnePoint", replaced(Drawn, "810.5", "10.5"),
                    "Floor \"Floor 1\": the scale's two points are one point, so they give no "
                    "scale."},
        BadFileCase{"ScalePointNotANumber", replaced(Drawn, "810.5", "\"right\""),
                    "Floor \"Floor 1\": the key \"to\" must be a list of two numbers, [x, y]."},
        BadFileCase{"PositionBeyondAHundredKilometres",
                    replaced(Drawn, "\"y_m\": 99999.5", "\"y_m\": 100000.5"),
                    "Placement \"Door\": y_m is 100000.5; a position lies within 100 km of the "
                    "plan's corner."},
        BadFileCase{"HeadingNotANumber",
                    replaced(Drawn, "\"heading_deg\": 359.5", "\"heading_deg\": \"east\""),
                    "Placement \"Door\": the key \"heading_deg\" must be a number."},
        BadFileCase{"HeadingOfAWholeTurn",
                    replaced(Drawn, "\"heading_deg\": 359.5", "\"heading_deg\": 360"),
                    "Placement \"Door\": heading_deg is 360; the heading goes from 0 up to "
                    "360°."},
        BadFileCase{"FloorThatDoesNotExist", replaced(Drawn, "\"floor\": 2", "\"floor\": 3"),
                    "Placement \"Door\": floor 3 does not exist; the site has 2 floors."},
        BadFileCase{"FloorNotWhole", replaced(Drawn, "\"floor\": 2", "\"floor\": 1.5"),
                    "Placement \"Door\": the key \"floor\" must be a whole number."},
        BadFileCase{"NoFloors",
                    replaced(Drawn,
                             Drawn.substr(Drawn.find("\"floors\""),
                                          Drawn.find("\"placements\"") - Drawn.find("\"floors\"")),
                             "\"floors\": [], "),
                    "Site: the list of floors is empty; a site has at least one."},
        BadFileCase{
            "TwoFloorsOfOneName",
            replaced(Drawn, "\"Yard\",\n      \"plan_file\"", "\"Floor 1\",\n      \"plan_file\""),
            "Two floors are named \"Floor 1\"."},
        BadFileCase{"PageNought", replaced(Drawn, "\"plan_page\": 3", "\"plan_page\": 0"),
                    "Floor \"Floor 1\": plan_page is 0; the plan's page goes from 1 to 100000."},
        BadFileCase{"NorthOfAWholeTurn",
                    replaced(Drawn, "\"north_deg\": 12.5", "\"north_deg\": 400"),
                    "Floor \"Floor 1\": north_deg is 400; north goes from 0 up to 360°."},
        BadFileCase{"TwoPlacementsOfOneNumber", replaced(Drawn, "\"number\": 7", "\"number\": 2"),
                    "Two placements are numbered 2."},
        BadFileCase{"NumberNought", replaced(Drawn, "\"number\": 7", "\"number\": 0"),
                    "Placement \"Door\": number is 0; a placement's number goes from 1 to "
                    "1000000."}),
    [](const testing::TestParamInfo<BadFileCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvisk
