#pragma once

#include <cstddef>
#include <string_view>

#include "MessageBox.h"

namespace tarvisk {

// Answers every message at once, as a person pressing OK would, and counts them: a benchmarked
// path that raises a message is not the path it claims to measure.
class BenchMessageBox : public MessageBox {
 public:
  void show(std::string_view, std::string_view, MessageIcon) override { ++shown; }

  std::size_t shown = 0;
};

}  // namespace tarvisk
