#pragma once

#include <string_view>

namespace tarvisk {

enum class MessageIcon { None, Warning };

inline constexpr std::string_view ApplicationTitle = "Tarvisk";

// A modal message with a single OK button. The window asks; the binding shows a real dialog and
// tests record what was asked.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
};

}  // namespace tarvisk
