/*
 * Draws a floor's obstacles, walls and zones, the shape being drawn and a coloured map of coverage
 * levels, as items in a scene measured in metres. The items read shapes from the model at each
 * paint and keep only boxes, label texts and the next point, so a change in the model has to be
 * followed by changed(). The shape items reset the painter and map points to the device
 * themselves, which keeps lines, handles and text the same size at any zoom; their bounding boxes
 * turn those pixel margins back into metres.
 */
#include "drawing/ShapeItems.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "common/QtText.h"
#include "coverage/Sightlines.h"
#include "planner/DrawingRules.h"

namespace tarvisk {

namespace {

QPointF pointOf(coverage::Xy point) {
  return {point.x, point.y};
}

QPolygonF polygonOf(const QTransform& toDevice, const std::vector<coverage::Xy>& points) {
  QPolygonF shape;
  for (const coverage::Xy& point : points) shape << toDevice.map(pointOf(point));
  return shape;
}

// Each point counts as a tiny square because QRectF's union ignores a rectangle of no width and
// height, so a lone point would be lost. No points give a null box, which boundingRect() checks
// for.
QRectF rectOf(const std::vector<coverage::Xy>& points) {
  QRectF box;
  for (const coverage::Xy& point : points) box |= QRectF(pointOf(point), QSizeF(1e-6, 1e-6));
  return box;
}

// The zoom of the scene's first view, or 1 while the item has no scene or the scene no view.
// Callers divide by the result, so it is kept above zero.
double pixelsPerMetre(const QGraphicsItem& item) {
  const QGraphicsScene* scene = item.scene();
  if (!scene || scene->views().isEmpty()) return 1;
  return std::max(1e-6, scene->views().front()->transform().m11());
}

constexpr double HandleSize = 7;  // px
constexpr double WallWidth = 4;   // px
// A label's room beside its zone, in pixels, at the least zoom.
constexpr double LabelRoom = 340;

void drawHandles(QPainter& painter, const QPolygonF& points, std::optional<std::size_t> chosen) {
  const DrawingColours& colours = drawingColours();
  // The points are already in device pixels. A chosen one is filled and 10 pixels wide instead of
  // 7.
  for (qsizetype i = 0; i < points.size(); ++i) {
    const bool isChosen = chosen && static_cast<qsizetype>(*chosen) == i;
    painter.setPen(QPen(colours.viewEdge, 1.5));
    painter.setBrush(isChosen ? colours.viewEdge : colours.paper);
    const double size = isChosen ? HandleSize + 3 : HandleSize;
    painter.drawRect(QRectF(points[i] - QPointF(size / 2, size / 2), QSizeF(size, size)));
  }
}

}  // namespace

QPainterPath pathOf(const coverage::Area& area) {
  QPainterPath path;
  // With the odd-even rule an inner ring is a hole whichever way round its points run.
  path.setFillRule(Qt::OddEvenFill);
  const auto addRing = [&path](const auto& ring) {
    if (ring.empty()) return;
    QPolygonF shape;
    for (const coverage::Point& point : ring) shape << QPointF(point.x(), point.y());
    path.addPolygon(shape);
    path.closeSubpath();
  };
  for (const coverage::Polygon& polygon : area) {
    addRing(polygon.outer());
    for (const auto& inner : polygon.inners()) addRing(inner);
  }
  return path;
}

void drawWall(QPainter& painter, const QTransform& toDevice, const coverage::Wall& wall,
              ShapeLook look) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (!wall.doors.empty()) {
    // The wall's whole line, thin, so that its doors show as gaps in the thick line over it.
    painter.setPen(QPen(colours.ink, 1, Qt::DotLine));
    painter.drawPolyline(polygonOf(toDevice, wall.points));
  }
  // Flat caps end each stretch exactly at the door; a square cap would reach half the line's
  // width, 2 pixels, into the gap from either side.
  painter.setPen(QPen(look == ShapeLook::Chosen ? colours.viewEdge : colours.ink, WallWidth,
                      Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const coverage::Segment& stretch : coverage::opaqueStretches(wall, 0)) {
    painter.drawLine(toDevice.map(pointOf(stretch.from)), toDevice.map(pointOf(stretch.to)));
  }
  painter.restore();
}

void drawObstacle(QPainter& painter, const QTransform& toDevice, const coverage::Outline& outline,
                  ShapeLook look) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = colours.ink;
  fill.setAlpha(150);
  painter.setBrush(fill);
  const bool chosen = look == ShapeLook::Chosen;
  painter.setPen(QPen(chosen ? colours.viewEdge : colours.ink, chosen ? 3 : 1.5));
  painter.drawPolygon(polygonOf(toDevice, outline));
  painter.restore();
}

