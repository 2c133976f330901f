/*
 * A plan view in metres: the scene's unit is one metre, and the view's scale alone decides how
 * many pixels that takes. The items keep no copy of what they show; they read the drawing when
 * they paint or measure, so whoever changes it must then call refresh(), refreshRow() or
 * refreshShapes(). Mouse and keys change the drawing directly or go out through callbacks such as
 * chosen, refused and openInPlanner, which may be unset and are tested before use. Zooming,
 * scrolling and resizing restart one short timer, and when it runs out the view asks through
 * wantsDetail for a sharper part of the plan, which showDetail() lays over the coarse picture.
 */
#include "drawing/DrawingView.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include "common/QtText.h"
#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingPicture.h"
#include "drawing/ShapeItems.h"
#include "planner/DrawingRules.h"

namespace tarvisk {

namespace {

// The widest zoom shows a kilometre across a few hundred pixels, the closest a centimetre as two.
constexpr double LeastPixelsPerMetre = 0.2;
constexpr double MostPixelsPerMetre = 200;

// Number and name with a space between, so placement 3 named Front door reads "3 Front door".
QString cameraLabel(const Placement& placement) {
  return QString::number(placement.number) + QLatin1Char(' ') + toQString(placement.name);
}

// How near a click must come to a shape's point or line to take it.
constexpr double PickPixels = 6;

}  // namespace

// The plan under the floor, drawn only where it is exposed: a drag repaints a camera's stretch
// of a large picture, never the whole of it.
class PlanItem : public QGraphicsItem {
 public:
  explicit PlanItem(const SiteDrawing& drawing) : m_drawing(drawing) {
    // Without this flag Qt does not work out the exposed part, and paint() would be handed the
    // whole item as exposed.
    setFlag(ItemUsesExtendedStyleOption);
    // Below the cameras, which stand at 1, and at 2 for the chosen one.
    setZValue(-1);
  }

  // The image and its units set the bounding rectangle, so the scene is told before they change.
  // The detail belonged to the picture before and is dropped with it.
  void show(const QImage& image, QSizeF units) {
    prepareGeometryChange();
    m_image = image;
    m_units = units;
    m_detailImage = QImage();
    m_detail.reset();
  }

  // The detail lies within the plan and leaves the bounding rectangle as it is, so a repaint is
  // enough.
  void showDetail(const QImage& image, const PlanDetail& detail) {
    m_detailImage = image;
    m_detail = detail;
    update();
  }

  // The plan's size in metres follows the drawing's scale, which can change without this item
  // being told; refresh() calls this so that the scene reads the size anew.
  void resized() { prepareGeometryChange(); }
  const QImage& image() const { return m_image; }
  QSizeF units() const { return m_units; }
  const std::optional<PlanDetail>& detail() const { return m_detail; }

  // The plan's top left corner is the origin of the metres. A plan of 800 by 600 units at 0.05 m a
  // unit covers 40 by 30 m; without a plan the grid has two kilometres each way, centred on the
  // origin.
  QRectF boundingRect() const override {
    if (m_image.isNull()) return QRectF(-1000, -1000, 2000, 2000);
    const double metres = m_drawing.metresPerUnit();
    return QRectF(0, 0, m_units.width() * metres, m_units.height() * metres);
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
    const QRectF exposed = option->exposedRect.intersected(boundingRect());
    if (m_image.isNull()) {
      paintGrid(*painter, exposed);
      return;
    }
    const QRectF whole = boundingRect();
    // Image pixels per metre, taken from the image itself since its resolution need not match the
    // plan's units. With 4000 pixels over 40 m the factor is 100, and an exposed stretch from 10
    // to 12 m is read from pixels 1000 to 1200.
    const double sx = m_image.width() / whole.width();
    const double sy = m_image.height() / whole.height();
    const QRectF source((exposed.left() - whole.left()) * sx, (exposed.top() - whole.top()) * sy,
                        exposed.width() * sx, exposed.height() * sy);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(exposed, m_image, source);
    // The coarse picture is already down, so where the detail does not reach there is still a plan
    // to see.
    if (m_detail) {
      const double metres = m_drawing.metresPerUnit();
      const PlanRect& part = m_detail->part;
      const QRectF detailed(part.left * metres, part.top * metres, part.width * metres,
                            part.height * metres);
      // Only the overlap of the exposed part and the detail is drawn, its source counted from the
      // detail's own corner, not the plan's.
      const QRectF over = exposed.intersected(detailed);
      if (over.isEmpty()) return;
      const double dx = m_detailImage.width() / detailed.width();
      const double dy = m_detailImage.height() / detailed.height();
      painter->drawImage(
          over, m_detailImage,
          QRectF((over.left() - detailed.left()) * dx, (over.top() - detailed.top()) * dy,
                 over.width() * dx, over.height() * dy));
    }
  }

