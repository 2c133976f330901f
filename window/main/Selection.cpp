/*
 * Words a Selection as one line; a chosen lens goes before the test for a built-in one.
 */
#include "main/Selection.h"

#include "calculators/NumberText.h"
#include "main/CatalogueText.h"

namespace tarvisk {

std::string selectionText(const Selection& selection) {
  if (!selection.camera) return {};
  std::string text(selection.camera->Model);
  if (selection.lens) {
    text.append(" with ").append(selection.lens->Model);
  } else if (selection.camera->FMin != "0") {
    text += ", built-in lens";
  } else {
    text += ", no lens chosen";
  }
  // Relies on format being set whenever camera is.
  return text.append(", ").append(selection.format->Name).append("type");
}

}  // namespace tarvisk
