#include "planner/PlannerSheet.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvisk {

namespace {

constexpr std::string_view Degrees = "°";

struct Quantity {
  std::string number;
  std::string unit;
};

bool isNumber(std::string_view text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1;
}

// "6.5 m", "21.8°", "15 frames": a number and one word of unit.
std::optional<Quantity> quantityOf(std::string_view text) {
  if (text.ends_with(Degrees)) {
    const std::string_view number = text.substr(0, text.size() - Degrees.size());
    if (isNumber(number)) return Quantity{std::string(number), std::string(Degrees)};
    return std::nullopt;
  }
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view number = text.substr(0, space);
  const std::string_view unit = text.substr(space + 1);
  if (!isNumber(number) || unit.empty() || unit.find(' ') != std::string_view::npos) {
    return std::nullopt;
  }
  return Quantity{std::string(number), std::string(unit)};
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::string captioned(std::string_view heading, std::string_view unit) {
  return std::string(heading) + " [" + std::string(unit) + "]";
}

// Text and what follows its first ", " or ": ", the remark.
std::pair<std::string_view, std::string_view> withoutRemark(std::string_view text,
                                                            std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

void appendFigure(Sheet& sheet, std::string_view heading, std::string_view shown) {
  if (const auto across = split(shown, " × "); across.size() == 2) {
    const auto horizontal = quantityOf(across[0]);
    const auto vertical = quantityOf(across[1]);
    if (horizontal && vertical) {
      sheet.push_back(
          {captioned(std::string(heading) + ", horizontal", horizontal->unit), horizontal->number});
      sheet.push_back(
          {captioned(std::string(heading) + ", vertical", vertical->unit), vertical->number});
      return;
    }
  }
  // "5.9 to 13.7 m": where a span starts and ends.
  if (const auto ends = split(shown, " to "); ends.size() == 2 && isNumber(ends[0])) {
    if (const auto end = quantityOf(ends[1])) {
      sheet.push_back(
          {captioned(std::string(heading) + ", from", end->unit), std::string(ends[0])});
      sheet.push_back({captioned(std::string(heading) + ", to", end->unit), end->number});
      return;
    }
  }
  const auto [figure, remark] = withoutRemark(shown, ": ");
  std::vector<Quantity> quantities;
  for (std::string_view part : split(figure, ", ")) {
    const auto quantity = quantityOf(part);
    if (!quantity) {
      sheet.push_back({std::string(heading), std::string(shown)});
      return;
    }
    quantities.push_back(*quantity);
  }
  for (const Quantity& quantity : quantities) {
    sheet.push_back({captioned(heading, quantity.unit), quantity.number});
  }
  if (!remark.empty()) sheet[sheet.size() - quantities.size()].emplace_back(remark);
}

SheetLine levelCaptions() {
  return {"Level", "Density [px/m]", "From [m]", "To [m]"};
}

SheetLine levelLine(std::string_view heading, std::string_view stretch) {
  SheetLine line;
  // "Characterise (250 px/m)"
  const std::size_t open = heading.rfind(" (");
  const std::string_view density =
      open == std::string_view::npos ? std::string_view() : heading.substr(open + 2);
  if (density.ends_with(" px/m)") && isNumber(density.substr(0, density.size() - 6))) {
    line.emplace_back(heading.substr(0, open));
    line.emplace_back(density.substr(0, density.size() - 6));
  } else {
    line.emplace_back(heading);
    line.emplace_back();
  }
  // "3.5 to 4.4 m", "3.5 to 14.9 m, the far edge"
  const auto [span, remark] = withoutRemark(stretch, ", ");
  const auto ends = split(span, " to ");
  if (ends.size() == 2 && isNumber(ends[0]) && ends[1].ends_with(" m") &&
      isNumber(ends[1].substr(0, ends[1].size() - 2))) {
    line.emplace_back(ends[0]);
    line.emplace_back(ends[1].substr(0, ends[1].size() - 2));
    if (!remark.empty()) line.emplace_back(remark);
  } else {
    line.emplace_back(stretch);
  }
  return line;
}

}  // namespace tarvisk
