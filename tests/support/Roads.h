#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "Typing.h"
#include "main/FrmMain.h"

namespace tarvisk {

// Where the list offers the item; none when it does not.
inline std::optional<int> itemIndex(const ListBox& list, std::string_view item) {
  const auto found = std::find(list.items().begin(), list.items().end(), item);
  if (found == list.items().end()) return std::nullopt;
  return static_cast<int>(found - list.items().begin());
}

// A person clicks the item with this text; false when the list does not offer it.
inline bool chooseItem(ListBox& list, std::string_view item) {
  const std::optional<int> index = itemIndex(list, item);
  if (!index) return false;
  list.selectItem(*index);
  return true;
}

// A person clicks the camera type, then the camera; false when the type does not offer it.
inline bool chooseCamera(FrmMain& form, std::size_t cameraType, std::string_view model) {
  form.OptCameraType.click(cameraType);
  return chooseItem(form.LstCamera, model);
}

// The camera and lens of the typical road: the box camera "KT-B610", its lens "KT-VZ31/8S". False
// when a list does not offer its item.
inline bool chooseTypicalCamera(FrmMain& form) {
  return chooseCamera(form, 0, "KT-B610") && chooseItem(form.LstLens, "KT-VZ31/8S");
}

// The typical road: that camera and lens, then a distance of 10 m in the angle calculator.
inline bool takeTypicalRoad(FrmMain& form) {
  if (!chooseTypicalCamera(form)) return false;
  enter(form.Txt_ang_L, "10");
  return true;
}

}  // namespace tarvisk
