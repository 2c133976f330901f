#include "sensors/NamedFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/SensorFormats.h"

namespace tarvisk {
namespace {

// Each row as its source gives it, typed again here so that a slip in the table shows: the
// published table's width, height and diagonal; the datasheet's pixels and pitch.
struct SourceRow {
  std::string name;
  SizeConvention convention;
  double width;
  double height;
  double diagonal;  // published, OpticalFormat only
  double pitch;     // µm, MakerDatasheet only
  int across;
  int down;
};

const SourceRow Sources[] = {
    {"1/4", SizeConvention::OpticalFormat, 3.2, 2.4, 4.0, 0, 0, 0},
    {"1/3.6", SizeConvention::OpticalFormat, 4.0, 3.0, 5.0, 0, 0, 0},
    {"1/3.2", SizeConvention::OpticalFormat, 4.536, 3.416, 5.68, 0, 0, 0},
    {"1/3", SizeConvention::OpticalFormat, 4.8, 3.6, 6.0, 0, 0, 0},
    {"1/2.9", SizeConvention::MakerDatasheet, 5.376, 3.024, 0, 2.8, 1920, 1080},
    {"1/2.8", SizeConvention::MakerDatasheet, 5.568, 3.132, 0, 2.9, 1920, 1080},
    {"1/2.7", SizeConvention::OpticalFormat, 5.371, 4.035, 6.721, 0, 0, 0},
    {"1/2.5", SizeConvention::OpticalFormat, 5.76, 4.29, 7.182, 0, 0, 0},
    {"1/2.3", SizeConvention::OpticalFormat, 6.17, 4.55, 7.666, 0, 0, 0},
    {"1/2", SizeConvention::OpticalFormat, 6.4, 4.8, 8.0, 0, 0, 0},
    {"1/1.8", SizeConvention::OpticalFormat, 7.176, 5.319, 8.932, 0, 0, 0},
    {"1/1.7", SizeConvention::OpticalFormat, 7.6, 5.7, 9.5, 0, 0, 0},
    {"2/3", SizeConvention::OpticalFormat, 8.8, 6.6, 11.0, 0, 0, 0},
    {"1", SizeConvention::OpticalFormat, 13.2, 8.8, 15.86, 0, 0, 0},
};

// The n of a 1/n type, or 1.5 for 2/3.
double inchesOf(const std::string& name) {
  const auto slash = name.find('/');
  if (slash == std::string::npos) return std::stod(name);
  return std::stod(name.substr(0, slash)) / std::stod(name.substr(slash + 1));
}

TEST(NamedFormatsTest, EveryRowIsItsSourcesFigures) {
  ASSERT_EQ(NamedFormats.size(), std::size(Sources));
  for (std::size_t i = 0; i < NamedFormats.size(); ++i) {
    const NamedFormat& row = NamedFormats[i];
    const SourceRow& source = Sources[i];
    SCOPED_TRACE(source.name);
    EXPECT_EQ(row.name, source.name);
    EXPECT_EQ(row.convention, source.convention);
    EXPECT_DOUBLE_EQ(row.width, source.width);
    EXPECT_DOUBLE_EQ(row.height, source.height);
    if (source.convention == SizeConvention::OpticalFormat) {
      EXPECT_DOUBLE_EQ(row.publishedDiagonal, source.diagonal);
      // The sides agree with the diagonal published beside them, to the table's rounding.
      EXPECT_NEAR(std::hypot(row.width, row.height), source.diagonal, 0.005);
    } else {
      EXPECT_EQ(row.pixelsAcross, source.across);
      EXPECT_EQ(row.pixelsDown, source.down);
      EXPECT_DOUBLE_EQ(row.pixelPitch, source.pitch);
      // Recording pixels times the pitch, µm to mm.
      EXPECT_NEAR(row.width, source.across * source.pitch / 1000, 1e-9);
      EXPECT_NEAR(row.height, source.down * source.pitch / 1000, 1e-9);
    }
    // Every type's diagonal is 16 to 18.2 mm to its "inch": a slipped digit falls outside.
    const double perInch = std::hypot(row.width, row.height) / inchesOf(source.name);
    EXPECT_GE(perInch, 15.8);
    EXPECT_LE(perInch, 18.2);
  }
}

TEST(NamedFormatsTest, RowsGrowFromTheSmallestType) {
  for (std::size_t i = 1; i < NamedFormats.size(); ++i) {
    SCOPED_TRACE(std::string(NamedFormats[i].name));
    EXPECT_GT(std::hypot(NamedFormats[i].width, NamedFormats[i].height),
              std::hypot(NamedFormats[i - 1].width, NamedFormats[i - 1].height));
  }
}

TEST(NamedFormatsTest, TheMainWindowsFormatsKeepTheirOwnSizes) {
  EXPECT_DOUBLE_EQ(SensorFormats[2].Width, 3.6);
  EXPECT_DOUBLE_EQ(SensorFormats[2].Height, 2.7);
  EXPECT_DOUBLE_EQ(findNamedFormat("1/4")->width, 3.2);
}

TEST(NamedFormatsTest, DatasheetSpellingsNameTheirFormat) {
  const struct {
    const char* text;
    const char* name;  // null: none
  } cases[] = {
      {"1/2.8", "1/2.8"},
      {"1/2.8-inch", "1/2.8"},
      {"1/2.8\"", "1/2.8"},
      {" 1/2.8 in ", "1/2.8"},
      {"Type 1/2.8", "1/2.8"},
      {"1/2.8 INCH", "1/2.8"},
      {"1/2.8\u2033", "1/2.8"},
      {"1-inch", "1"},
      {"1\"", "1"},
      {"2/3-inch", "2/3"},
      {"1/1.8 type", "1/1.8"},
      {"1/2.80", nullptr},
      {"1/5", nullptr},
      {"", nullptr},
      {"inch", nullptr},
      {"1/2.8 inch inch", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NamedFormat* found = findNamedFormat(c.text);
    if (!c.name) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, c.name);
    }
  }
  EXPECT_EQ(namedFormatText(*findNamedFormat("1")), "1-inch");
  EXPECT_EQ(namedFormatText(*findNamedFormat("1/2.8")), "1/2.8-inch");
}

TEST(NamedFormatsTest, TheActiveAreaFollowsThePixels) {
  const struct {
    const char* name;
    const char* format;
    int across;
    int down;
    SensorArea area;
  } cases[] = {
      // The row's own proportions: its area as it stands.
      {"SixteenNinthsOfA169Type", "1/2.8", 3840, 2160, {5.568, 3.132}},
      {"FourThirdsOfA43Type", "1/3", 1280, 960, {4.8, 3.6}},
      // Within 1 % of 4:3 (1296 × 976 is 4:3.01): still the row's.
      {"NearlyFourThirds", "1/3", 1296, 976, {4.8, 3.6}},
      // 1/2.7's sides give a diagonal of 6.71780; at 16:9 · 16 / √337 = 5.85507, · 9 / √337
      // = 3.29348.
      {"SixteenNinthsOfA43Type", "1/2.7", 1920, 1080, {5.855, 3.293}},
      // 1/2.8's diagonal 6.38843 at 4:3: · 0.8 = 5.11075, · 0.6 = 3.83306.
      {"FourThirdsOfA169Type", "1/2.8", 2592, 1944, {5.111, 3.833}},
      // A square fisheye sensor of 1/1.8: its sides' diagonal 8.93236 / √2 = 6.31612 both ways.
      {"Square", "1/1.8", 2048, 2048, {6.316, 6.316}},
      // No pixels down known: the row's.
      {"NoPixelsDown", "1/2.7", 1920, 0, {5.371, 4.035}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SensorArea area = activeArea(*findNamedFormat(c.format), c.across, c.down);
    EXPECT_DOUBLE_EQ(area.width, c.area.width);
    EXPECT_DOUBLE_EQ(area.height, c.area.height);
  }
}

}  // namespace
}  // namespace tarvisk