 private:
  // Without a plan a grid in metres: a line a metre, a stronger one every ten.
  void paintGrid(QPainter& painter, const QRectF& exposed) const {
    const DrawingColours& colours = drawingColours();
    painter.fillRect(exposed, colours.paper);
    // Pixels per metre, read before anything is drawn, as the view scales evenly and does not
    // turn.
    const double scale = painter.worldTransform().m11();
    // Metre lines closer than 6 pixels would run together, so below that scale only the ten-metre
    // ones are drawn. At the widest zoom of 0.2 these still stand 2 pixels apart.
    const double step = scale * 1 >= 6 ? 1 : 10;
    QColor minor = colours.ink;
    minor.setAlpha(40);
    QColor major = colours.ink;
    major.setAlpha(90);
    // Starting from a multiple of the step keeps the lines in the same places whichever part is
    // repainted: an exposed left edge at 12.3 starts at 12 with metre steps and at 10 with
    // ten-metre steps, and -3.5 starts at -4.
    for (double x = std::floor(exposed.left() / step) * step; x <= exposed.right(); x += step) {
      // The absolute value matters left of the origin: fmod of -13 gives -3, which would pass the
      // test and make an ordinary line a strong one.
      const bool tenth = std::fmod(std::abs(x), 10.0) < 1e-9;
      // A pen of width 0 stays one pixel wide at any zoom, where a width of 1 would be a metre.
      painter.setPen(QPen(tenth ? major : minor, 0));
      painter.drawLine(QPointF(x, exposed.top()), QPointF(x, exposed.bottom()));
    }
    for (double y = std::floor(exposed.top() / step) * step; y <= exposed.bottom(); y += step) {
      const bool tenth = std::fmod(std::abs(y), 10.0) < 1e-9;
      painter.setPen(QPen(tenth ? major : minor, 0));
      painter.drawLine(QPointF(exposed.left(), y), QPointF(exposed.right(), y));
    }
  }

  const SiteDrawing& m_drawing;
  QImage m_image;
  QSizeF m_units;
  QImage m_detailImage;
  std::optional<PlanDetail> m_detail;
};

// One placed camera: its footprint, symbol, number and name, the chosen one over the others.
class CameraItem : public QGraphicsItem {
 public:
  // The flag is held by reference to the view's own, so switching the level map needs no call that
  // passes it on, just a repaint. The row is fixed for the item's life; when rows change,
  // rebuildItems() makes new items.
  CameraItem(const SiteDrawing& drawing, std::size_t row, const bool& levelMapShown)
      : m_drawing(drawing), m_row(row), m_levelMapShown(levelMapShown) {}

  // To be called when the camera's place, the choice or the zoom changes: the bounding rectangle
  // and the height in the stack both come from values held outside the item.
  void changed() {
    prepareGeometryChange();
    setZValue(m_drawing.chosen() == m_row ? 2 : 1);
  }

  QRectF boundingRect() const override {
    const auto at = m_drawing.position(m_row);
    if (!at) return {};
    QRectF box(at->x, at->y, 0, 0);
    if (const Footprint* footprint = m_drawing.footprint(m_row)) {
      for (const Shape* shape : {&footprint->outline, &footprint->blindZone}) {
        for (const DrawingPoint& p : *shape) box |= QRectF(p.x, p.y, 0, 0);
      }
    }
    // The symbol, its handle and its label are drawn in pixels: room for them at the least zoom
    // that shows them is left in metres.
    const double pixels = std::max(1e-6, scene() && !scene()->views().isEmpty()
                                             ? scene()->views().front()->transform().m11()
                                             : 1.0);
    // The handle's 32 pixels and 12 to spare, turned into metres: at 20 pixels per metre 44 pixels
    // are 2.2 m to each side. The label's 320 by 24 pixels become 16 by 1.2 m in the same way.
    const double symbol = (TurnHandleDistance + 12) / pixels;
    box |= QRectF(at->x - symbol, at->y - symbol, 2 * symbol, 2 * symbol);
    box |= QRectF(at->x, at->y, 320 / pixels, 24 / pixels);
    return box.adjusted(-2 / pixels, -2 / pixels, 2 / pixels, 2 / pixels);
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const auto at = m_drawing.position(m_row);
    if (!at) return;
    const FootprintLook look =
        m_drawing.chosen() == m_row ? FootprintLook::Chosen : FootprintLook::Plain;
    // Taken before the reset below, as afterwards the way from metres to pixels would be lost.
    // With the painter in device pixels the symbol and its text keep their size at any zoom.
    const QTransform toDevice = painter->worldTransform();
    // The view runs with DontSavePainterState, so what is changed here and not put back would
    // carry over to the next item.
    painter->save();
    painter->resetTransform();
    const Footprint* footprint = m_drawing.footprint(m_row);
    // Under the level map the cameras' own footprints give way to it.
    if (footprint && !m_levelMapShown) {
      // What the camera sees stops at the walls: the footprint is drawn within its sight.
      const coverage::Area* seen = m_drawing.coverage().seen(m_row);
      // A save of its own, so that the clip to the sight ends with the footprint and does not cut
      // the symbol and its label.
      painter->save();
      // The clip is intersected with the one already set, which keeps painting inside the exposed
      // part. Without a known sight the footprint is drawn in full.
      if (seen) painter->setClipPath(toDevice.map(pathOf(*seen)), Qt::IntersectClip);
      drawFootprint(*painter, toDevice, *footprint, look);
      painter->restore();
    }
    drawCameraSymbol(*painter, toDevice.map(QPointF(at->x, at->y)), at->heading,
                     cameraLabel(m_drawing.plan().site().placements[m_row]), look);
    painter->restore();
  }

