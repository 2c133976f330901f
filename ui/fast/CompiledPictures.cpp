#include "fast/CompiledPictures.h"

#include <cstddef>

namespace tarvisk {

QPainterPath outlinePath(std::span<const OutlineElement> elements, Qt::FillRule rule) {
  QPainterPath path;
  path.setFillRule(rule);
  path.reserve(static_cast<int>(elements.size()));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const OutlineElement& e = elements[i];
    switch (e.type) {
      case QPainterPath::MoveToElement: path.moveTo(e.x, e.y); break;
      case QPainterPath::LineToElement: path.lineTo(e.x, e.y); break;
      case QPainterPath::CurveToElement:
        // A curve's element holds its first control point; the next two hold the second one and
        // the end point.
        if (i + 2 < elements.size()) {
          path.cubicTo(e.x, e.y, elements[i + 1].x, elements[i + 1].y, elements[i + 2].x,
                       elements[i + 2].y);
          i += 2;
        }
        break;
      default: break;
    }
  }
  return path;
}

}  // namespace tarvisk
