/*
 * Turns figures into spreadsheet rows, using a figure's separate numbers where it has them and its
 * shown text where it has not.
 */
#include "planner/PlannerSheet.h"

#include <string>

namespace tarvisk {

void appendFigure(Sheet& sheet, std::string_view heading, const Figure& figure) {
  if (figure.numbers.empty()) {
    sheet.push_back({std::string(heading), figure.text});
    return;
  }
  const std::size_t first = sheet.size();
  for (const FigureNumber& number : figure.numbers) {
    std::string caption(heading);
    if (!number.part.empty()) caption += ", " + std::string(number.part);
    sheet.push_back({caption + " [" + std::string(number.unit) + "]", number.digits});
  }
  // The remark goes on the row of the figure's first number, even when a second number added
  // another row below.
  if (!figure.remark.empty()) sheet[first].push_back(figure.remark);
}

SheetLine levelCaptions() {
  return {"Level", "Density [px/m]", "From [m]", "To [m]"};
}

SheetLine levelLine(const LevelRow& row) {
  SheetLine line{std::string(row.level->name), std::string(row.level->pixelsPerMetreText)};
  const Figure& stretch = row.stretch;
  // Only a start and an end together fill both columns; a remark then takes a fifth cell, past the
  // four captions.
  if (stretch.numbers.size() != 2) {
    line.push_back(stretch.text);
    return line;
  }
  line.push_back(stretch.numbers[0].digits);
  line.push_back(stretch.numbers[1].digits);
  if (!stretch.remark.empty()) line.push_back(stretch.remark);
  return line;
}

}  // namespace tarvisk