 private:
  const SiteDrawing& m_drawing;
  std::size_t m_row;
  const bool& m_levelMapShown;
};

DrawingView::DrawingView(SiteDrawing& drawing, QWidget* parent)
    : QGraphicsView(parent), m_drawing(drawing), m_scene(new QGraphicsScene(this)) {
  setObjectName(QStringLiteral("DrawingView"));
  setAccessibleName(toQString(DrawingTitle));
  viewport()->setAccessibleName(toQString(DrawingTitle));
  setScene(m_scene);
  setBackgroundBrush(drawingColours().paper);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(QStringLiteral(
      "Arrow keys move the chosen camera 0.1 m (Shift: 1 m); Ctrl+Left and Right or [ and ] "
      "turn it 1° (Shift: 15°); Page Up and Down choose another camera; Enter opens it in the "
      "planner; Escape chooses none, and the arrow keys move the view; + and − zoom."));
  setAcceptDrops(true);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState);
  // Bounding rectangles here change with each zoom and drag, and an index would have to be kept up
  // with them; with few items the scene can look through its list.
  m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  m_plan = new PlanItem(drawing);
  m_scene->addItem(m_plan);
  // Each restart puts the timeout off again, so a pan or a run of wheel steps leads to one
  // request, 150 ms after the last of them.
  m_settled = new QTimer(this);
  m_settled->setSingleShot(true);
  m_settled->setInterval(150);
  connect(m_settled, &QTimer::timeout, this, [this] { askForDetail(); });
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    // The signal comes from a person's use of the bar and from key scrolling, not from setValue()
    // or centerOn(), so fitting the plan does not undo its own flag.
    connect(bar, &QScrollBar::actionTriggered, this, [this] { m_fitted = false; });
  }
  m_levelMap = new LevelMapItem(drawing);
  m_levelMap->setVisible(false);
  m_scene->addItem(m_levelMap);
  m_shapes = new ShapesItem(drawing);
  m_scene->addItem(m_shapes);
  // Last, because zoomTo() uses the shapes item and the timer, which must exist by then.
  zoomTo(20);
}

double DrawingView::pixelsPerMetre() const {
  // zoomTo() sets a plain even scale, so the matrix's first element is the whole zoom.
  return transform().m11();
}

// Sets the scale, held between 0.2 and 200, without touching the fitted state, since fitPlan()
// comes through here too. The items are told after the new transform is in place, because parts
// sized in pixels take a different number of metres at each zoom.
void DrawingView::zoomTo(double pixelsPerMetre) {
  const double scale = std::clamp(pixelsPerMetre, LeastPixelsPerMetre, MostPixelsPerMetre);
  setTransform(QTransform::fromScale(scale, scale));
  for (auto& [row, item] : m_cameras) item->changed();
  m_shapes->changed();
  viewport()->update();
  m_settled->start();
}

// For zooming by hand: it ends the fitting, so a later resize keeps the person's zoom.
void DrawingView::zoomBy(double factor) {
  m_fitted = false;
  zoomTo(pixelsPerMetre() * factor);
}

DrawingPoint DrawingView::centre() const {
  const QPointF middle = mapToScene(viewport()->rect().center());
  return {middle.x(), middle.y()};
}

DrawingPoint DrawingView::metresAt(QPoint pixel) const {
  const QPointF point = mapToScene(pixel);
  return {point.x(), point.y()};
}

void DrawingView::showPlan(const QImage& image, QSizeF units) {
  m_plan->show(image, units);
  // Before the fit, since centring cannot scroll beyond the scene's rectangle.
  fitSceneToPlan();
  fitPlan();
}

void DrawingView::fitSceneToPlan() {
  // The plan may be moved half its size beyond each edge; its size follows its scale.
  const QRectF plan = m_plan->boundingRect();
  // A plan of 40 by 30 m gets a scene from -70 to 110 m across and from -65 to 95 m down: half its
  // size and 50 m more on each side.
  m_scene->setSceneRect(plan.adjusted(-plan.width() / 2 - 50, -plan.height() / 2 - 50,
                                      plan.width() / 2 + 50, plan.height() / 2 + 50));
}

