/*
 * These tests pin the camera library from its plain rules up to its file on disk. Two builders
 * make small valid libraries, and the tests spoil one value at a time or carry a whole library
 * through a writer and its reader and compare the two ends. The exact problem texts are part of
 * what is checked, so a change of wording in the library code fails here too. Readers hand back an
 * optional result beside a problem text, and entries or rows that fail are listed while the rest
 * are kept. The store tests need open before save, since what open found decides whether the old
 * file is copied aside or left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LibraryFileInvariant.h"
#include "library/CameraChooser.h"
#include "library/CameraLibrary.h"
#include "library/LibraryCsv.h"
#include "library/LibraryEditing.h"
#include "library/LibraryFile.h"
#include "library/LibraryStore.h"
#include "optics/PlanProjection.h"

namespace tarvisk {
namespace {

// A dome of 1/2.8 type with a varifocal lens, a bullet by its datasheet's active area with a
// fixed lens, and a box camera on a lens of the library.
CameraLibrary depotLibrary() {
  CameraLibrary library;
  // The lens is given as model, maker and range only. Its projection stays at the default, which
  // the writer leaves out of the file, and a test below relies on that.
  library.lenses.push_back({"VL-2812", "Lensmaker", {2.8, 12}});
  LibraryCamera dome;
  dome.model = "DX-4K28";
  dome.maker = "Domex";
  dome.form = CameraForm::Dome;
  dome.sensorFormat = "1/2.8";
  dome.pixelsAcross = 3840;
  dome.pixelsDown = 2160;
  dome.builtInLens = FocalRange{2.8, 12};
  dome.angles.horizontal = AngleRange{106, 30};
  dome.angles.vertical = AngleRange{56, 17};
  LibraryCamera bullet;
  bullet.model = "BX-2MP";
  bullet.maker = "Bulletco";
  bullet.form = CameraForm::Bullet;
  // The active area is given in place of a named format, so sensorArea has to return exactly these
  // two numbers and sensorFormat stays empty.
  bullet.sensorWidth = 5.6;
  bullet.sensorHeight = 3.15;
  bullet.pixelsAcross = 1920;
  bullet.pixelsDown = 1080;
  // A fixed lens is a range whose two ends are equal. lensText then prints one number, "4 mm",
  // where the dome's lens gives "2.8–12 mm".
  bullet.builtInLens = FocalRange{4, 4};
  bullet.angles.diagonal = AngleRange{90, 90};
  LibraryCamera box;
  box.model = "KX-B1";
  box.form = CameraForm::Box;
  box.sensorFormat = "1/1.8";
  box.pixelsAcross = 2688;
  box.pixelsDown = 1520;
  // The camera refers to its lens by model text, not by pointer or index. The link therefore holds
  // only while a lens of that model is in the library, and builtInLens stays unset because a
  // camera may not have both.
  box.lensModel = "VL-2812";
  // The order is relied on throughout: tests pick the dome as 0, the bullet as 1 and the box
  // camera as 2.
  library.cameras = {dome, bullet, box};
  return library;
}

// A ceiling fisheye with its own equidistant lens, a wide camera whose built-in lens is fitted to
// a maker's published angles (Luxonis's OV7251 module PY013: 73° × 58°, 86° over the diagonal,
// on 1.92 × 1.44 mm), and a box camera on an equisolid lens of the library.
CameraLibrary fisheyeLibrary() {
  CameraLibrary library;
  // The fourth value sets the projection, so a camera on this lens gets it through the library and
  // not from its own builtInProjection.
  library.lenses.push_back({"FE-18", "Lensmaker", {1.8, 1.8}, ProjectionKind::Equisolid});
  LibraryCamera ceiling;
  ceiling.model = "FX-12";
  ceiling.form = CameraForm::Fisheye;
  ceiling.sensorWidth = 5.12;
  ceiling.sensorHeight = 3.84;
  ceiling.pixelsAcross = 2560;
  ceiling.pixelsDown = 1920;
  ceiling.builtInLens = FocalRange{1.6, 1.6};
  ceiling.builtInProjection = ProjectionKind::Equidistant;
  LibraryCamera wide;
  wide.model = "PY013";
  wide.sensorWidth = 1.92;
  wide.sensorHeight = 1.44;
  wide.pixelsAcross = 640;
  wide.pixelsDown = 480;
  wide.builtInLens = FocalRange{1.24, 1.24};
  wide.builtInProjection = ProjectionKind::Fitted;
  // The order is horizontal, vertical, diagonal. A fitted lens needs all three, and without the
  // diagonal the file reader would leave this camera out.
  wide.angles = {AngleRange{73, 73}, AngleRange{58, 58}, AngleRange{86, 86}};
  LibraryCamera box;
  box.model = "KX-F";
  box.sensorFormat = "1/2.8";
  box.lensModel = "FE-18";
  library.cameras = {ceiling, wide, box};
  return library;
}

// The library goes out to text and back, and the text itself is searched as well, because a writer
// and reader that both dropped the projection alike could not be told apart by key names alone.
TEST(LibraryProjectionTest, ALensesProjectionIsKeptInTheFileAndNamedInItsText) {
  const CameraLibrary library = fisheyeLibrary();
  const std::string written = writeLibrary(library);
  const LibraryReading reading = readLibrary(written);
  // ASSERT ends the test here when nothing was read. With EXPECT the test would go on and
  // dereference an empty optional below.
  ASSERT_TRUE(reading.library) << reading.problem;
  EXPECT_TRUE(reading.leftOut.empty());
  EXPECT_EQ(*reading.library, library);
  for (const char* key : {R"("projection": "equisolid")", R"("projection": "equidistant")",
                          R"("projection": "fitted")"}) {
    // The search text holds one space after the colon, so it depends on the writer's layout as
    // well as on its key names.
    EXPECT_NE(written.find(key), std::string::npos) << key;
  }
  // A rectilinear lens writes no projection: the files of such libraries stay as they were.
  EXPECT_EQ(writeLibrary(depotLibrary()).find("projection"), std::string::npos);
  EXPECT_EQ(lensText(library, library.cameras[0]), "1.6 mm, equidistant");
  EXPECT_EQ(lensText(library, library.cameras[2]), "FE-18 (1.8 mm, equisolid)");
  EXPECT_EQ(lensProjection(library, library.cameras[2]), ProjectionKind::Equisolid);
}

TEST(LibraryProjectionTest, AProjectionThatIsNoneOrAFitWithoutItsAnglesIsLeftOutAndNamed) {
  // The opening is left unclosed after a comma. Each case adds its own list and the final brace,
  // so the header is valid and only the entry is at fault.
  const char* head = R"({"format": "tarvisk-camera-library", "version": 1, )";
  const struct {
    const char* name;
    std::string document;
    const char* leftOut;
  } cases[] = {
      {"UnknownOnALens",
       std::string(head) +
           R"("lenses": [{"model": "FE", "focal_min_mm": 1.8, "focal_max_mm": 1.8, "projection": "fisheye"}]})",
       "Lens 1 \"FE\" is left out: the projection \"fisheye\" is none of rectilinear, "
       "equidistant, equisolid, stereographic, orthographic and fitted."},
      {"NotATextInABuiltInLens",
       std::string(head) +
           R"("cameras": [{"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960, "built_in_lens": {"focal_min_mm": 2, "focal_max_mm": 2, "projection": 3}}]})",
       "Camera 1 \"X\" is left out: its built-in lens: the key \"projection\" must be a text."},
      {"FittedWithoutADiagonal",
       std::string(head) +
           R"("cameras": [{"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960, "built_in_lens": {"focal_min_mm": 2, "focal_max_mm": 2, "projection": "fitted"}, "angle_horizontal_deg": [80, 80], "angle_vertical_deg": [60, 60]}]})",
       "Camera 1 \"X\" is left out: a fitted lens needs the datasheet's horizontal, vertical and "
       "diagonal angles."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LibraryReading reading = readLibrary(c.document);
    // The library is still returned although its only entry is gone: a bad projection costs the
    // entry, not the document.
    ASSERT_TRUE(reading.library) << reading.problem;
    ASSERT_EQ(reading.leftOut.size(), 1u);
    EXPECT_EQ(reading.leftOut[0], c.leftOut);
  }
}

// planCameraOf needs the library as well as the camera, since the box camera's projection stands
// on its lens there, while the ceiling camera carries its own.
TEST(LibraryProjectionTest, APlanOfALibraryCameraFollowsItsLensesProjection) {
  const CameraLibrary library = fisheyeLibrary();
  const PlanCamera ceiling = planCameraOf(library, library.cameras[0]);
  EXPECT_EQ(ceiling.projection, ProjectionKind::Equidistant);
  const PlanCamera box = planCameraOf(library, library.cameras[2]);
  EXPECT_EQ(box.projection, ProjectionKind::Equisolid);
  // The fitted lens takes the angles at the wide end with it, and fits them as the projection's
  // tests do: within 0.04° of the three.
  const PlanCamera wide = planCameraOf(library, library.cameras[1]);
  EXPECT_EQ(wide.projection, ProjectionKind::Fitted);
  // The angles are in the order horizontal, vertical, diagonal. The outer parentheses are needed
  // because the preprocessor would otherwise split the macro's argument at the commas inside the
  // braces.
  EXPECT_EQ(wide.datasheetAngles, (std::array<double, 3>{73, 58, 86}));
  const ProjectionFitResult fit = projectionFitOf(wide);
  // The fit is optional and is dereferenced on the next line, so a failed fit has to stop the test
  // here.
  ASSERT_TRUE(fit.fit);
  EXPECT_LT(fit.fit->largestError, 0.04);
  EXPECT_TRUE(lensProjectionOf(wide));
}

TEST(LibraryProjectionTest, TheCamerasWindowsTextsCarryTheProjection) {
  const CameraLibrary library = fisheyeLibrary();
  for (const LibraryCamera& camera : library.cameras) {
    SCOPED_TRACE(camera.model);
    // draftOf turns the camera into the window's texts and cameraOf reads them back against the
    // library. A value that draftOf dropped or rounded would show as a difference from the
    // original.
    const DraftReading reading = cameraOf(library, draftOf(camera));
    ASSERT_TRUE(reading.camera) << reading.problem;
    EXPECT_EQ(*reading.camera, camera);
  }
  EXPECT_EQ(lensOf(lensDraftOf(library.lenses[0])).lens, library.lenses[0]);
  // A camera on a fitted lens of the library needs its angles to be kept from the window; the
  // file keeps it all the same, so that turning the lens fitted loses no camera.
  CameraLibrary fitted = library;
  // Only the lens changes. The box camera on it has no angles of its own, so it becomes a camera
  // that the window refuses and the file reader accepts.
  fitted.lenses[0].projection = ProjectionKind::Fitted;
  EXPECT_EQ(cameraOf(fitted, draftOf(fitted.cameras[2])).problem,
            "A fitted lens needs the datasheet's horizontal, vertical and diagonal angles.");
  const LibraryReading reading = readLibrary(writeLibrary(fitted));
  ASSERT_TRUE(reading.library);
  EXPECT_EQ(reading.library->cameras.size(), 3u);
  // A built-in lens's projection is its own: a camera moved to a lens of the library leaves it.
  CameraDraft moved = draftOf(library.cameras[0]);
  // The draft began as the ceiling camera with its equidistant built-in lens. After the move the
  // equisolid projection of FE-18 has to win over whatever the draft still holds of the old lens.
  moved.lens = LensChoice::LibraryLens;
  moved.lensModel = "FE-18";
  const DraftReading onLens = cameraOf(library, moved);
  ASSERT_TRUE(onLens.camera);
  EXPECT_EQ(lensProjection(library, *onLens.camera), ProjectionKind::Equisolid);
}

// ---------------------------------------------------------------------------------------------
// The model's own rules.

TEST(CameraLibraryTest, SensorAreaAndLensRangeComeFromTheFormatOrTheLibrary) {
  const CameraLibrary library = depotLibrary();
  // The dome names only its format, so the area comes from the known size of the 1/2.8 type. The
  // bullet on the next line returns its typed sizes unchanged.
  EXPECT_EQ(sensorArea(library.cameras[0]), (SensorArea{5.568, 3.132}));
  EXPECT_EQ(sensorArea(library.cameras[1]), (SensorArea{5.6, 3.15}));
  EXPECT_EQ(lensRange(library, library.cameras[2]), (FocalRange{2.8, 12}));
  EXPECT_EQ(sensorText(library.cameras[0]), "1/2.8-inch (5.568 × 3.132 mm)");
  EXPECT_EQ(lensText(library, library.cameras[0]), "2.8–12 mm");
  EXPECT_EQ(lensText(library, library.cameras[1]), "4 mm");
  EXPECT_EQ(lensText(library, library.cameras[2]), "VL-2812 (2.8–12 mm)");
  // The orphan is a copy whose lens name matches nothing. lensRange answers with no value, so
  // callers have to handle a camera without a known focal length.
  LibraryCamera orphan = library.cameras[2];
  orphan.lensModel = "Gone";
  EXPECT_EQ(lensRange(library, orphan), std::nullopt);
  EXPECT_EQ(angleText(AngleRange{106, 30}), "106–30°");
}

// Each case changes one thing in a valid dome and expects the one text that belongs to it. The
// texts begin in lower case and have no full stop, because the file reader and the window put them
// into longer sentences.
TEST(CameraLibraryTest, ACameraOutOfBoundsIsToldWhy) {
  const CameraLibrary library = depotLibrary();
  const struct {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing, and it lets the
    // cases stand in a simple table.
    void (*change)(LibraryCamera&);
    const char* problem;
  } cases[] = {
      {"NoModel", [](LibraryCamera& c) { c.model.clear(); }, "the camera has no model"},
      {"FewPixels", [](LibraryCamera& c) { c.pixelsDown = 15; },
       "the pixels across and down must be 16 to 100 000"},
      {"UnknownFormat", [](LibraryCamera& c) { c.sensorFormat = "1/2.65"; },
       "the sensor format 1/2.65 is not a type Tarvisk knows; give the active area's width and "
       "height instead"},
      {"TinySensor",
       [](LibraryCamera& c) {
         // The format is cleared so that the typed sizes describe the sensor. Both 0.4 and 0.3 lie
         // under the lower bound of 0.5 mm.
         c.sensorFormat.clear();
         c.sensorWidth = 0.4;
         c.sensorHeight = 0.3;
       },
       "the sensor's width and height must be 0.5 to 100 mm"},
      {"RangeBackwards",
       [](LibraryCamera& c) {
         c.builtInLens = FocalRange{12, 2.8};
       },
       "the lens's shortest focal length comes first"},
      {"BothLenses", [](LibraryCamera& c) { c.lensModel = "VL-2812"; },
       "a camera with a built-in lens takes no lens of the library"},
      {"AngleBackwards",
       [](LibraryCamera& c) {
         c.angles.horizontal = AngleRange{30, 106};
       },
       "the horizontal angle narrows as the focal length grows: its wide end comes first"},
      {"AngleOver360",
       [](LibraryCamera& c) {
         // Both ends are 361, so the pair is not out of order and only the upper bound of 360° can
         // be what refuses it.
         c.angles.vertical = AngleRange{361, 361};
       },
       "the vertical angle must be above 0 and up to 360°"},
  };
  // The unchanged dome has to pass first, otherwise a case could fail for a reason that its change
  // did not bring in.
  EXPECT_EQ(cameraProblem(library, library.cameras[0]), std::nullopt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps one change from reaching the next.
    LibraryCamera camera = library.cameras[0];
    c.change(camera);
    EXPECT_EQ(cameraProblem(library, camera), std::optional<std::string>(c.problem));
  }
  // The box camera is used here because it has no built-in lens. On the dome, a lens name would
  // break the rule against two lenses instead.
  LibraryCamera box = library.cameras[2];
  box.lensModel = "Gone";
  EXPECT_EQ(cameraProblem(library, box), "the lens Gone is not in the library");
}

// putCamera looks a camera up by its model and returns true when it replaced one, false when it
// added one.
TEST(CameraLibraryTest, PuttingACameraOfAModelHeldReplacesIt) {
  CameraLibrary library = depotLibrary();
  LibraryCamera newer = library.cameras[1];
  newer.pixelsAcross = 2560;
  EXPECT_TRUE(putCamera(library, newer));
  EXPECT_EQ(library.cameras.size(), 3u);
  // The newer camera takes the old one's place at index 1, so the order of the list does not
  // change on a replacement.
  EXPECT_EQ(library.cameras[1].pixelsAcross, 2560);
  newer.model = "BX-4MP";
  EXPECT_FALSE(putCamera(library, newer));
  EXPECT_EQ(library.cameras.size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// The file.

TEST(LibraryFileTest, ReadsBackTheSameLibraryAndWritesTheSameBytes) {
  CameraLibrary withColumns = depotLibrary();
  // The remembered column choice is part of the library too, so it has to survive the file along
  // with the cameras and lenses.
  withColumns.csvColumns = {{CsvField::Model, "Model name"}, {CsvField::Pixels, "Resolution"}};
  for (const CameraLibrary& library : {CameraLibrary{}, depotLibrary(), withColumns}) {
    const std::string written = writeLibrary(library);
    const LibraryReading reading = readLibrary(written);
    ASSERT_TRUE(reading.library) << reading.problem;
    EXPECT_TRUE(reading.leftOut.empty());
    EXPECT_EQ(*reading.library, library);
    // Writing what was read gives the same bytes, so opening and saving a library without a change
    // leaves its file as it was.
    EXPECT_EQ(writeLibrary(*reading.library), written);
  }
}

// A document refused whole returns no library, one problem text and an empty leftOut list. That
// sets it apart from a bad entry, which fills leftOut and keeps the library.
TEST(LibraryFileTest, ADocumentThatIsNoLibraryIsRefusedWhole) {
  const struct {
    const char* name;
    // This is a std::string and not a char pointer because one case ends in a NUL byte, which a C
    // string would cut off. That document has 50 characters before the NUL, hence column 51 in its
    // message.
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"NotJson", "{\"format\": ", "The file is not JSON: it breaks at line 1, column 12."},
      {"NotUtf8", "{\"format\": \"\xff\"}",
       "The file is not UTF-8 text, so it is not a Tarvisk camera library."},
      {"ASite", R"({"format": "tarvisk-site", "version": 1})",
       "The file is not a Tarvisk camera library."},
      {"AList", "[]", "The file is not a Tarvisk camera library."},
      {"Newer", R"({"format": "tarvisk-camera-library", "version": 2})",
       "The library was saved by a newer Tarvisk (file version 2); this one reads up to version "
       "1."},
      {"HugeVersion", R"({"format": "tarvisk-camera-library", "version": 99999999999999999999})",
       "Library: the key \"version\" must be a whole number."},
      {"VersionZero", R"({"format": "tarvisk-camera-library", "version": 0})",
       "Library: the version 0 is not one Tarvisk wrote."},
      {"CamerasNotAList", R"({"format": "tarvisk-camera-library", "version": 1, "cameras": {}})",
       "Library: the key \"cameras\" must be a list."},
      {"NumberTooLarge", R"({"format": "tarvisk-camera-library", "version": 1e999})",
       "The file holds a number too large for any value of a library."},
      // The site file's rules: neither a key given twice nor a NUL is taken for a good text.
      {"KeyTwice", R"({"format": "tarvisk-camera-library", "version": 1, "version": 2})",
       "The key \"version\" is given twice in one object of the file; which one is meant is "
       "unclear."},
      {"TrailingNul", std::string(R"({"format": "tarvisk-camera-library", "version": 1})") + '\0',
       "The file is not JSON: it holds a NUL byte at line 1, column 51."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LibraryReading reading = readLibrary(c.bytes);
    EXPECT_FALSE(reading.library);
    // Positions count from 1. In the NotJson case the text has 11 characters and ends where a
    // value is due, so the break is told at column 12.
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_TRUE(reading.leftOut.empty());
  }
  // One byte over the limit is enough. The bytes are all spaces, which are no JSON either, so the
  // size has to be what is reported.
  EXPECT_EQ(readLibrary(std::string(LibraryFileLimit + 1, ' ')).problem, libraryOversizeProblem());
}

TEST(LibraryFileTest, ABadEntryIsLeftOutAndNamedAndTheOthersAreKept) {
  // This entry is kept in each case. It also serves as its own duplicate in the last case.
  const std::string good =
      R"({"model": "GOOD", "form": "dome", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960})";
  const struct {
    const char* name;
    // The entry is raw JSON text pasted into the list, so it may be something other than an
    // object, such as the bare 3 of the first case.
    std::string entry;
    const char* leftOut;
  } cases[] = {
      {"NotAnObject", "3", "Camera 1 is left out: it must be an object."},
      {"NoModel", R"({"form": "dome"})", "Camera 1 is left out: the key \"model\" is missing."},
      {"UnknownForm",
       R"({"model": "X", "form": "cube", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960})",
       "Camera 1 \"X\" is left out: the form \"cube\" is none of box, bullet, dome, turret, "
       "fisheye and PTZ."},
      {"NoSizes", R"({"model": "X", "form": "box", "pixels_across": 1280, "pixels_down": 960})",
       "Camera 1 \"X\" is left out: the key \"sensor_width_mm\" is missing."},
      {"PixelsAsText",
       R"({"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": "1280", "pixels_down": 960})",
       "Camera 1 \"X\" is left out: the key \"pixels_across\" must be a whole number."},
      {"PixelsHuge",
       R"({"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 18446744073709551615, "pixels_down": 960})",
       "Camera 1 \"X\" is left out: the pixels across and down must be 16 to 100 000."},
      {"LensElsewhere",
       R"({"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960, "lens": "Gone"})",
       "Camera 1 \"X\" is left out: the lens Gone is not in the library."},
      {"OneAngle",
       R"({"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960, "angle_horizontal_deg": 90})",
       "Camera 1 \"X\" is left out: the key \"angle_horizontal_deg\" must be two numbers, at the "
       "wide and the narrow end."},
      {"BuiltInLensWithoutMax",
       R"({"model": "X", "form": "box", "sensor_format": "1/3", "pixels_across": 1280, "pixels_down": 960, "built_in_lens": {"focal_min_mm": 4}})",
       "Camera 1 \"X\" is left out: its built-in lens: the key \"focal_max_mm\" is missing."},
      {"SameModelTwice", good,
       "Camera 1 \"GOOD\" is left out: the model is in the library "
       "already, as an earlier entry."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad entry first, so that the left-out message names it as entry 1; for the twice-named
    // model the second one is left out, entry 2.
    const bool twice = std::string(c.name) == "SameModelTwice";
    // The twice-named model needs the good entry first, since the earlier of two equal models is
    // the one kept. In the other cases the bad entry comes first, which also shows that reading
    // goes on after it.
    const std::string bytes = R"({"format": "tarvisk-camera-library", "version": 1, "cameras": [)" +
                              (twice ? good + ", " + c.entry : c.entry + ", " + good) + "]}";
    const LibraryReading reading = readLibrary(bytes);
    ASSERT_TRUE(reading.library) << reading.problem;
    ASSERT_EQ(reading.library->cameras.size(), 1u);
    EXPECT_EQ(reading.library->cameras[0].model, "GOOD");
    ASSERT_EQ(reading.leftOut.size(), 1u);
    std::string expected = c.leftOut;
    // The table writes "Camera 1" for each case, so the number is changed here for the one case
    // whose refused entry stands second.
    if (twice) expected.replace(expected.find("Camera 1"), 8, "Camera 2");
    EXPECT_EQ(reading.leftOut[0], expected);
  }
}

// ---------------------------------------------------------------------------------------------
// A maker's table.

// A maker's table as such tables come: semicolons, a byte-order mark, a quoted model holding the
// separator, CR LF, the headings in the maker's words.
const std::string MakerTable =
    "\xEF\xBB\xBF"
    "Product name;Brand;Housing;Image sensor;Max. resolution;Focal length;HFOV;VFOV\r\n"
    "\"DX-4K28; white\";Domex;Mini dome;1/2.8\";3840 × 2160;2.8~12 mm;106°~30°;56°~17°\r\n"
    "BX-2MP;Bulletco;Bullet;1/2.9-inch;1920x1080;4mm;90°;\r\n"
    "\r\n"
    "PZ-30X;Domex;PTZ dome;1/2.8 in;1920*1080;4.5-135;;\r\n"
    "BAD-1;Domex;Dome;1/2.65\";1920x1080;2.8;;\r\n"
    "BAD-2;Domex;Dome;1/3;2MP;2.8;;\r\n"
    ";Domex;Dome;1/3;1920x1080;2.8;;\r\n"
    "BX-2MP;Bulletco;Bullet;1/3;1920x1080;4;;\r\n"
    "BAD-3;Domex;Cube;1/3;1920x1080;2.8;;\r\n"
    "BAD-4;Domex;Dome;1/3;1920x1080;12-2.8;;\r\n";

TEST(LibraryCsvTest, AMakersTableIsMappedImportedAndEveryRefusedRowNamed) {
  // The parser is not told the separator. It has to find the semicolon itself, although the quoted
  // model in the first row holds one as well.
  const CsvParsing parsing = parseCsv(MakerTable);
  ASSERT_TRUE(parsing.grid) << parsing.problem;
  const CsvGrid& grid = *parsing.grid;
  // The headings count from "Product name", so the byte-order mark must not stay stuck to the
  // first of them, or it would not match the expected mapping below.
  EXPECT_EQ(grid.headings.size(), 8u);
  // An empty remembered mapping makes mappingFor guess from the headings alone.
  const CsvMapping mapping = mappingFor(grid.headings, {});
  const CsvMapping expected{
      {CsvField::Model, "Product name"},     {CsvField::Maker, "Brand"},
      {CsvField::Form, "Housing"},           {CsvField::Format, "Image sensor"},
      {CsvField::Pixels, "Max. resolution"}, {CsvField::FocalRange, "Focal length"},
      {CsvField::AngleHorizontal, "HFOV"},   {CsvField::AngleVertical, "VFOV"},
  };
  EXPECT_EQ(mapping, expected);
  EXPECT_EQ(mappingProblem(mapping), std::nullopt);

  // The import runs against an empty library, so the duplicate it refuses can only come from an
  // earlier row of the same table.
  const CsvImport imported = importCameras(grid, mapping, CameraLibrary{});
  ASSERT_EQ(imported.cameras.size(), 3u);
  const LibraryCamera& dome = imported.cameras[0];
  EXPECT_EQ(dome.model, "DX-4K28; white");
  // The cell says "Mini dome", so a form is recognised inside a longer text and need not be the
  // whole cell.
  EXPECT_EQ(dome.form, CameraForm::Dome);
  // The cell ends in an inch mark. A quote that does not open the cell is kept as text by the
  // parser, and the reader of formats then drops it.
  EXPECT_EQ(dome.sensorFormat, "1/2.8");
  EXPECT_EQ(dome.pixelsAcross, 3840);
  EXPECT_EQ(dome.pixelsDown, 2160);
  EXPECT_EQ(dome.builtInLens, (FocalRange{2.8, 12}));
  EXPECT_EQ(dome.angles.horizontal, (AngleRange{106, 30}));
  EXPECT_EQ(dome.angles.vertical, (AngleRange{56, 17}));
  EXPECT_EQ(imported.cameras[1].sensorFormat, "1/2.9");
  EXPECT_EQ(imported.cameras[1].builtInLens, (FocalRange{4, 4}));
  // The row's last cell is empty, which means the datasheet gives no vertical angle. It does not
  // make the row a bad one.
  EXPECT_EQ(imported.cameras[1].angles.vertical, std::nullopt);
  // "PTZ dome" contains the words for two forms, and PTZ has to win over the dome.
  EXPECT_EQ(imported.cameras[2].form, CameraForm::Ptz);
  // Their angles agree with their sensors and f.
  EXPECT_TRUE(imported.toCheck.empty());

  std::vector<std::string> refused;
  for (const RefusedRow& row : imported.refused) refused.push_back(row.text());
  const std::vector<std::string> expectedRefused{
      "Line 6 (BAD-1): the format \"1/2.65\"\" is not a type Tarvisk knows; give the sensor's "
      "width and height.",
      "Line 7 (BAD-2): the pixels \"2MP\" are not across × down, as 1920 × 1080.",
      "Line 8: the row names no model.",
      "Line 9 (BX-2MP): the model is on line 3 already.",
      "Line 10 (BAD-3): the form \"Cube\" is none of box, bullet, dome, turret, fisheye and PTZ.",
      "Line 11 (BAD-4): the lens's shortest focal length comes first.",
  };
  EXPECT_EQ(refused, expectedRefused);
}

// A row whose angle no lens of its f gives over its sensor is kept, and named with what to check.
TEST(LibraryCsvTest, ARowWhoseAnglesDisagreeWithItsSensorIsKeptAndNamed) {
  // The grid is copied out of the parse result, because the result is a temporary that is gone
  // after this statement.
  const CsvGrid grid = *parseCsv(
                            "Model;Format;Pixels;Focal length;HFOV\nNX-1;1/2.8;1920x1080;2.8;60\n"
                            "NX-2;1/2.8;1920x1080;2.8;100\n")
                            .grid;
  const CsvMapping mapping = mappingFor(grid.headings, {});
  const CsvImport imported = importCameras(grid, mapping, CameraLibrary{});
  EXPECT_EQ(imported.cameras.size(), 2u);
  EXPECT_TRUE(imported.refused.empty());
  // Both rows have the same sensor and f, and only the first is named. Its 60° is narrower than
  // the 89.67° of a rectilinear lens, while the 100° of the second is wider and passes without a
  // remark.
  ASSERT_EQ(imported.toCheck.size(), 1u);
  // A rectilinear lens of 2.8 mm sees 2·atan(2.784 / 2.8) = 89.67° over 5.568 mm.
  EXPECT_EQ(imported.toCheck[0].text(),
            "Line 2 (NX-1): kept; the datasheet's horizontal angle at the shortest f, 60°, is "
            "narrower than a rectilinear lens of 2.8 mm sees over 5.568 × 3.132 mm (89.67°): check "
            "the sensor format and the angle.");
  // The pair is the number added and the number replaced, followed by the refused and the ones to
  // check. Parts that are zero are left out of the sentence.
  EXPECT_EQ(importSummaryText({2, 0}, 0, imported.toCheck.size()),
            "2 cameras imported; 1 kept with angles to check.");
}

TEST(LibraryCsvTest, TheMappingIsRememberedForTheNextImport) {
  const CsvGrid grid = *parseCsv(MakerTable).grid;
  CsvMapping chosen = mappingFor(grid.headings, {});
  chosen.erase(CsvField::AngleVertical);  // the person leaves a column out
  CameraLibrary library;
  const CsvImport imported = importCameras(grid, chosen, library);
  // addImported puts in the cameras and stores the mapping in one step. importCameras before it
  // only returns what it read and leaves the library as it was.
  const ImportSummary summary = addImported(library, imported.cameras, chosen);
  EXPECT_EQ(summary.added, 3u);
  EXPECT_EQ(library.csvColumns, chosen);
  // The next table of the same headings takes the remembered mapping, not the guess...
  EXPECT_EQ(mappingFor(grid.headings, library.csvColumns), chosen);
  // ... and it survives the file.
  EXPECT_EQ(readLibrary(writeLibrary(library)).library->csvColumns, chosen);
  // A table without one of its headings is guessed afresh.
  EXPECT_EQ(
      mappingFor({"Model", "Format", "Pixels"}, library.csvColumns),
      (CsvMapping{
          {CsvField::Model, "Model"}, {CsvField::Format, "Format"}, {CsvField::Pixels, "Pixels"}}));
  // Importing it again replaces each camera with its newer row.
  const ImportSummary again = addImported(library, imported.cameras, chosen);
  // The models are all held by now, so nothing is added and each camera takes the place of its
  // earlier self.
  EXPECT_EQ(again.added, 0u);
  EXPECT_EQ(again.replaced, 3u);
  EXPECT_EQ(library.cameras.size(), 3u);
  EXPECT_EQ(importSummaryText(again, 6),
            "3 cameras imported, 3 of them in place of cameras of the same model; 6 rows "
            "refused.");
  EXPECT_EQ(importSummaryText({1, 0}, 0), "1 camera imported.");
}

// The lacks are told one at a time, in the order model, pixels, sensor. The second case lacks the
// sensor as well, but hears of the pixels first. One column of a pair, such as the width alone,
// does not count as given.
TEST(LibraryCsvTest, AMappingWithoutModelPixelsOrSensorIsToldWhatItLacks) {
  EXPECT_EQ(mappingProblem({}), "Choose the column of the model.");
  EXPECT_EQ(mappingProblem({{CsvField::Model, "M"}, {CsvField::PixelsAcross, "A"}}),
            "Choose the column of the pixels, or the columns of pixels across and down.");
  EXPECT_EQ(mappingProblem(
                {{CsvField::Model, "M"}, {CsvField::Pixels, "P"}, {CsvField::SensorWidth, "W"}}),
            "Choose the column of the sensor format, or the columns of the sensor's width and "
            "height.");
}

TEST(LibraryCsvTest, AnExportImportsBackAsTheSameCamerasInEitherStyle) {
  CameraLibrary library = depotLibrary();
  library.cameras[0].model = "DX, \"4K\"";  // a separator and quotes in a cell
  // Texts the export guards against running as formulas, and a typed guard of one's own.
  library.cameras[1].model = "-DX 4K";
  // This maker already starts with an apostrophe. The import must take off only the guard that the
  // export added, or the typed one would be lost.
  library.cameras[1].maker = "'=Bulletco";
  // The second style writes decimal commas and separates cells by semicolons. Nothing tells the
  // parser which style it gets, so the table alone has to show it.
  for (CsvStyle style : {CsvStyle::Rfc4180, CsvStyle::SemicolonDecimalComma}) {
    SCOPED_TRACE(static_cast<int>(style));
    const CsvParsing parsing = parseCsv(exportCameras(library, style));
    ASSERT_TRUE(parsing.grid) << parsing.problem;
    const CsvMapping mapping = mappingFor(parsing.grid->headings, {});
    // Each of the 14 exported columns has to be recognised by its own heading without a remembered
    // mapping.
    EXPECT_EQ(mapping.size(), 14u);
    // The library itself is passed in because the box camera's row names VL-2812, which is a lens
    // held there.
    const CsvImport imported = importCameras(*parsing.grid, mapping, library);
    EXPECT_TRUE(imported.refused.empty());
    EXPECT_EQ(imported.cameras, library.cameras);
  }
}

TEST(LibraryCsvTest, ATableThatCannotBeReadIsToldWhy) {
  // The line told is the one where the quote opened, not the end of the text where the parser ran
  // out.
  EXPECT_EQ(parseCsv("Model,Pixels\n\"open,1920x1080\n").problem,
            "The table's quote opened on line 2 is never closed.");
  EXPECT_EQ(parseCsv("Model\xe9,Pixels\n").problem,
            "The table is not UTF-8 text; save it from the spreadsheet as \"CSV UTF-8\" and "
            "import that.");
  EXPECT_EQ(parseCsv("\n\r\n").problem, "The table is empty: it has no heading line.");
  // Tabs separate this table, one quoted cell holds a line break, and the last row ends without
  // one.
  const CsvParsing tabs = parseCsv("Model\tPixels\nA\t\"1920\n×1080\"\nB\t640x480");
  ASSERT_TRUE(tabs.grid);
  EXPECT_EQ(tabs.grid->headings, (std::vector<std::string>{"Model", "Pixels"}));
  EXPECT_EQ(tabs.grid->lines, (std::vector<std::size_t>{2, 4}));
}

TEST(LibraryCsvTest, DatasheetTextsReadAsTheirValues) {
  EXPECT_EQ(readPixels("3840 × 2160"), (std::pair{3840, 2160}));
  EXPECT_EQ(readPixels("1920X1080 px"), (std::pair{1920, 1080}));
  // A single number is refused and not taken as a width, since the pixels down would have to be
  // made up.
  EXPECT_EQ(readPixels("1920"), std::nullopt);
  EXPECT_EQ(readPixels("1920x-1080"), std::nullopt);
  // The comma here is a decimal sign and the dash is a long one, so neither may be taken for a
  // separator between numbers.
  EXPECT_EQ(readFocalRange("2,8–12 mm"), (FocalRange{2.8, 12}));
  EXPECT_EQ(readFocalRange("f=4mm"), (FocalRange{4, 4}));
  EXPECT_EQ(readFocalRange("2.8 to 12"), (FocalRange{2.8, 12}));
  // A range without its second end gives no value. Reading it as a fixed 2.8 mm would hide a
  // damaged cell.
  EXPECT_EQ(readFocalRange("2.8-"), std::nullopt);
  EXPECT_EQ(readFocalRange("wide"), std::nullopt);
  EXPECT_EQ(readAngle("106.5° ~ 30°"), (AngleRange{106.5, 30}));
  EXPECT_EQ(readAngle("90 deg"), (AngleRange{90, 90}));
  // A lone dash, as tables put in a cell with no value, reads as no angle.
  EXPECT_EQ(readAngle("-"), std::nullopt);
  EXPECT_EQ(readForm("Eyeball"), CameraForm::Turret);
  EXPECT_EQ(readForm("Fish-eye"), CameraForm::Fisheye);
  // As with "PTZ dome", the word dome alone must not decide the form.
  EXPECT_EQ(readForm("Speed dome"), CameraForm::Ptz);
  EXPECT_EQ(readForm("cylinder"), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// The window's texts.

TEST(LibraryEditingTest, ADraftOfACameraMakesTheSameCamera) {
  const CameraLibrary library = depotLibrary();
  // The three cameras take different ways through the draft: a named format with a built-in zoom,
  // typed sizes with a fixed lens, and a lens chosen from the library.
  for (const LibraryCamera& camera : library.cameras) {
    SCOPED_TRACE(camera.model);
    const DraftReading reading = cameraOf(library, draftOf(camera));
    ASSERT_TRUE(reading.camera) << reading.problem;
    EXPECT_EQ(*reading.camera, camera);
  }
  // The list has one entry more than the named formats. It is the choice of typing the sizes
  // oneself, which a draft holds as format 0.
  EXPECT_EQ(formatChoices().size(), NamedFormats.size() + 1);
  EXPECT_EQ(draftAreaText(draftOf(library.cameras[2])),
            "1/1.8-inch at 2688 × 1520 px: 7.775 × 4.397 mm");
}

TEST(LibraryEditingTest, ADraftThatMakesNoCameraSaysWhatToMend) {
  const CameraLibrary library = depotLibrary();
  const struct {
    const char* name;
    // The change works on the draft's texts, so it can enter things that a LibraryCamera could not
    // hold, such as "1920.5" for a number of pixels.
    void (*change)(CameraDraft&);
    const char* problem;
  } cases[] = {
      {"NoModel", [](CameraDraft& d) { d.model.clear(); }, "Type the camera's model."},
      {"PixelsNotWhole", [](CameraDraft& d) { d.pixelsAcross = "1920.5"; },
       "The pixels across \"1920.5\" are not a whole number."},
      {"PixelsHuge", [](CameraDraft& d) { d.pixelsDown = "99999999999"; },
       "The pixels down \"99999999999\" are not a whole number."},
      {"NoSizes",
       [](CameraDraft& d) {
         // Format 0 names no type, so the typed sizes are asked for, and the empty width then
         // fails. With a named format left in place the sizes would not be needed.
         d.format = 0;
         d.sensorWidth = "";
       },
       "Type the sensor's width and height in mm, or choose its format."},
      {"BadFocal", [](CameraDraft& d) { d.focalLength = "2.8-"; },
       "The focal length \"2.8-\" is not one f or a range, as 2.8-12."},
      {"NoLibraryLens",
       [](CameraDraft& d) {
         d.lens = LensChoice::LibraryLens;
         d.lensModel.clear();
       },
       "Choose the lens of the library."},
      {"BadAngle", [](CameraDraft& d) { d.angleDiagonal = "wide"; },
       "The diagonal angle \"wide\" is not one angle or a range, as 106-30."},
      {"OutOfBounds", [](CameraDraft& d) { d.pixelsAcross = "8"; },
       "The pixels across and down must be 16 to 100 000."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CameraDraft draft = draftOf(library.cameras[0]);
    c.change(draft);
    const DraftReading reading = cameraOf(library, draft);
    EXPECT_FALSE(reading.camera);
    // Texts that cannot be read, such as "99999999999", are told as not a whole number with the
    // text quoted. "8" can be read and is stopped later by the camera's bounds, told in the words
    // of cameraProblem with a capital and a full stop.
    EXPECT_EQ(reading.problem, c.problem);
  }
}

TEST(LibraryEditingTest, ALensIsTypedInAndStaysWhileACameraIsOnIt) {
  // The draft is model, maker and focal length. The maker may be empty, and a single "4" becomes
  // the range 4 to 4.
  EXPECT_EQ(lensOf({"VL-4", "", "4"}).lens, (LibraryLens{"VL-4", "", {4, 4}}));
  EXPECT_EQ(lensOf({"", "", "4"}).problem, "Type the lens's model.");
  EXPECT_EQ(lensOf({"VL", "", "12-2.8"}).problem, "The lens's shortest focal length comes first.");
  EXPECT_EQ(lensOf({"VL", "", "zoom"}).problem,
            "The focal length \"zoom\" is not one f or a range, as 2.8-12.");
  CameraLibrary library = depotLibrary();
  // The draft writes the range with a plain hyphen, which is easy to type, while lensText shows a
  // long dash. readFocalRange takes both.
  EXPECT_EQ(lensDraftOf(library.lenses[0]), (LensDraft{"VL-2812", "Lensmaker", "2.8-12"}));
  // removeLibraryLens returns the reason when it refuses and no value once the lens is gone. A
  // removal while KX-B1 names the lens would leave that camera without a focal range.
  EXPECT_EQ(removeLibraryLens(library, "VL-2812"),
            "The lens VL-2812 is on KX-B1; give them another lens first.");
  LibraryCamera second = library.cameras[2];
  second.model = "KX-B2";
  library.cameras.push_back(second);
  // Only the first camera is named and the others are counted, so the message stays short for a
  // lens in wide use.
  EXPECT_EQ(removeLibraryLens(library, "VL-2812"),
            "The lens VL-2812 is on KX-B1 and 1 other camera; give them another lens first.");
  // Both refusals above must have left the list of lenses untouched.
  EXPECT_EQ(library.lenses.size(), 1u);
  // This drops the two cameras on the lens. The dome and the bullet have built-in lenses and do
  // not stand in the way of the removal.
  library.cameras.resize(2);
  EXPECT_EQ(removeLibraryLens(library, "VL-2812"), std::nullopt);
  EXPECT_TRUE(library.lenses.empty());
}

// ---------------------------------------------------------------------------------------------
// The file on disk.

class LibraryStoreTest : public testing::Test {
 protected:
  // The test's name is part of the folder, so tests of this fixture do not share files. Leftovers
  // of a broken-off run are removed first, and the folder is not made again, because one test
  // needs it to be absent.
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("tarvisk-library-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The file lies one folder deeper than folder_, so a save has to make more than one level.
  std::string path() const { return (folder_ / "data" / "cameras.json").string(); }
  // Binary mode keeps line ends as they are, which the comparison byte for byte needs. A file that
  // cannot be opened gives an empty string.
  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void put(const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    // The stream is a temporary and closes at the end of this statement, so the bytes are written
    // out before a store opens the file.
    std::ofstream(path(), std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

TEST_F(LibraryStoreTest, NoFileIsAnEmptyLibraryAndASaveMakesTheFolderAndTheFile) {
  LibraryStore store(path());
  // open returns the messages for the person. A file that is not there yet is the normal first
  // start and gives none.
  EXPECT_TRUE(store.open().empty());
  EXPECT_TRUE(store.library().cameras.empty());
  EXPECT_EQ(store.save(depotLibrary()), std::nullopt);
  // A second store reads from the disk, so the comparison does not merely see what the first one
  // held in memory.
  LibraryStore again(path());
  EXPECT_TRUE(again.open().empty());
  EXPECT_EQ(again.library(), depotLibrary());
  EXPECT_TRUE(again.keptCopy().empty());
}

TEST_F(LibraryStoreTest, AFileReadWithEntriesLeftOutIsKeptWholeBeforeTheFirstWrite) {
  std::string bytes = writeLibrary(depotLibrary());
  // One form in otherwise good JSON is spoiled, so the document is read and only the dome is left
  // out.
  bytes.replace(bytes.find("\"dome\""), 6, "\"cube\"");
  put(bytes);
  LibraryStore store(path());
  const std::vector<std::string> told = store.open();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(store.library().cameras.size(), 2u);
  // The library saved here no longer holds the dome. Without the copy made first, this write would
  // lose that entry for good.
  EXPECT_EQ(store.save(store.library()), std::nullopt);
  EXPECT_EQ(store.keptCopy(), path() + ".unread");
  // The copy holds the bytes as they were before the save, the unreadable entry included.
  EXPECT_EQ(bytesOf(path() + ".unread"), bytes);
  // A second unread file never takes the first one's place.
  put(bytes);
  // The file had been replaced by a good one, so the spoiled bytes were put back for this store to
  // meet. The name ".unread" is taken by now, and the copy gets a number.
  LibraryStore second(path());
  second.open();
  EXPECT_EQ(second.save(second.library()), std::nullopt);
  EXPECT_EQ(second.keptCopy(), path() + ".unread-2");
}

TEST_F(LibraryStoreTest, AFileOfANewerVersionIsKeptAndAFileThatCannotBeReadIsNeverReplaced) {
  const std::string newer = R"({"format": "tarvisk-camera-library", "version": 9})";
  put(newer);
  LibraryStore store(path());
  ASSERT_EQ(store.open().size(), 1u);
  // A newer version is refused whole, but its bytes could be read and therefore copied. That is
  // why this save may go on, unlike the one further down.
  EXPECT_EQ(store.save(depotLibrary()), std::nullopt);
  EXPECT_EQ(bytesOf(path() + ".unread"), newer);

  // A folder where the file should be cannot be read and is not replaced.
  std::filesystem::remove(path());
  // The file has to be removed before this, since a folder cannot be made under a name that a file
  // holds.
  std::filesystem::create_directories(path());
  LibraryStore blocked(path());
  ASSERT_EQ(blocked.open().size(), 1u);
  const auto problem = blocked.save(depotLibrary());
  // The problem is dereferenced next, so a save that wrongly succeeded has to end the test here.
  ASSERT_TRUE(problem);
  // Only the beginning is compared, which leaves the rest of the message free to vary.
  EXPECT_TRUE(problem->starts_with("The library is not saved over the file it could not read."))
      << *problem;
  EXPECT_TRUE(std::filesystem::is_directory(path()));
}

// The fuzz target's seeds and findings keep the readers' promises, read as a file and as a table.
TEST(LibraryFuzzCorpusTest, EverySeedKeepsTheReadersPromises) {
  std::size_t seeds = 0;
  // The folder comes from a macro that the build has to define. If it does not exist, the iterator
  // throws and the test fails.
  for (const auto& entry : std::filesystem::directory_iterator(TARVISK_LIBRARY_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The same bytes go through both readers whatever they were meant for, since neither may break
    // its promises on input of the other kind.
    EXPECT_EQ(libraryFileFault(bytes), std::nullopt);
    EXPECT_EQ(cameraTableFault(bytes), std::nullopt);
    ++seeds;
  }
  // An empty folder would run no check at all and still pass, so at least one seed is required.
  EXPECT_GT(seeds, 0u);
}

}  // namespace
}  // namespace tarvisk