void drawZone(QPainter& painter, const QTransform& toDevice, const coverage::Outline& outline,
              const QString& label, ShapeLook look) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPolygonF shape = polygonOf(toDevice, outline);
  const bool chosen = look == ShapeLook::Chosen;
  QColor fill = colours.viewEdge;
  fill.setAlpha(chosen ? 40 : 18);
  painter.setBrush(fill);
  painter.setPen(QPen(chosen ? colours.viewEdge : colours.ink, chosen ? 2.5 : 1.5, Qt::DashLine));
  painter.drawPolygon(shape);
  // The text's baseline starts just above the corner of the outline's bounding box. Both
  // boundingRect() functions below leave room for the label, so moving or enlarging it means
  // changing them too.
  const QPointF at = shape.boundingRect().topLeft() + QPointF(4, -4);
  // Measured for the painter's own device, so that the ground behind the text fits at a report's
  // resolution as well as on screen.
  const QFontMetricsF metrics(painter.font(), painter.device());
  QColor ground = colours.paper;
  ground.setAlpha(215);
  painter.fillRect(metrics.boundingRect(label).translated(at).adjusted(-2, -1, 2, 1), ground);
  painter.setPen(colours.ink);
  painter.drawText(at, label);
  painter.restore();
}

// A zone with its label, an item of its own so that a camera's drag repaints only the zones whose
// share it changed.
class ZoneItem : public QGraphicsItem {
 public:
  ZoneItem(const SiteDrawing& drawing, std::size_t zone, QGraphicsItem* parent)
      : QGraphicsItem(parent), m_drawing(drawing), m_zone(zone) {
    // Children are otherwise painted over their parent, which would put the zones on top of the
    // walls.
    setFlag(ItemStacksBehindParent);
  }

  void changed() {
    // Has to come before m_box changes, since the scene still needs the old box to clear what was
    // drawn there.
    prepareGeometryChange();
    const Floor& floor = m_drawing.shapes().floor();
    m_box = m_zone < floor.zones.size() ? rectOf(floor.zones[m_zone].outline) : QRectF();
    m_label = label();
    update();
  }

  // The box need not change with the text: it reserves LabelRoom whatever the label's length. An
  // equal text returns early, which spares the repaint during a camera's drag.
  void refreshLabel() {
    QString now = label();
    if (now == m_label) return;
    m_label = std::move(now);
    update();
  }

  QRectF boundingRect() const override {
    if (m_box.isNull()) return {};
    // Pixel margins in metres: at 20 pixels per metre the label gets 24 / 20 = 1.2 m above the
    // zone and 340 / 20 = 17 m to the right, and the handles 11 / 20 = 0.55 m on the other sides.
    const double pixels = pixelsPerMetre(*this);
    const double margin = (HandleSize + 4) / pixels;
    return m_box.adjusted(-margin, -24 / pixels, LabelRoom / pixels, margin);
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const Floor& floor = m_drawing.shapes().floor();
    if (m_zone >= floor.zones.size()) return;
    const std::optional<ShapeRef> chosen = m_drawing.shapes().chosen();
    const bool picked = chosen && *chosen == ShapeRef{ShapeKind::Zone, m_zone};
    const QTransform toDevice = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    drawZone(*painter, toDevice, floor.zones[m_zone].outline, m_label,
             picked ? ShapeLook::Chosen : ShapeLook::Plain);
    painter->restore();
  }

