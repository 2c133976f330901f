#pragma once

#include <string_view>

#include "engine/Figure.h"
#include "engine/PlanFigures.h"
#include "sheet/SheetText.h"

namespace tarvisk {

// The planner's figures as a spreadsheet reads them: each number in a cell of its own with its
// unit in the caption ("Slant distance to the target [m]", 6.5), the two angles of view and the
// two ends of a span on lines of their own, and a figure's remark in a cell after its number. A
// figure without a number ("–", "below Overview", "none: the top of the view is above the
// horizon") stands as it is shown.
void appendFigure(Sheet& sheet, std::string_view heading, const Figure& figure);

// The caption line of the level rows.
SheetLine levelCaptions();
// A level's row under those captions: its name, its density, where its stretch starts and ends,
// and a remark such as "the far edge"; a stretch that is no span of ground ("not reached in
// view") stands in the From cell as it is shown.
SheetLine levelLine(const LevelRow& row);

}  // namespace tarvisk
