#pragma once

#include <string_view>

#include "controls/MessageBox.h"

namespace tarvisk {

// The window's messages as real modal dialogs with a single OK button, over the active window.
class QtMessageBox : public MessageBox {
 public:
  void show(std::string_view caption, std::string_view text, MessageIcon icon) override;
};

}  // namespace tarvisk