 private:
  QString label() const {
    const Floor& floor = m_drawing.shapes().floor();
    if (m_zone >= floor.zones.size()) return {};
    const FloorZone& zone = floor.zones[m_zone];
    QString text = toQString(zone.name) + QStringLiteral(": ") + toQString(zone.level);
    const std::vector<ZoneRow>& rows = m_drawing.coverage().zones();
    const DensityEdition& edition = densityEdition(m_drawing.plan().site().edition);
    // Coverage rows are matched to zones by index. While there is no row for this zone, the label
    // ends after its level.
    if (m_zone < rows.size())
      text += QStringLiteral(" ") + toQString(metText(rows[m_zone], edition));
    return text;
  }

  const SiteDrawing& m_drawing;
  std::size_t m_zone;
  QRectF m_box;
  QString m_label;
};

ShapesItem::ShapesItem(const SiteDrawing& drawing) : m_drawing(drawing) {
  // Over the plan and the level map, under the cameras, whose symbols stand on the walls.
  setZValue(0.5);
  changed();
}

void ShapesItem::changed() {
  prepareGeometryChange();
  const Floor& floor = m_drawing.shapes().floor();
  QRectF box;
  for (const FloorWall& wall : floor.walls) box |= rectOf(wall.shape.points);
  for (const FloorObstacle& obstacle : floor.obstacles) box |= rectOf(obstacle.shape.outline);
  for (const FloorZone& zone : floor.zones) box |= rectOf(zone.outline);
  box |= rectOf(m_drawing.shapes().draft());
  // Items go from the back, so that item i keeps standing for zone i. When the second of three
  // zones is removed, the third item is deleted and the second now shows the former third zone,
  // which is why every remaining item is told to change below. Deleting an item also takes it out
  // of the scene.
  while (m_zones.size() > floor.zones.size()) {
    delete m_zones.back();
    m_zones.pop_back();
  }
  while (m_zones.size() < floor.zones.size())
    m_zones.push_back(new ZoneItem(m_drawing, m_zones.size(), this));
  for (ZoneItem* zone : m_zones) zone->changed();
  // The next point may lie outside every shape, and its cross would be cut off there if the box
  // left it out.
  if (m_next) box |= QRectF(pointOf(*m_next), QSizeF(1e-6, 1e-6));
  m_box = box;
  update();
}

void ShapesItem::refreshLabels() {
  for (ZoneItem* zone : m_zones) zone->refreshLabel();
}

void ShapesItem::showNext(std::optional<coverage::Xy> next) {
  m_next = next;
  // More than a repaint is needed, because the box includes the next point.
  changed();
}

QRectF ShapesItem::boundingRect() const {
  if (m_box.isNull()) return {};
  const double pixels = pixelsPerMetre(*this);
  // 15 pixels in metres, enough for the cross's arms of 8 pixels and half of a chosen handle, 5
  // pixels.
  const double margin = (HandleSize + WallWidth + 4) / pixels;
  return m_box.adjusted(-margin, -margin, LabelRoom / pixels, 24 / pixels);
}

void ShapesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const DrawingShapes& shapes = m_drawing.shapes();
  const Floor& floor = shapes.floor();
  const DrawingColours& colours = drawingColours();
  // Taken before the reset below, after which the painter works in device pixels and this is the
  // only way from metres to the screen.
  const QTransform toDevice = painter->worldTransform();
  const std::optional<ShapeRef> chosen = shapes.chosen();
  const auto isChosen = [&chosen](ShapeKind kind, std::size_t index) {
    return chosen && *chosen == ShapeRef{kind, index};
  };
  painter->save();
  painter->resetTransform();
  painter->setRenderHint(QPainter::Antialiasing);

  // The zones are items of their own, under this one's walls.
  const auto lookOf = [&isChosen](ShapeKind kind, std::size_t index) {
    return isChosen(kind, index) ? ShapeLook::Chosen : ShapeLook::Plain;
  };
  // Later drawing covers earlier: obstacles, walls, the chosen shape's handles, then the draft.
  for (std::size_t i = 0; i < floor.obstacles.size(); ++i) {
    drawObstacle(*painter, toDevice, floor.obstacles[i].shape.outline,
                 lookOf(ShapeKind::Obstacle, i));
  }
  for (std::size_t i = 0; i < floor.walls.size(); ++i) {
    drawWall(*painter, toDevice, floor.walls[i].shape, lookOf(ShapeKind::Wall, i));
  }

  if (chosen) {
    const std::optional<PointRef> point = shapes.chosenPoint();
    drawHandles(*painter, polygonOf(toDevice, shapes.points(*chosen)),
                point ? std::optional<std::size_t>(point->point) : std::nullopt);
  }

  if (shapes.drawing()) {
    QPolygonF draft = polygonOf(toDevice, shapes.draft());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colours.viewEdge, 2));
    painter->drawPolyline(draft);
    // Before the first point there is no line to draw, only the cross below. The closing line
    // waits for a second point, since with one it would lie on the dashed line just drawn.
    if (m_next && !draft.isEmpty()) {
      painter->setPen(QPen(colours.viewEdge, 1.5, Qt::DashLine));
      const QPointF next = toDevice.map(pointOf(*m_next));
      painter->drawLine(draft.back(), next);
      // A closed shape closes back to its first point.
      if (*shapes.drawing() != ShapeKind::Wall && draft.size() > 1)
        painter->drawLine(next, draft.front());
    }
    drawHandles(*painter, draft, std::nullopt);
    if (m_next) {
      const QPointF next = toDevice.map(pointOf(*m_next));
      painter->setPen(QPen(colours.ink, 1));
      painter->drawLine(next - QPointF(8, 0), next + QPointF(8, 0));
      painter->drawLine(next - QPointF(0, 8), next + QPointF(0, 8));
    }
  }
  painter->restore();
}

