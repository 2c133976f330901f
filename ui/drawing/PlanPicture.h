#pragma once

// A floor's plan read into a picture: a PNG, JPEG, TIFF or BMP through QImageReader, an SVG
// through Qt SVG's reader at a resolution that keeps its lines sharp, a PDF page through Qt PDF
// (when this build has it). A large picture is read off the window's thread (PlanLoader) and
// shown when it is ready.

#include <functional>

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>

#include "drawing/PlanDetail.h"
#include "drawing/PlanFiles.h"

namespace tarvisk {

struct PlanPicture {
  QImage image;     // null when the plan cannot be shown
  QSizeF units;     // the plan's size in its own units: pixels, SVG user units, PDF points
  QString problem;  // why it cannot be shown, for the floor's one message
  QString warning;  // it is shown, but may be shown wrong
};

// The longest side a plan is drawn into; a larger picture is kept at its own size.
inline constexpr int LongestRenderedSide = 8000;

// Reads the plan whole; it touches no widget, so it may run on any thread.
PlanPicture readPlanPicture(const QString& path, PlanKind kind, int page);

// The part of a PDF plan's page drawn again, finer, for a view zoomed in past the whole picture;
// the part drawn is the one asked for, to the whole pixel. Null when it cannot be drawn.
struct PlanDetailPicture {
  QImage image;
  PlanDetail detail;
};
PlanDetailPicture readPlanDetail(const QString& path, int page, const PlanDetail& detail);

// Whether this build reads PDF plans.
bool readsPdfPlans();

// Reads plans one at a time off the window's thread; a plan asked for while another is read
// replaces it, and only the last one asked for is delivered.
class PlanLoader : public QObject {
  Q_OBJECT

 public:
  explicit PlanLoader(QObject* parent);

  void load(const QString& path, PlanKind kind, int page);
  bool busy() const { return m_busy; }
  // A part of the page drawn again; only the last one asked for is delivered.
  void loadDetail(const QString& path, int page, const PlanDetail& detail);

  std::function<void(const PlanPicture&)> ready;
  std::function<void(const PlanDetailPicture&)> detailReady;

 private:
  int m_asked = 0;
  int m_detailAsked = 0;
  bool m_busy = false;
};

}  // namespace tarvisk