void DrawingView::fitPlan() {
  // A plan fits the view whole; a grid shows its cameras, or its corner when it has none.
  QRectF shown = image().isNull() ? QRectF(-5, -5, 40, 30) : m_plan->boundingRect();
  if (image().isNull()) {
    for (std::size_t row : m_drawing.placedRows()) {
      const auto at = m_drawing.position(row);
      // Ten metres around each camera, added to the starting corner of the grid, so that corner
      // stays in view with them.
      shown |= QRectF(at->x - 10, at->y - 10, 20, 20);
    }
  }
  // Leaves 12 pixels free on each side of what is fitted.
  const QSizeF room = QSizeF(viewport()->size()) - QSizeF(24, 24);
  // A view not laid out yet is fitted once it has its size, not zoomed out to its few pixels;
  // and it is fitted again as it is resized until the person zooms or moves it.
  m_fitted = true;
  if (room.width() < 50 || room.height() < 50 || shown.isEmpty()) return;
  // The tighter direction decides: in a room of 800 by 600 pixels a plan of 80 by 30 m allows 10
  // across and 20 down, and is shown at 10.
  zoomTo(std::min(room.width() / shown.width(), room.height() / shown.height()));
  centerOn(shown.center());
}

const QImage& DrawingView::image() const {
  return m_plan->image();
}

void DrawingView::showDetail(const QImage& image, const PlanDetail& detail) {
  m_plan->showDetail(image, detail);
}

const std::optional<PlanDetail>& DrawingView::detail() const {
  return m_plan->detail();
}

void DrawingView::scrollContentsBy(int dx, int dy) {
  QGraphicsView::scrollContentsBy(dx, dy);
  // Scroll bars, panning, keys and centring all end in this call, so one restart here covers them.
  m_settled->start();
}

void DrawingView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (m_fitted) fitPlan();
  m_settled->start();
}

// Works out in plan units which part is in view and how finely it is shown, and passes the request
// on when a sharper part is wanted. It does nothing without a listener or without a plan.
void DrawingView::askForDetail() {
  const QSizeF units = m_plan->units();
  if (!wantsDetail || image().isNull() || units.isEmpty()) return;
  const double metres = m_drawing.metresPerUnit();
  const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
  const PlanRect page{0, 0, units.width(), units.height()};
  const PlanRect inView{shown.left() / metres, shown.top() / metres, shown.width() / metres,
                        shown.height() / metres};
  // Both resolutions are in pixels per plan unit: what the image has, and what the screen shows.
  // At 20 pixels per metre and 0.05 m a unit the screen shows one pixel per unit. The present
  // detail goes along for comparison.
  if (const auto wanted = wantedPlanDetail(page, image().width() / units.width(), inView,
                                           pixelsPerMetre() * metres, m_plan->detail())) {
    wantsDetail(*wanted);
  }
}

void DrawingView::rebuildItems() {
  for (auto& [row, item] : m_cameras) {
    // Removing an item hands its ownership back from the scene, so it is deleted here and not a
    // second time with the scene.
    m_scene->removeItem(item);
    delete item;
  }
  m_cameras.clear();
  for (std::size_t row : m_drawing.placedRows()) {
    auto* item = new CameraItem(m_drawing, row, m_levelMapShown);
    m_scene->addItem(item);
    // Gives the new item its height in the stack, so the chosen camera is on top after a rebuild
    // as well.
    item->changed();
    m_cameras.emplace(row, item);
  }
}

// The full catch-up with the drawing, for changes of scale, floor or the set of placed cameras. It
// builds the camera items anew, so no pointer to one may be kept across it.
void DrawingView::refresh() {
  m_plan->resized();
  fitSceneToPlan();
  rebuildItems();
  m_shapes->changed();
  if (m_levelMapShown) m_levelMap->changed();
  viewport()->update();
}

// For changes to shapes alone: the cameras stay where they are, but walls limit their sight and
// with it the clip of their footprints, so they are repainted without being rebuilt.
void DrawingView::refreshShapes() {
  m_shapes->changed();
  for (auto& [row, item] : m_cameras) item->update();
  if (m_levelMapShown) m_levelMap->changed();
}

void DrawingView::tellShapesChanged() {
  if (shapesChanged) shapesChanged();
}

void DrawingView::startDrawing(ShapeKind kind) {
  m_pickingDoor = false;
  m_drawing.shapes().startDrawing(kind);
  const DrawingPoint middle = centre();
  // The next point starts in the middle of the view, so a shape can be drawn with the keys alone,
  // without the mouse having been there.
  m_shapes->showNext(coverage::Xy{middle.x, middle.y});
  // Without tracking, moves arrive only while a button is held, and the next point would not
  // follow the pointer between clicks.
  viewport()->setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setFocus();
  viewport()->update();
}

// A shape being drawn is given up first, as both modes wait for the next click. That click ends
// the picking whether or not it meets a wall.
void DrawingView::pickDoor() {
  m_drawing.shapes().cancel();
  m_pickingDoor = true;
  setCursor(Qt::CrossCursor);
  setFocus();
  viewport()->update();
}

