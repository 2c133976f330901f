/*
 * Checks what the main window shows by reading its boxes, captions and tips as text, and reports
 * the first rule that is broken. Input lengths come first, then the angle rows with their tips,
 * the focal-length label's list, the focal and distance rows, and last the illumination figure.
 * Captions are judged by their written form, without turning them into numbers. Tips are also held
 * against the form's state, such as the chosen camera and whether the cell is enabled. An empty
 * tip is accepted everywhere.
 */
#include "WindowInvariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "calculators/CodeUnits.h"
#include "calculators/SensorFormats.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

namespace {

// Digits, a point and exactly `decimals` digits: what the display patterns write.
bool isFixedPoint(std::string_view text, std::size_t decimals) {
  // For 12.5 and one decimal, the point is at 2 and 4 - 2 - 1 leaves one digit. A text that starts
  // with the point is refused.
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point == 0) return false;
  if (text.size() - point - 1 != decimals) return false;
  // Only the first point is exempt, so a sign, a space or a second point fails here: 1.2.3 has
  // three characters after its first point but is still refused when three decimals are asked.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != point && !isDigit(text[i])) return false;
  }
  return true;
}

std::string shows(const Label& label) {
  return label.name() + " shows \"" + label.caption() + "\"";
}

// Item 0 is the row caption; the others are values.
template <std::size_t N>
std::optional<std::string> rowFault(const LabelArray<N>& row) {
  for (std::size_t i = 1; i < N; ++i) {
    const std::string& caption = row[i].caption();
    // The bare 0 has no point, so it needs its own exception.
    if (caption != "0" && !isFixedPoint(caption, 1)) {
      return shows(row[i]) + ", not 0 or a ##0.0 number";
    }
  }
  return std::nullopt;
}

bool hasNonNumber(std::string_view text) {
  return text.find("nan") != std::string_view::npos || text.find("inf") != std::string_view::npos;
}

// A width cell's tip speaks of the width the cell shows, and only while the cell is enabled, shows
// a width above 0 and a camera is chosen; no other cell of the grid has a tip.
std::optional<std::string> widthTipFault(const FrmMain& form, const LabelArray<7>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Label& cell = row[i];
    if (cell.toolTip().empty()) continue;
    const std::string fault = cell.name() + " has the tip \"" + cell.toolTip() + "\"";
    // Index 1 is the row's width cell; a tip on any of the other six is a fault whatever it says.
    if (i != 1) return fault + ", but it shows no width";
    if (form.LstCamera.text().empty()) return fault + " with no camera chosen";
    if (!cell.enabled()) return fault + " while disabled";
    if (cell.caption() == "0" || cell.caption() == "0.0") return fault + " over no width";
    // The words around the figure pin it down: a cell showing 2.5 is not satisfied by a tip about
    // 12.5 m, as a search for the number alone would be.
    if (cell.toolTip().find(" px over " + cell.caption() + " m: ") == std::string::npos)
      return fault + ", not about the width it shows";
    if (hasNonNumber(cell.toolTip())) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> reachTipFault(const FrmMain& form) {
  const std::string& tip = form.LBL_Focallength.toolTip();
  if (tip.empty()) return std::nullopt;
  const std::string fault = "LBL_Focallength has the tip \"" + tip + "\"";
  if (form.LstCamera.text().empty() || form.strFMin.empty()) return fault + " with no range";
  // With no line break, find gives npos and substr takes the whole tip, which then fails the line
  // count below unless the edition has no levels.
  const std::string_view firstLine = std::string_view(tip).substr(0, tip.find('\n'));
  const auto edition =
      std::find_if(DensityStandards.begin(), DensityStandards.end(),
                   [&](DensityStandard s) { return densityEdition(s).name == firstLine; });
  if (edition == DensityStandards.end()) return fault + ", not first naming an edition";
  // Line breaks are counted, not lines: the edition's name and three levels make four lines with
  // three breaks. A trailing break would count as one too many.
  const auto lines = static_cast<std::size_t>(std::count(tip.begin(), tip.end(), '\n'));
  if (lines != densityEdition(*edition).levels.size()) return fault + ", not one line a level";
  if (hasNonNumber(tip)) return fault;
  return std::nullopt;
}

// A focal-length or distance cell's tip sits on the chosen camera's row alone, while the cell is
// enabled and shows a figure above 0, and judges that figure by an edition it names.
std::optional<std::string> objectTipFault(const FrmMain& form, const LabelArray<2>& row,
                                          std::int16_t SensorType) {
  const Label& cell = row[1];
  if (row[0].toolTip().empty() && cell.toolTip().empty()) return std::nullopt;
  const std::string fault = cell.name() + " has the tip \"" + cell.toolTip() + "\"";
  // The caption cell is tested as well, so a tip placed on it by mistake is reported even when the
  // value cell has none.
  if (!row[0].toolTip().empty()) return fault + ", and its caption one too";
  const CameraSpec* camera = form.selection().camera;
  if (!camera) return fault + " with no camera chosen";
  if (camera->SensorType != SensorType) return fault + ", not on the camera's row";
  if (!cell.enabled()) return fault + " while disabled";
  if (cell.caption() == "0" || cell.caption() == "0.0") return fault + " over no figure";
  // The name may stand anywhere in this tip, unlike the focal-length label's list, where it must
  // be the whole first line.
  const bool namesEdition =
      std::any_of(DensityStandards.begin(), DensityStandards.end(), [&](DensityStandard s) {
        return cell.toolTip().find(densityEdition(s).name) != std::string::npos;
      });
  if (!namesEdition) return fault + ", naming no edition";
  if (hasNonNumber(cell.toolTip())) return fault;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkInvariants(const FrmMain& form) {
  for (const EntryField& field : form.entryFields()) {
    // A box keeps one character fewer than its trimLimit: a limit of 6 allows 5. The limit must be
    // at least 1, since 0 would wrap to a huge size and the test could not fail.
    const std::size_t kept = static_cast<std::size_t>(field.trimLimit - 1);
    const std::size_t held = field.box->text().size();
    if (held > kept) {
      return field.box->name() + " holds " + std::to_string(held) + " characters, more than the " +
             std::to_string(kept) + " it keeps";
    }
  }
  for (const LabelArray<7>* row : form.angleRows()) {
    // The figures are checked before the tips, so the tip check can compare against a caption
    // already known to be well formed.
    if (auto fault = rowFault(*row)) return fault;
    if (auto fault = widthTipFault(form, *row)) return fault;
  }
  if (auto fault = reachTipFault(form)) return fault;
  // Both calls must return the same type, as the braced list is deduced from them. The figures of
  // both groups are checked before any of their tips.
  for (const auto rows : {form.focalRows(), form.distanceRows()}) {
    for (const LabelArray<2>* row : rows) {
      if (auto fault = rowFault(*row)) return fault;
    }
  }
  for (const auto rows : {form.focalRows(), form.distanceRows()}) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Rows and sensor formats are paired by position alone. Reordering one without the other
      // would report tips on the right row as misplaced, and there must be a format for every row.
      if (auto fault = objectTipFault(form, *rows[r], SensorFormats[r].SensorType)) return fault;
    }
  }
  const std::string& m1 = form.lblillumination_M1.caption();
  // So 0.0123 passes, while -0.0123 fails on its sign and 0.012 on its missing digit.
  if (!m1.empty() && m1 != "NULL" && !isFixedPoint(m1, 4)) {
    return shows(form.lblillumination_M1) + ", not empty, NULL or a ##0.0000 number";
  }
  return std::nullopt;
}

}  // namespace tarvisk