LevelMapItem::LevelMapItem(const SiteDrawing& drawing) : m_drawing(drawing) {
  // Without this flag Qt gives the whole bounding box as exposedRect, and paint() would work out
  // the map for ground that is off the screen.
  setFlag(ItemUsesExtendedStyleOption);
  setZValue(-0.5);
  changed();
}

void LevelMapItem::changed() {
  prepareGeometryChange();
  QRectF box;
  // The map reaches as far as the footprints of the placed cameras; a row without a footprint adds
  // nothing.
  for (std::size_t row : m_drawing.placedRows()) {
    if (const Footprint* footprint = m_drawing.footprint(row)) {
      for (const DrawingPoint& p : footprint->outline) box |= QRectF(p.x, p.y, 1e-6, 1e-6);
    }
  }
  m_box = box;
  update();
}

QRectF LevelMapItem::boundingRect() const {
  return m_box;
}

void LevelMapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  const QRectF exposed = option->exposedRect.intersected(m_box);
  if (exposed.isEmpty()) return;
  // Cells of three pixels: finer than the plan's lines a person reads, cheap to fill.
  const double cell = 3 / std::max(1e-6, painter->worldTransform().m11());
  const coverage::Box bounds(coverage::Point(exposed.left(), exposed.top()),
                             coverage::Point(exposed.right(), exposed.bottom()));
  const coverage::LevelMap map = m_drawing.coverage().levelMap(bounds, cell);
  if (map.columns == 0 || map.rows == 0) return;
  const DensityEdition& edition = densityEdition(m_drawing.plan().site().edition);
  // One colour per level in the edition's order, because the map's values are indexes into it. The
  // alpha lets the plan show through.
  std::vector<QRgb> colours;
  for (const DensityLevel& level : edition.levels) {
    QColor colour = levelColour(edition, &level);
    colour.setAlpha(150);
    colours.push_back(colour.rgba());
  }
  // QColor::rgba() is not premultiplied, so the image's format must not be either.
  QImage image(static_cast<int>(map.columns), static_cast<int>(map.rows), QImage::Format_ARGB32);
  for (std::size_t row = 0; row < map.rows; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(row)));
    for (std::size_t column = 0; column < map.columns; ++column) {
      const std::int8_t best = map.at(column, row);
      // Unseen is tested first, as it stands for no level and must not be used as an index.
      line[column] = best == coverage::LevelMap::Unseen ? qRgba(0, 0, 0, 0)
                                                        : colours[static_cast<std::size_t>(best)];
    }
  }
  // Placed by the map's own origin and cell rather than by the exposed rectangle, so that each
  // cell lies on the ground it was worked out for.
  const QRectF target(map.origin.x, map.origin.y, map.cell * static_cast<double>(map.columns),
                      map.cell * static_cast<double>(map.rows));
  painter->drawImage(target, image);
}

}  // namespace tarvisk
