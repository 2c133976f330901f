#pragma once

// The drawing's walls, obstacles and zones, the shape being drawn, and the level map, as items
// of the drawing's scene (in metres, like the cameras). They draw what DrawingShapes and
// DrawingCoverage hold; every rule (what a click finds, what a zone's share is) is theirs.

#include <optional>

#include <QGraphicsItem>
#include <QPainterPath>

#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingShapes.h"

namespace tarvisk {

// The area as a path in the drawing's metres, holes and all, for clipping a footprint to what
// its camera sees.
QPainterPath pathOf(const coverage::Area& area);

// The shapes as the drawing and the report's drawing page draw them, under `toDevice` from the
// drawing's metres: a wall thick with its doors as gaps, an obstacle filled, a zone outlined with
// its label ("Entrance: Characterise met on 22 %") at its top-left corner.
enum class ShapeLook { Plain, Chosen };
void drawWall(QPainter& painter, const QTransform& toDevice, const coverage::Wall& wall,
              ShapeLook look);
void drawObstacle(QPainter& painter, const QTransform& toDevice, const coverage::Outline& outline,
                  ShapeLook look);
void drawZone(QPainter& painter, const QTransform& toDevice, const coverage::Outline& outline,
              const QString& label, ShapeLook look);

// Every wall (its doors as gaps), obstacle and zone (outlined, named, with its share at the
// level it needs) of the shown floor, the chosen one's points as handles, and the shape being
// drawn with a line to where the next point would go.
class ZoneItem;

class ShapesItem : public QGraphicsItem {
 public:
  explicit ShapesItem(const SiteDrawing& drawing);

  void changed();
  // A camera moved: only the zones whose label now reads otherwise are drawn again.
  void refreshLabels();
  // Where the next point of a shape being drawn would go: under the mouse or the keys' cross.
  void showNext(std::optional<coverage::Xy> next);
  std::optional<coverage::Xy> next() const { return m_next; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

 private:
  const SiteDrawing& m_drawing;
  std::optional<coverage::Xy> m_next;
  QRectF m_box;
  std::vector<ZoneItem*> m_zones;
};

// The best level any camera gives at each point of what is exposed, walls considered, in the
// levels' colours; unseen ground is left as it is, so that gaps stand out.
class LevelMapItem : public QGraphicsItem {
 public:
  explicit LevelMapItem(const SiteDrawing& drawing);

  void changed();
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

 private:
  const SiteDrawing& m_drawing;
  QRectF m_box;
};

}  // namespace tarvisk
