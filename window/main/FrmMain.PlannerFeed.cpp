/*
 * Gives the mounting planner copies of the camera, lens, range and focal length the window now
 * shows.
 */
#include "main/FrmMain.h"
#include "calculators/NumberText.h"

namespace tarvisk {

std::optional<WindowCamera> FrmMain::chosenCamera() const {
  if (!selection_.camera) return std::nullopt;
  // LstCamera_Click sets camera and format together, so format needs no test of its own; an
  // unchosen lens becomes an empty name.
  const PlanCamera camera{std::string(selection_.camera->Model),
                          selection_.lens ? std::string(selection_.lens->Model) : std::string(),
                          selection_.format->Width, selection_.format->Height,
                          selection_.camera->PixelsA};
  return WindowCamera{camera, selection_.range, selectionText(selection_)};
}

std::optional<double> FrmMain::windowFocalLength() const {
  return parseStrict(Txt_ang_f.text());
}

}  // namespace tarvisk