void DrawingView::showLevelMap(bool shown) {
  if (shown == m_levelMapShown) return;
  m_levelMapShown = shown;
  m_levelMap->setVisible(shown);
  m_levelMap->changed();
  for (auto& [row, item] : m_cameras) item->update();
  viewport()->update();
}

void DrawingView::finishDrawing() {
  // A result is the reason for refusing. The cursor and the mouse tracking then stay as they are
  // for drawing, and only a shape that was accepted puts them back.
  if (const auto why = m_drawing.shapes().finish()) {
    if (refused) refused(toQString(*why));
    return;
  }
  viewport()->setMouseTracking(false);
  setCursor(Qt::ArrowCursor);
  m_shapes->showNext(std::nullopt);
  tellShapesChanged();
}

// The quick way while one camera is dragged: its item alone is told. A camera without an item,
// without a place or on another floor changes which items there should be, and that takes the full
// refresh().
void DrawingView::refreshRow(std::size_t row) {
  const auto found = m_cameras.find(row);
  const auto at = m_drawing.position(row);
  const bool onFloor = at && at->floor == m_drawing.floor();
  if (found == m_cameras.end() || !onFloor) {
    refresh();
    return;
  }
  const QRectF before = found->second->sceneBoundingRect();
  found->second->changed();
  found->second->update();
  // A zone's share and the level map follow the camera: the map where its view was and is.
  if (!m_drawing.shapes().floor().zones.empty()) {
    m_shapes->refreshLabels();
    tellShapesChanged();
  }
  if (m_levelMapShown) m_levelMap->update(before | found->second->sceneBoundingRect());
}

// The stored callback is itself the mark that picking is on; an empty one ends the picking and
// restores the cursor. A first point left from an earlier pick is forgotten either way.
void DrawingView::pickScalePoints(std::function<void(PlanPoint, PlanPoint)> picked) {
  m_picked = std::move(picked);
  m_firstScalePoint.reset();
  setCursor(m_picked ? Qt::CrossCursor : Qt::ArrowCursor);
}

// Finds the camera under a pixel and sets `drag` to what a press there begins; on a miss `drag`
// keeps the caller's value. Distances are in pixels, so the reach is the same at any zoom: 8
// around the chosen camera's handle, 11 around a symbol.
std::optional<std::size_t> DrawingView::cameraAt(QPoint pixel, Drag& drag) const {
  const std::vector<std::size_t> rows = m_drawing.placedRows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const auto at = m_drawing.position(*row);
    const QPointF centre = mapFromScene(QPointF(at->x, at->y));
    if (m_drawing.chosen() == *row &&
        QLineF(turnHandle(centre, at->heading), pixel).length() <= 8) {
      drag = Drag::Turn;
      return *row;
    }
    if (QLineF(centre, pixel).length() <= CameraSymbolRadius + 4) {
      drag = Drag::Move;
      return *row;
    }
  }
  return std::nullopt;
}

void DrawingView::pickScalePointAt(QPoint pixel) {
  const DrawingPoint metres = metresAt(pixel);
  const double unit = m_drawing.metresPerUnit();
  // Kept in plan units and not in metres, because the metres depend on the scale being set: 5 m at
  // 0.05 m a unit is 100 units whatever the scale becomes.
  const PlanPoint point{metres.x / unit, metres.y / unit};
  if (!m_firstScalePoint) {
    m_firstScalePoint = point;
    viewport()->update();
    return;
  }
  // Callback and first point are taken out before pickScalePoints(nullptr) clears them, and the
  // call comes last, so the receiver finds the view out of picking and may begin a new pick.
  const auto picked = std::move(m_picked);
  const PlanPoint from = *m_firstScalePoint;
  pickScalePoints(nullptr);
  viewport()->update();
  picked(from, point);
}

