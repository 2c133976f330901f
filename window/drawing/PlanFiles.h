#pragma once

// The plan files of a site's floors. A floor names its plan relative to the site file's folder,
// so that a site and its plans move together; a site saved nowhere yet names them in full, and
// saving it (or saving it elsewhere) names them again from the new folder.

#include <string>
#include <string_view>
#include <vector>

#include "site/Site.h"

namespace tarvisk {

enum class PlanKind { Grid, Picture, Svg, Pdf };

// What the file is drawn as, by its suffix; a floor without a plan is a grid in metres.
PlanKind planKind(std::string_view planFile);

// The plan's file in full, for reading it, from the floor's name for it and the site file's path
// (empty for a site saved nowhere).
std::string planPath(std::string_view planFile, std::string_view sitePath);

// The floor's name for a plan file given in full: relative to the site file's folder, or in full
// while the site is saved nowhere.
std::string planFileName(std::string_view fullPath, std::string_view sitePath);

// The site's plan files named as they are to be from `to`, a site file saved from `from`.
void rebasePlans(Site& site, std::string_view from, std::string_view to);

// A copy to hand over: the site file and its plans side by side in one folder.
struct HandOverCopy {
  struct Plan {
    std::string source;  // in full
    std::string name;    // the file's name in the folder
  };
  Site site;  // its plans named by their files' names alone
  std::vector<Plan> plans;
};

// Two plans of one name in different folders are told apart as "plan 2.png".
HandOverCopy handOverCopy(const Site& site, std::string_view sitePath);

}  // namespace tarvisk
