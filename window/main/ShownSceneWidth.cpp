/*
 * Works a row's scene width out afresh from the input boxes, after its cell has shown there is
 * one.
 */
#include "main/ShownSceneWidth.h"

#include "calculators/Calculators.h"
#include "calculators/NumberText.h"

namespace tarvisk {

std::optional<double> shownSceneWidth(const FrmMain& form, std::size_t r) {
  const Label& widthCell = (*form.angleRows()[r])[1];
  if (!widthCell.enabled() || !(parseLenient(widthCell.caption()) > 0)) return std::nullopt;
  const std::optional<double> f = parseStrict(form.Txt_ang_f.text());
  const std::optional<double> L = parseStrict(form.Txt_ang_L.text());
  if (!f || !L || !(*f > 0) || !(*L > 0)) return std::nullopt;
  // The same r picks the row and the format, so both must keep one order.
  return sceneView(SensorFormats[r], *f, *L).sizeW;
}

}  // namespace tarvisk