// The modes are asked in a fixed order: scale picking, then drawing, then door picking, and
// otherwise choosing. The first three return with no drag begun. In choosing, a camera goes before
// a shape's point and a point before a shape.
void DrawingView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QGraphicsView::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  m_lastPixel = event->position().toPoint();
  if (m_picked) {
    pickScalePointAt(m_lastPixel);
    return;
  }
  const DrawingPoint metres = metresAt(m_lastPixel);
  const coverage::Xy at{metres.x, metres.y};
  DrawingShapes& shapes = m_drawing.shapes();
  // Six pixels as metres: 0.3 m at 20 pixels per metre, so shapes are as easy to hit at one zoom
  // as at another.
  const double tolerance = PickPixels / pixelsPerMetre();
  if (shapes.drawing()) {
    shapes.addPoint(at);
    m_shapes->showNext(at);
    return;
  }
  if (m_pickingDoor) {
    m_pickingDoor = false;
    setCursor(Qt::ArrowCursor);
    const std::optional<ShapeRef> wall = shapes.shapeAt(at, tolerance);
    if (wall && wall->kind == ShapeKind::Wall) {
      shapes.addDoorAt(wall->index, at);
    } else if (refused) {
      refused(QStringLiteral("Click on a wall to put a door in it."));
    }
    viewport()->update();
    return;
  }
  Drag drag = Drag::Pan;
  const std::optional<std::size_t> row = cameraAt(m_lastPixel, drag);
  // A press on a shape's line or on empty floor stays a pan, so the view can be dragged from
  // nearly anywhere.
  m_drag = row ? drag : Drag::Pan;
  if (row) {
    m_dragRow = *row;
    // A shape's chosen point would take the arrow keys before the camera does, so the shape's
    // choice is dropped when a camera is pressed.
    if (shapes.chosen()) {
      shapes.choose(std::nullopt);
      m_shapes->changed();
      tellShapesChanged();
    }
    if (chosen) chosen(row);
    return;
  }
  // Points before lines: a corner lies on its shape's own line, and the line would otherwise be
  // taken in its place.
  if (const std::optional<PointRef> point = shapes.pointAt(at, tolerance)) {
    m_drag = Drag::Point;
    m_dragPoint = *point;
    shapes.choosePoint(point);
  } else {
    // A miss gives no shape, which clears the choice.
    shapes.choose(shapes.shapeAt(at, tolerance));
  }
  m_shapes->changed();
  tellShapesChanged();
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  switch (m_drag) {
    case Drag::None: break;
    case Drag::Pan: {
      m_fitted = false;
      const QPoint moved = pixel - m_lastPixel;
      // The bars go against the pointer, so the floor follows the hand. Each step counts from the
      // previous move's pixel, stored at the end of this method.
      horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
      verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
      break;
    }
    case Drag::Move:
      m_drawing.dragTo(m_dragRow, metresAt(pixel));
      refreshRow(m_dragRow);
      break;
    case Drag::Turn:
      m_drawing.turnTowards(m_dragRow, metresAt(pixel));
      refreshRow(m_dragRow);
      break;
    case Drag::Point: {
      const DrawingPoint metres = metresAt(pixel);
      // Refusal is left to endDrag() on release; during the drag the shape just follows.
      m_drawing.shapes().dragPoint(m_dragPoint, {metres.x, metres.y});
      refreshShapes();
      tellShapesChanged();
      break;
    }
  }
  if (m_drag == Drag::None && m_drawing.shapes().drawing()) {
    const DrawingPoint metres = metresAt(pixel);
    m_shapes->showNext(coverage::Xy{metres.x, metres.y});
  }
  m_lastPixel = pixel;
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QGraphicsView::mouseReleaseEvent(event);
  const Drag drag = m_drag;
  // Cleared before the drawing and the callbacks are called, so a move that arrives meanwhile no
  // longer drags.
  m_drag = Drag::None;
  if (drag == Drag::Move || drag == Drag::Turn) m_drawing.endDrag();
  if (drag == Drag::Point) {
    const auto why = m_drawing.shapes().endDrag();
    // The shapes are redrawn whether or not the drag was accepted, and a refusal is told after
    // that, over the state that holds.
    refreshShapes();
    tellShapesChanged();
    if (why && refused) refused(toQString(*why));
  }
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The double-click's first press gave the last point.
  if (m_drawing.shapes().drawing()) {
    finishDrawing();
    return;
  }
  Drag drag = Drag::None;
  if (const auto row = cameraAt(event->position().toPoint(), drag); row && openInPlanner) {
    // The planner opens with no drag under way, and the release that ends the double-click finds
    // Drag::None and has nothing to end.
    m_drawing.cancelDrag();
    m_drag = Drag::None;
    openInPlanner(*row);
  }
}

void DrawingView::wheelEvent(QWheelEvent* event) {
  // An ordinary wheel notch is 120 units. Two notches zoom by 1.5625 and half a notch by about
  // 1.118, so fine wheels add up to the same zoom. A purely sideways turn gives 0 and leaves the
  // fit alone.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) zoomBy(std::pow(1.25, steps));
}

