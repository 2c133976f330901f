#include "main/FrmMain.h"
#include "calculators/NumberText.h"
#include "main/NumericEntry.h"

namespace tarvisk {

void FrmMain::InputBox_GotFocus(const EntryField& field) {
  field.box->setSelection(0, field.box->text().size());
}

void FrmMain::InputBox_KeyPress(const EntryField& field, std::int16_t& KeyAscii) {
  FilterNumericKey(KeyAscii, field.keyLimit, *field.box, messages_);
  switch (field.followUp) {
    case KeyFollowUp::NameLastEdited:
      // A refused key counts too: the box was typed into.
      strLastEdited = field.box->name();
      break;
    case KeyFollowUp::CheckFocalRange: CheckFocalRange(KeyAscii, *field.box); break;
    case KeyFollowUp::Nothing: break;
  }
}

void FrmMain::InputBox_Change(const EntryField& field) {
  TrimToMaxLength(*field.box, field.trimLimit);
  (this->*field.calculate)();
}

void FrmMain::CheckFocalRange(std::int16_t& KeyAscii, TextBox& box) {
  if (strFMax.empty() || strFMin.empty()) return;
  // A cancelled key (0) or a backspace (8) ends the number, so the candidate is the text itself.
  const std::u16string candidate =
      box.text() + static_cast<char16_t>(static_cast<std::uint16_t>(KeyAscii));
  const double value = parseLenient(candidate);
  const double shortest = parseLenient(strFMin);
  // A built-in lens of one focal length has no longest focal length ("-"): its range is that one
  // length, as for a lens whose two ends are equal.
  const double longest = strFMax == "-" ? shortest : parseLenient(strFMax);

  if (longest < value) {
    showMessage("MAX of F value of the camera has been exceeded. Please rewrite correct num.",
                MessageIcon::None);
  } else if (shortest > value) {
    showMessage("MIN of F value of the camera has been exceeded. Please rewrite correct num.",
                MessageIcon::None);
  } else {
    return;
  }
  KeyAscii = 0;
  box.setText(std::string_view(strFMin));
}

}  // namespace tarvisk
