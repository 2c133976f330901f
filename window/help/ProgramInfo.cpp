/*
 * Builds the program's own description from the constants in its header and the version macro the
 * build defines. The name and version are joined in one function, whose result also opens the
 * About lines.
 */
#include "help/ProgramInfo.h"

namespace tarvisk {

std::string_view program::version() {
  return TARVISK_VERSION;
}

std::string program::nameAndVersion() {
  return std::string(Name) + " " + std::string(version());
}

std::vector<std::string> aboutLines(std::string_view qtVersion) {
  std::string summary(program::Summary);
  return {
      program::nameAndVersion(),
      std::string(program::Name) + " is a " + summary +
          ": scene sizes, angles of view, the focal length or distance that frames an object, "
          "and minimum illumination, narrowed to a camera and lens from its catalogue.",
      "Licence: " + std::string(program::Licence) + ".",
      "Runs on Qt " + std::string(qtVersion) + ".",
  };
}

}  // namespace tarvisk