// The keys of the walls, obstacles and zones: true when the key was theirs.
bool DrawingView::shapeKey(QKeyEvent* event) {
  DrawingShapes& shapes = m_drawing.shapes();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  // Shift is allowed, as it has a meaning here; Ctrl and Alt are not, which leaves Ctrl with Left
  // and Right for turning a camera.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  const double step = shift ? CoarseMove : FineMove;
  if (shapes.drawing()) {
    std::optional<coverage::Xy> next = m_shapes->next();
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: finishDrawing(); return true;
      case Qt::Key_Escape:
        shapes.cancel();
        viewport()->setMouseTracking(false);
        setCursor(Qt::ArrowCursor);
        m_shapes->showNext(std::nullopt);
        return true;
      case Qt::Key_Backspace:
        shapes.removeLastPoint();
        m_shapes->changed();
        return true;
      case Qt::Key_Space:
        if (next) shapes.addPoint(*next);
        m_shapes->changed();
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        // The key is used up even without a next point, so the chosen camera does not move while a
        // shape is drawn.
        if (!next) return true;
        if (event->key() == Qt::Key_Left) next->x -= step;
        if (event->key() == Qt::Key_Right) next->x += step;
        // Metres grow downwards like the plan's picture, so up is less.
        if (event->key() == Qt::Key_Up) next->y -= step;
        if (event->key() == Qt::Key_Down) next->y += step;
        m_shapes->showNext(next);
        return true;
      default: return false;
    }
  }
  if (m_pickingDoor && event->key() == Qt::Key_Escape) {
    m_pickingDoor = false;
    setCursor(Qt::ArrowCursor);
    viewport()->update();
    return true;
  }
  if (!plain) return false;
  switch (event->key()) {
    case Qt::Key_W: startDrawing(ShapeKind::Wall); return true;
    case Qt::Key_O: startDrawing(ShapeKind::Obstacle); return true;
    case Qt::Key_Z: startDrawing(ShapeKind::Zone); return true;
    case Qt::Key_L: showLevelMap(!m_levelMapShown); return true;
    case Qt::Key_S:
      shapes.chooseNext(shift);
      m_shapes->changed();
      tellShapesChanged();
      return true;
    case Qt::Key_P:
      shapes.chooseNextPoint();
      m_shapes->changed();
      // With no shape to step through, the key goes on to the camera keys and the view.
      return shapes.chosen().has_value();
    case Qt::Key_D: {
      const std::optional<ShapeRef> shape = shapes.chosen();
      // A chosen wall opens its doors for editing; with no wall chosen, or no editor attached, the
      // next click picks the wall.
      if (shape && shape->kind == ShapeKind::Wall && editDoors) {
        editDoors(shape->index);
      } else {
        pickDoor();
      }
      return true;
    }
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      if (const std::optional<ShapeRef> shape = shapes.chosen()) {
        shapes.removeShape(*shape);
        return true;
      }
      return false;
    case Qt::Key_Escape:
      if (shapes.chosen()) {
        shapes.choose(std::nullopt);
        m_shapes->changed();
        tellShapesChanged();
        return true;
      }
      return false;
    default: break;
  }
  if (shapes.chosenPoint()) {
    std::optional<DrawingMove> move;
    switch (event->key()) {
      case Qt::Key_Left: move = DrawingMove::Left; break;
      case Qt::Key_Right: move = DrawingMove::Right; break;
      case Qt::Key_Up: move = DrawingMove::Up; break;
      case Qt::Key_Down: move = DrawingMove::Down; break;
      default: break;
    }
    // When the point is not moved the key is not used up, and keyPressEvent() offers it to the
    // chosen camera.
    if (move) return shapes.moveChosenPoint(*move, shift ? MoveStep::Coarse : MoveStep::Fine);
  }
  return false;
}

void DrawingView::keyPressEvent(QKeyEvent* event) {
  // Picking the scale's points with the keys: the arrows move the plan under the cross in the
  // middle, Enter takes the point under it.
  if (m_picked && event->key() != Qt::Key_Escape) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
      pickScalePointAt(viewport()->rect().center());
      return;
    }
    // The base view scrolls on the arrow keys, which is what moves the plan under the cross.
    QGraphicsView::keyPressEvent(event);
    return;
  }
  // While the scale is being picked just Escape gets this far; keeping it from the shapes lets it
  // end the picking below rather than drop a chosen shape.
  if (!m_picked && shapeKey(event)) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const MoveStep step = modifiers & Qt::ShiftModifier ? MoveStep::Coarse : MoveStep::Fine;
  const bool control = modifiers & Qt::ControlModifier;
  std::optional<DrawingMove> move;
  switch (event->key()) {
    case Qt::Key_Left: move = control ? DrawingMove::TurnLeft : DrawingMove::Left; break;
    case Qt::Key_Right: move = control ? DrawingMove::TurnRight : DrawingMove::Right; break;
    case Qt::Key_Up: move = DrawingMove::Up; break;
    case Qt::Key_Down: move = DrawingMove::Down; break;
    // Shift with a bracket gives a brace on many layouts: either turns.
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: move = DrawingMove::TurnLeft; break;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: move = DrawingMove::TurnRight; break;
    // Page Up and Down choose another camera, Enter opens the chosen one, Escape chooses none:
    // what a click and a double-click do.
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      if (const auto row = m_drawing.neighbour(
              event->key() == Qt::Key_PageDown ? ChoiceStep::Next : ChoiceStep::Previous)) {
        if (chosen) chosen(row);
        const auto at = m_drawing.position(*row);
        m_fitted = false;
        // Scrolls only if the camera is not already 60 pixels inside the view's edges.
        ensureVisible(QRectF(at->x, at->y, 0, 0), 60, 60);
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (const auto row = m_drawing.chosen(); row && m_drawing.position(*row) && openInPlanner) {
        openInPlanner(*row);
        return;
      }
      break;
    case Qt::Key_Plus:
    // Plus and equals share a key on many layouts, so zooming in works without Shift.
    case Qt::Key_Equal: zoomBy(1.25); return;
    // The inverse of 1.25, so one step in and one step out give the same zoom again.
    case Qt::Key_Minus: zoomBy(0.8); return;
    case Qt::Key_Escape:
      if (m_picked) {
        pickScalePoints(nullptr);
        return;
      }
      // Without a chosen camera the arrow keys move the view.
      if (m_drawing.chosen() && chosen) {
        chosen(std::nullopt);
        return;
      }
      break;
    default: break;
  }
  // A key that moved no camera falls through to the base view, which scrolls.
  if (move && m_drawing.move(*move, step)) return;
  QGraphicsView::keyPressEvent(event);
}

