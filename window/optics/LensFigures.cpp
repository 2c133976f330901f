/*
 * Prepares figures about a camera's view, each as numbers with units and as a sentence. Lengths
 * and densities are cut down, not rounded, so that none claims more than is reached.
 */
#include "optics/LensFigures.h"

#include <string>

namespace tarvisk {

std::vector<LevelRing> ringsOf(const Mounting& m, const MountingView& v,
                               const DensityEdition& edition) {
  std::vector<LevelRing> rings;
  if (!isCeilingFisheye(m, v)) return rings;
  const std::vector<GroundRing> radii = levelRings(m, edition);
  for (std::size_t i = radii.size(); i-- > 0;) {
    if (!radii[i].radius) continue;
    // radii and edition.levels run in step, here from last to first. The ring points into edition,
    // which must outlive it.
    rings.push_back({&edition.levels[i], *radii[i].radius, radii[i].toViewEdge});
  }
  return rings;
}

Figure ringFigure(const LevelRing& ring) {
  Figure figure;
  figure.numbers = {tenths(ring.radius, Rounding::CutDown, "m", "radius")};
  if (ring.toViewEdge) {
    figure.remark = "to the edge of the view";
    figure.text = "to the edge of the view, " + figure.numbers[0].digits + " m";
  } else {
    figure.remark = "of the point below";
    figure.text = "within " + figure.numbers[0].digits + " m of the point below";
  }
  return figure;
}

Figure withEdgeDensity(Figure density, const OffAxisDensity& edge) {
  // With no density to add to, the edge figure is left out too.
  if (density.numbers.empty()) return density;
  FigureNumber atEdge = tenths(edge.lower(), Rounding::CutDown, "px/m", "at the frame's edge");
  // The digits are read before atEdge is moved away below.
  density.text += "; at the frame's edge " + atEdge.digits + " px/m";
  density.numbers.push_back(std::move(atEdge));
  return density;
}

}  // namespace tarvisk
