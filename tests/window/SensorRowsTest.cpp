/*
 * Checks how the form switches and clears the rows of sensor types 2 to 5. The parameterised tests
 * run once for each type and compare the chosen type's rows with those of the other three. The
 * plain tests cover numbers outside the range and disabling without enabling first. Both work
 * through the fixture's helpers, which mark the values and read the enabled state of the labels in
 * a type's angle, focal length and distance rows.
 */
#include <gtest/gtest.h>

#include "LoadedWindow.h"

namespace tarvisk {
namespace {

struct SensorRows : LoadedWindow {
  // Marks every value so that a reset to "0" shows.
  void markAllValues() {
    // Cell 0 of an angle row is its caption, so marking starts at 1 and covers the six values.
    for (std::int16_t n = 2; n <= 5; ++n) {
      for (std::size_t i = 1; i < 7; ++i) (*form.angleRowOf(n))[i].setCaption("7.7");
      (*form.focalRowOf(n))[1].setCaption("7.7");
      (*form.distanceRowOf(n))[1].setCaption("7.7");
    }
  }

  // Rows with mixed states fail for both true and false, so asking for false demands more than
  // negating the answer for true.
  bool rowsEnabled(std::int16_t n, bool enabled) {
    for (const Label& l : *form.angleRowOf(n))
      if (l.enabled() != enabled) return false;
    for (const Label& l : *form.focalRowOf(n))
      if (l.enabled() != enabled) return false;
    for (const Label& l : *form.distanceRowOf(n))
      if (l.enabled() != enabled) return false;
    return true;
  }
};

class EachSensorType : public SensorRows, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(EachSensorType, DisableLeavesOnlyItsOwnRowsEnabledCaptionsIncluded) {
  const std::int16_t chosen = GetParam();
  // Enabling comes first because disabling the others does not turn the chosen rows on.
  form.EnableSensorRows();
  form.DisableOtherSensorRows(chosen);
  for (std::int16_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(rowsEnabled(n, n == chosen));
  }
}

TEST_P(EachSensorType, ZeroResetsOtherAngleAndDistanceValuesButNoFocalLength) {
  const std::int16_t chosen = GetParam();
  markAllValues();
  form.ZeroOtherSensorRows(chosen);
  for (std::int16_t n = 2; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::string expected = n == chosen ? "7.7" : "0";
    EXPECT_EQ(values(*form.angleRowOf(n)), std::vector<std::string>(6, expected));
    EXPECT_EQ((*form.distanceRowOf(n))[1].caption(), expected);
    EXPECT_EQ((*form.focalRowOf(n))[1].caption(), "7.7");
    EXPECT_EQ((*form.angleRowOf(n))[0].caption(), "1/" + std::to_string(n) + "type");
  }
}

INSTANTIATE_TEST_SUITE_P(TwoToFive, EachSensorType, ::testing::Values<std::int16_t>(2, 3, 4, 5),
                         [](const auto& row) { return "Type" + std::to_string(row.param); });

TEST_F(SensorRows, OutOfRangeTypeChangesNothing) {
  for (std::int16_t n : {std::int16_t{0}, std::int16_t{1}, std::int16_t{6}, std::int16_t{-3}}) {
    SCOPED_TRACE(n);
    markAllValues();
    form.EnableSensorRows();
    form.DisableOtherSensorRows(n);
    form.ZeroOtherSensorRows(n);
    for (std::int16_t m = 2; m <= 5; ++m) {
      EXPECT_TRUE(rowsEnabled(m, true));
      EXPECT_EQ(values(*form.angleRowOf(m)), std::vector<std::string>(6, "7.7"));
      EXPECT_EQ((*form.distanceRowOf(m))[1].caption(), "7.7");
    }
  }
}

TEST_F(SensorRows, DisableEnablesNothingByItself) {
  form.DisableOtherSensorRows(2);
  form.DisableOtherSensorRows(3);
  // The first call leaves types 3, 4 and 5 off and the second 2, 4 and 5, so sparing type 3 does
  // not bring it back.
  EXPECT_FALSE(rowsEnabled(2, true));
  EXPECT_TRUE(rowsEnabled(3, false));
  form.EnableSensorRows();
  for (std::int16_t n = 2; n <= 5; ++n) EXPECT_TRUE(rowsEnabled(n, true));
}

}  // namespace
}  // namespace tarvisk
