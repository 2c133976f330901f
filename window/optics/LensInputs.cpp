/*
 * Keeps the lens boxes and the caption beside them in step with a PlanCamera. The constructor
 * passes edits on through one Change callback; `read` copies the choice and the angles into a
 * camera, and `offer` decides what is visible for the camera shown. The choice's index is used
 * directly as a place in ProjectionNames, so its items must keep that table's order.
 */
#include "optics/LensInputs.h"

#include <string>
#include <vector>

#include "optics/PlanProjection.h"

namespace tarvisk {

LensInputs::LensInputs() {
  std::vector<std::string> captions;
  for (const ProjectionName& name : ProjectionNames) captions.emplace_back(name.caption);
  CboProjection.setItems(std::move(captions), 0);
  // The handlers capture `this` and look Change up when raised, so it can be assigned after
  // construction, but the object must stay at its address.
  CboProjection.Change = [this] {
    if (Change) Change();
  };
  for (PlannerEntry* entry : entries()) {
    entry->Change = [this] {
      if (Change) Change();
    };
  }
  FraLens.setVisible(false);
  FraDatasheet.setVisible(false);
}

bool LensInputs::offeringFit() const {
  return ProjectionNames[CboProjection.index()].kind == ProjectionKind::Fitted;
}

void LensInputs::read(PlanCamera& camera) const {
  camera.projection = ProjectionNames[CboProjection.index()].kind;
  const std::array<const PlannerEntry*, 3> boxes{&TxtAngleAcross, &TxtAngleDown, &TxtAngleDiagonal};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    camera.datasheetAngles[i] = readBox(boxes[i]->text(), DatasheetAngleBound).value.value_or(0);
  }
}

void LensInputs::offer(Offered offered, const PlanCamera& shownCamera) {
  FraLens.setVisible(offered != Offered::Hidden);
  const bool own = offered == Offered::OwnCamera;
  CboProjection.setEnabled(own);
  // Goes by the choice in the box, while the captions below describe `shownCamera`.
  FraDatasheet.setVisible(own && offeringFit());
  if (offered == Offered::PlacementCamera) {
    const std::string projection(projectionName(shownCamera.projection).caption);
    LblLens.setCaption("The placement's lens: " + projection +
                       (shownCamera.projection == ProjectionKind::Fitted
                            ? ". " + fitText(shownCamera)
                            : std::string()));
  } else if (own && offeringFit()) {
    LblLens.setCaption(fitText(shownCamera));
  } else {
    LblLens.setCaption("");
  }
  LblLens.setVisible(!LblLens.caption().empty());
}

void LensInputs::reset() {
  CboProjection.setItems(CboProjection.items(), 0);
  for (PlannerEntry* entry : entries()) entry->setText("");
}

}  // namespace tarvisk
