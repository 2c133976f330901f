#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MessageBox.h"
#include "RecordingMessageBox.h"

namespace tarvisk {

// The three messages of the entry fields, and a readable form in which a test compares what the
// window asked to show with what it expects.
struct Message {
  std::string_view text;
  MessageIcon icon;
};

inline constexpr Message ValueLimit{"MaxValue is 1500.", MessageIcon::Warning};
inline constexpr Message AboveMax{
    "MAX of F value of the camera has been exceeded. Please rewrite correct num.",
    MessageIcon::None};
inline constexpr Message BelowMin{
    "MIN of F value of the camera has been exceeded. Please rewrite correct num.",
    MessageIcon::None};

inline std::string describe(std::string_view caption, std::string_view text, MessageIcon icon) {
  return std::string(caption) + " | " + std::string(text) +
         (icon == MessageIcon::Warning ? " | warning" : " | no icon");
}

inline std::vector<std::string> describe(const std::vector<RecordingMessageBox::Shown>& shown) {
  std::vector<std::string> result;
  for (const auto& s : shown) result.push_back(describe(s.caption, s.text, s.icon));
  return result;
}

inline std::vector<std::string> describe(const std::vector<Message>& expected) {
  std::vector<std::string> result;
  for (const auto& m : expected) result.push_back(describe("Tarvisk", m.text, m.icon));
  return result;
}

}  // namespace tarvisk
