#pragma once

#include <string>
#include <vector>

#include "controls/MessageBox.h"

namespace tarvisk {

// Stands in for the modal dialog: records what the window asked to show and returns at once, as
// a person pressing OK would.
class RecordingMessageBox : public MessageBox {
 public:
  struct Shown {
    std::string caption;
    std::string text;
    MessageIcon icon;
  };

  void show(std::string_view caption, std::string_view text, MessageIcon icon) override {
    shown.push_back({std::string(caption), std::string(text), icon});
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Shown& s : shown) result.push_back(s.text);
    return result;
  }

  std::vector<Shown> shown;
};

}  // namespace tarvisk
