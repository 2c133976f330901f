/*
 * Pins down the two density editions: their names, their levels in order and the figures quoted
 * for them. One parameterised test walks an edition's levels, checks each against the one before
 * it, and collects names and texts to compare with the expected lists. A separate test fixes the
 * order in which the editions are offered.
 */
#include "planning/DensityEditions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculators/NumberText.h"

namespace tarvisk {
namespace {

struct EditionCase {
  std::string name;
  DensityStandard standard;
  std::string_view editionName;
  // Runs parallel to densityTexts, lowest level first: in En2015 the third name, Observe, goes
  // with 62.5.
  std::vector<std::string_view> levelNames;
  std::vector<std::string_view> densityTexts;
};

class DensityEditionTest : public testing::TestWithParam<EditionCase> {};

TEST_P(DensityEditionTest, HoldsItsLevelsFromTheLowestUpWithTheirTexts) {
  const EditionCase& c = GetParam();
  const DensityEdition& edition = densityEdition(c.standard);
  EXPECT_EQ(edition.name, c.editionName);
  std::vector<std::string_view> names;
  std::vector<std::string_view> texts;
  // Starting from 0 makes the first density positive, and the strict comparison also refuses two
  // equal neighbours.
  double below = 0;
  for (const DensityLevel& level : edition.levels) {
    names.push_back(level.name);
    texts.push_back(level.pixelsPerMetreText);
    // The text is the density itself, so a tip that quotes it tells the figure judged by.
    EXPECT_EQ(parseStrict(level.pixelsPerMetreText), level.pixelsPerMetre) << level.name;
    EXPECT_GT(level.pixelsPerMetre, below) << level.name;
    below = level.pixelsPerMetre;
  }
  // Comparing whole lists also catches a missing, extra or swapped level, which the checks inside
  // the loop could let pass.
  EXPECT_EQ(names, c.levelNames);
  EXPECT_EQ(texts, c.densityTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, DensityEditionTest,
    testing::Values(EditionCase{"Iec2025",
                                DensityStandard::Iec2025,
                                "IEC 62676-4:2025",
                                {"Overview", "Outline", "Discern", "Perceive", "Characterise",
                                 "Validate", "Scrutinise"},
                                {"20", "40", "80", "125", "250", "500", "1500"}},
                    EditionCase{
                        "En2015",
                        DensityStandard::En2015,
                        "EN 62676-4:2015",
                        {"Monitor", "Detect", "Observe", "Recognise", "Identify", "Inspect"},
                        {"12.5", "25", "62.5", "125", "250", "1000"}}),
    [](const testing::TestParamInfo<EditionCase>& row) { return row.param.name; });

TEST(DensityStandardsTest, OfferTheNewestEditionFirst) {
  EXPECT_EQ(DensityStandards.front(), DensityStandard::Iec2025);
  EXPECT_EQ(DensityStandards.back(), DensityStandard::En2015);
}

}  // namespace
}  // namespace tarvisk
