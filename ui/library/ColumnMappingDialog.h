#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/CameraLibrary.h"

class QWidget;

namespace tarvisk {

// The columns of a maker's table mapped to a camera's fields: a list of the table's headings for
// each field, starting from `proposed`; OK only while the mapping gives all a camera needs (the
// model says what it lacks). None when cancelled.
std::optional<CsvMapping> askColumnMapping(QWidget* parent,
                                           const std::vector<std::string>& headings,
                                           const CsvMapping& proposed);

}  // namespace tarvisk
