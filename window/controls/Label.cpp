/*
 * Builds control-array names: family "Box" with index 2 gives "Box(2)".
 */
#include "controls/Label.h"

namespace tarvisk {

std::string memberName(std::string_view family, std::size_t index) {
  std::string name(family);
  name += '(';
  name += std::to_string(index);
  name += ')';
  return name;
}

}  // namespace tarvisk
