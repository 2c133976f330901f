/*
 * Turns the plan names that floors hold into full paths and back, and builds on that to move a
 * site's names to another folder or to gather its plans under names that do not clash. Paths are
 * worked on as text alone: no file is opened or looked for here.
 */
#include "drawing/PlanFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace tarvisk {

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, so the bytes of other UTF-8 characters stay whole.
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Going through u8string has the text read as UTF-8, whatever the platform's own narrow encoding
// is.
fs::path pathOf(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string textOf(const fs::path& path) {
  // The generic form has forward slashes, so a relative name reads the same on each platform.
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

fs::path folderOf(std::string_view sitePath) {
  return pathOf(sitePath).parent_path();
}

}  // namespace

PlanKind planKind(std::string_view planFile) {
  if (planFile.empty()) return PlanKind::Grid;
  const std::string suffix = lowered(textOf(pathOf(planFile).extension()));
  if (suffix == ".svg" || suffix == ".svgz") return PlanKind::Svg;
  if (suffix == ".pdf") return PlanKind::Pdf;
  return PlanKind::Picture;
}

std::string planPath(std::string_view planFile, std::string_view sitePath) {
  const fs::path plan = pathOf(planFile);
  if (planFile.empty() || plan.is_absolute() || sitePath.empty()) return std::string(planFile);
  // From a site file in "/work/site", "../plans/a.pdf" becomes "/work/plans/a.pdf".
  return textOf((folderOf(sitePath) / plan).lexically_normal());
}

std::string planFileName(std::string_view fullPath, std::string_view sitePath) {
  const fs::path plan = pathOf(fullPath);
  if (sitePath.empty() || !plan.is_absolute()) return std::string(fullPath);
  const fs::path relative = plan.lexically_normal().lexically_relative(folderOf(sitePath));
  // No relative path exists between two Windows drives, for one; the plan then keeps its full
  // name.
  return relative.empty() ? std::string(fullPath) : textOf(relative);
}

void rebasePlans(Site& site, std::string_view from, std::string_view to) {
  for (Floor& floor : site.floors) {
    if (floor.planFile.empty()) continue;
    // The full path is the step between: relative to the old folder first, then named from the new
    // one.
    floor.planFile = planFileName(planPath(floor.planFile, from), to);
  }
}

HandOverCopy handOverCopy(const Site& site, std::string_view sitePath) {
  HandOverCopy copy{site, {}};
  std::map<std::string, std::string> named;  // a plan's full path to its name in the folder
  std::set<std::string> taken;
  for (Floor& floor : copy.site.floors) {
    if (floor.planFile.empty()) continue;
    const std::string source = planPath(floor.planFile, sitePath);
    // Floors that share a plan file share one copy of it and one name.
    auto found = named.find(source);
    if (found == named.end()) {
      const fs::path path = pathOf(source);
      const std::string stem = textOf(path.stem());
      const std::string suffix = textOf(path.extension());
      std::string name = stem + suffix;
      // Names are compared in lower case, since "Plan.png" and "plan.png" would be one file where
      // the file system ignores case.
      for (int n = 2; taken.count(lowered(name)); ++n) {
        name = stem + " " + std::to_string(n) + suffix;
      }
      taken.insert(lowered(name));
      found = named.emplace(source, name).first;
      copy.plans.push_back({source, name});
    }
    floor.planFile = found->second;
  }
  return copy;
}

}  // namespace tarvisk