void DrawingView::drawForeground(QPainter* painter, const QRectF&) {
  painter->save();
  // Everything below is placed in the view's own pixels, so it stays at the edges and keeps its
  // size while the floor moves and zooms beneath it.
  painter->resetTransform();
  const QRectF area = viewport()->rect();
  const QFont shown = font();
  drawScaleBar(*painter, QPointF(area.left() + 12, area.bottom() - 10), pixelsPerMetre(),
               area.width(), shown);
  if (const auto north = m_drawing.shownFloor().north) {
    drawNorth(*painter, QPointF(area.right() - 30, area.top() + 40), *north, shown);
  }
  std::vector<const Footprint*> footprints;
  // The legend is gathered from the footprints of the placed cameras, so a level that none of them
  // draws is left out.
  for (std::size_t row : m_drawing.placedRows()) {
    if (const Footprint* footprint = m_drawing.footprint(row)) footprints.push_back(footprint);
  }
  const DensityEdition& edition = densityEdition(m_drawing.plan().site().edition);
  drawLegend(*painter, QPointF(area.left() + 10, area.top() + 10), edition,
             levelsDrawn(edition, footprints), shown);
  QString hint;
  if (const auto kind = m_drawing.shapes().drawing()) {
    const QString what = *kind == ShapeKind::Wall       ? QStringLiteral("wall")
                         : *kind == ShapeKind::Obstacle ? QStringLiteral("obstacle")
                                                        : QStringLiteral("zone");
    hint = QStringLiteral(
               "Click the %1's points (or move the cross with the arrows and press Space); "
               "Enter or a double-click ends it, Esc cancels.")
               .arg(what);
  } else if (m_pickingDoor) {
    hint = QStringLiteral("Click on a wall to put a door in it; Esc cancels.");
  }
  if (!hint.isEmpty()) {
    painter->setPen(drawingColours().ink);
    painter->drawText(area.adjusted(10, 10, -10, -10), Qt::AlignHCenter | Qt::AlignTop, hint);
  }
  if (m_picked) {
    // The cross marks the middle of the viewport, the same point keyPressEvent() takes on Enter or
    // Space.
    const QPointF middle = area.center();
    painter->setPen(QPen(drawingColours().viewEdge, 1));
    painter->drawLine(middle - QPointF(12, 0), middle + QPointF(12, 0));
    painter->drawLine(middle - QPointF(0, 12), middle + QPointF(0, 12));
    painter->setPen(drawingColours().ink);
    painter->drawText(area.adjusted(10, 10, -10, -10), Qt::AlignHCenter | Qt::AlignTop,
                      m_firstScalePoint
                          ? QStringLiteral("Click the second point (or Enter at the cross).")
                          : QStringLiteral("Click the first of two points a known distance apart "
                                           "(or Enter at the cross)."));
  }
  painter->restore();
}

void DrawingView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QString::fromLatin1(PlacementMimeType))) {
    event->acceptProposedAction();
  }
}

// Accepted here as on entering, without the base view, which would pass the move on to the scene's
// items.
void DrawingView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(QString::fromLatin1(PlacementMimeType))) {
    event->acceptProposedAction();
  }
}

void DrawingView::dropEvent(QDropEvent* event) {
  bool ok = false;
  // The row travels as decimal text. Missing or unreadable data leaves `ok` false, and the drop is
  // then not accepted.
  const std::size_t row =
      event->mimeData()->data(QString::fromLatin1(PlacementMimeType)).toULongLong(&ok);
  if (!ok) return;
  event->acceptProposedAction();
  m_drawing.placeAt(row, metresAt(event->position().toPoint()));
  if (chosen) chosen(row);
}

// The view as it stands, overlays included, at `scale` times its size: a view of 800 by 600 at
// scale 2 gives 1600 by 1200 pixels.
QImage DrawingView::picture(double scale) const {
  QImage image(viewport()->size() * scale, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is made, so painting still counts in view pixels: lines and text keep
  // their proportions and gain sharpness.
  image.setDevicePixelRatio(scale);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(drawingColours().paper);
  QPainter painter(&image);
  const_cast<DrawingView*>(this)->render(&painter, QRectF(QPointF(0, 0), viewport()->size()),
                                         viewport()->rect());
  return image;
}

}  // namespace tarvisk
