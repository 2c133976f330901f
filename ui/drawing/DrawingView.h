#pragma once

// The drawing of one floor on Qt's canvas: the plan (or a grid in metres) under every placed
// camera's footprint and symbol, the scale bar, north and the legend over it. The scene is in
// the drawing's metres; every item draws through the functions of DrawingPicture.h with the
// model's values. A drag moves the camera in the model alone and repaints its item; its end is
// one command of the site.

#include <functional>
#include <map>
#include <optional>

#include <QGraphicsView>
#include <QImage>

#include "drawing/DrawingShapes.h"
#include "drawing/PlanDetail.h"
#include "drawing/SiteDrawing.h"

class QGraphicsScene;
class QTimer;

namespace tarvisk {

class CameraItem;
class LevelMapItem;
class PlanItem;
class ShapesItem;

class DrawingView : public QGraphicsView {
  Q_OBJECT

 public:
  DrawingView(SiteDrawing& drawing, QWidget* parent);

  // Everything shown again from the model, or one placement's item alone.
  void refresh();
  void refreshRow(std::size_t row);
  void showPlan(const QImage& image, QSizeF units);
  const QImage& image() const;
  // A part of the plan drawn again, finer, laid over the whole picture until the plan changes.
  void showDetail(const QImage& image, const PlanDetail& detail);
  const std::optional<PlanDetail>& detail() const;
  // Zoomed and moved so that the whole plan shows.
  void fitPlan();
  // Metres per screen pixel as the view is zoomed; 1:200 on a 96 dpi screen is about 0.053.
  double pixelsPerMetre() const;
  void zoomTo(double pixelsPerMetre);
  void zoomBy(double factor);
  // The middle of what is shown, in the drawing's metres.
  DrawingPoint centre() const;
  // Clicks on the plan give the scale's two points instead of choosing and dragging.
  void pickScalePoints(std::function<void(PlanPoint from, PlanPoint to)> picked);
  bool pickingScale() const { return static_cast<bool>(m_picked); }
  // The drawing as shown, at `scale` times the screen's pixels.
  QImage picture(double scale) const;

  // A wall, an obstacle or a zone drawn by clicks, or by the arrows moving a cross and Space
  // putting a point there; Enter or a double-click ends it, Backspace takes back a point, Esc
  // cancels it.
  void startDrawing(ShapeKind kind);
  // The next click on a wall puts a door there.
  void pickDoor();
  bool pickingDoor() const { return m_pickingDoor; }
  // The level map in place of the cameras' own footprints.
  void showLevelMap(bool shown);
  bool levelMapShown() const { return m_levelMapShown; }
  // The walls, obstacles and zones shown again (and every footprint, which stops at the walls).
  void refreshShapes();

  // Why a shape was refused; the shape chosen or its figures changed (the zone list follows);
  // the doors of the chosen wall to be typed.
  std::function<void(const QString&)> refused;
  std::function<void()> shapesChanged;
  std::function<void(std::size_t wall)> editDoors;

  std::function<void(std::optional<std::size_t> row)> chosen;
  std::function<void(std::size_t row)> openInPlanner;
  // Once the view settles after a zoom or a move, the part of the plan to draw again, finer.
  std::function<void(const PlanDetail&)> wantsDetail;
  // A placement dropped from the list of those not on the drawing.
  static constexpr const char* PlacementMimeType = "application/x-tarvisk-placement";

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Drag { None, Move, Turn, Pan, Point };
  std::optional<std::size_t> cameraAt(QPoint pixel, Drag& drag) const;
  DrawingPoint metresAt(QPoint pixel) const;
  void rebuildItems();
  void askForDetail();
  void pickScalePointAt(QPoint pixel);
  void fitSceneToPlan();
  bool shapeKey(QKeyEvent* event);
  void finishDrawing();
  void tellShapesChanged();

  SiteDrawing& m_drawing;
  QGraphicsScene* m_scene;
  PlanItem* m_plan;
  std::map<std::size_t, CameraItem*> m_cameras;
  Drag m_drag = Drag::None;
  std::size_t m_dragRow = 0;
  QPoint m_lastPixel;
  std::function<void(PlanPoint, PlanPoint)> m_picked;
  std::optional<PlanPoint> m_firstScalePoint;
  QTimer* m_settled;
  bool m_fitted = false;  // fitted to the plan, and neither zoomed nor moved since
  ShapesItem* m_shapes;
  LevelMapItem* m_levelMap;
  PointRef m_dragPoint;
  bool m_pickingDoor = false;
  bool m_levelMapShown = false;
};

}  // namespace tarvisk
