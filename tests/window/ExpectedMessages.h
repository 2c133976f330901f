#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingMessageBox.h"
#include "Typing.h"
#include "controls/MessageBox.h"
#include "controls/TextBox.h"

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

// Keys typed into a box that holds `start`, and what must follow: the text the box then holds,
// the code of the last key as the handlers left it, and the messages shown on the way.
struct TypedKeys {
  std::string start;
  std::optional<Caret> caret;
  std::u16string keys;
  std::string expected;
  std::int16_t lastCode;
  std::vector<Message> messages;
};

inline void expectTyped(TextBox& box, const TypedKeys& typed, const RecordingMessageBox& messages) {
  const std::optional<std::int16_t> lastCode = typeFrom(box, typed.start, typed.caret, typed.keys);
  EXPECT_EQ(std::string(box.text().begin(), box.text().end()), typed.expected);
  EXPECT_EQ(lastCode, typed.lastCode);
  EXPECT_EQ(describe(messages.shown), describe(typed.messages));
}

}  // namespace tarvisk
