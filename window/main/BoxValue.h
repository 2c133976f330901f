#pragma once

#include <optional>

#include "calculators/NumberText.h"
#include "controls/TextBox.h"

namespace tarvisk {

// The number a calculator reads from a box: an empty box counts as 0; a text that is not a
// number gives none.
inline std::optional<double> boxValue(const TextBox& box) {
  if (box.text().empty()) return 0.0;
  return parseStrict(box.text());
}

}  // namespace tarvisk
