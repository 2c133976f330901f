/*
 * Turns a plan's path, kind and page into a PlanPicture: the path is checked first, then the
 * reader for that kind fills in the image and its units, or a problem. A PDF part can be drawn
 * again at a higher density, and the answer says which part was really drawn. PlanLoader runs both
 * on worker threads; worker and window share a result on the heap, read once the thread has
 * finished, and counters mark late answers as outdated.
 */
#include "drawing/PlanPicture.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QThread>

#include "common/QtText.h"
#include "drawing/SvgProfile.h"

#ifdef TARVISK_PDF_PLANS
#include <QPdfDocument>
#endif

namespace tarvisk {

namespace {

// Pixels for a plan of `units` at `wanted` pixels per unit, or fewer when the longest side would
// pass LongestRenderedSide. For 3000 by 1000 at 4, the factor drops to 8000 / 3000 = 2.67 and
// gives 8000 by 2667. A size of zero takes factor 1, avoiding the division, and then becomes 1 by
// 1.
QSize renderedSize(QSizeF units, double wanted) {
  const double longest = std::max(units.width(), units.height());
  const double factor = longest > 0 ? std::min(wanted, LongestRenderedSide / longest) : 1;
  return (units * factor).toSize().expandedTo(QSize(1, 1));
}

PlanPicture readPicture(const QString& path) {
  PlanPicture picture;
  QImageReader reader(path);
  // Applies the orientation stored in the picture, as cameras and scanners do. The units are taken
  // from the image after reading, so they fit the turned picture.
  reader.setAutoTransform(true);
  if (!reader.canRead()) {
    picture.problem = reader.error() == QImageReader::UnsupportedFormatError
                          ? QStringLiteral(
                                "it is not a picture Tarvisk reads (PNG, JPEG, TIFF, "
                                "BMP, SVG or PDF)")
                          : reader.errorString().toLower();
    return picture;
  }
  picture.image = reader.read();
  if (picture.image.isNull()) {
    picture.problem = reader.errorString().toLower();
    return picture;
  }
  picture.units = picture.image.size();
  // Converted here, off the window's thread, into the formats the painter draws from directly;
  // a palette or grey picture would be converted pixel by pixel at every repaint.
  const QImage::Format drawn =
      picture.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (picture.image.format() != drawn) picture.image.convertTo(drawn);
  return picture;
}

PlanPicture readSvg(const QString& path) {
  PlanPicture picture;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    // At most 64 MiB are looked at, so a longer SVG is judged by its beginning. When the open
    // fails there is no warning, and the reader below decides.
    const QByteArray bytes = file.read(64 * 1024 * 1024);
    picture.warning = toQString(svgTinyWarning(elementsBeyondSvgTiny(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))));
  }
  QImageReader reader(path, "svg");
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) {
    picture.problem = QStringLiteral("it is not an SVG that Qt SVG draws");
    // The warning is about a plan that is shown; with a problem nothing is.
    picture.warning.clear();
    return picture;
  }
  picture.units = size;
  // Drawn at four times its size, so that its lines stay sharp when the drawing is zoomed in.
  reader.setScaledSize(renderedSize(picture.units, 4));
  reader.setBackgroundColor(Qt::white);
  picture.image = reader.read();
  if (picture.image.isNull()) picture.problem = reader.errorString().toLower();
  return picture;
}

PlanPicture readPdf(const QString& path, int page) {
  PlanPicture picture;
#ifdef TARVISK_PDF_PLANS
  QPdfDocument document;
  if (document.load(path) != QPdfDocument::Error::None) {
    picture.problem = QStringLiteral("it is not a PDF that Tarvisk reads");
    return picture;
  }
  // Pages count from 1 here and from 0 in QPdfDocument, hence the page - 1 below.
  if (page < 1 || page > document.pageCount()) {
    picture.problem =
        QStringLiteral("it has no page %1 (it has %2)").arg(page).arg(document.pageCount());
    return picture;
  }
  picture.units = document.pagePointSize(page - 1);
  // Points drawn at six pixels each: a CAD export's thin lines stay sharp at the drawing's zoom.
  QImage rendered = document.render(page - 1, renderedSize(picture.units, 6));
  // Qt PDF leaves the page transparent where nothing is drawn, so it is painted over white. A
  // failed render is 0 by 0, which makes `white` null too, and the check below reports it.
  QImage white(rendered.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  {
    QPainter painter(&white);
    painter.drawImage(0, 0, rendered);
  }
  picture.image = white;
  if (picture.image.isNull()) picture.problem = QStringLiteral("its page cannot be drawn");
#else
  Q_UNUSED(path);
  Q_UNUSED(page);
  picture.problem = QStringLiteral(
      "this Tarvisk was built without PDF plans; save the plan as a PNG or SVG picture");
#endif
  return picture;
}

}  // namespace

PlanDetailPicture readPlanDetail(const QString& path, int page, const PlanDetail& detail) {
  // The detail asked for goes in first, so that an early return still carries it, with a null
  // image.
  PlanDetailPicture picture{{}, detail};
#ifdef TARVISK_PDF_PLANS
  QPdfDocument document;
  if (document.load(path) != QPdfDocument::Error::None || page < 1 || page > document.pageCount()) {
    return picture;
  }
  const double density = detail.pixelsPerUnit;
  const QRectF part(detail.part.left * density, detail.part.top * density,
                    detail.part.width * density, detail.part.height * density);
  // Rounds outwards to whole pixels: an edge from 10.2 to 20.5 becomes 10 to 21, so nothing asked
  // for is cut off.
  const QRect clip = part.toAlignedRect();
  if (clip.isEmpty()) return picture;
  // Qt 6.4 draws a part of n pixels with the page scaled to (n - 1) / n of the size asked for
  // (measured): the size asked for is that much larger.
  const QSizeF points = document.pagePointSize(page - 1);
  // With 800 pixels across and a page 2400 wide, this asks for 2400 * 800 / 799 = 2403, which Qt
  // draws as 2400. One pixel across would divide by zero and is left alone.
  const auto widened = [](double pixels, int across) {
    return across > 1 ? pixels * across / (across - 1) : pixels;
  };
  QPdfDocumentRenderOptions options;
  options.setScaledSize(QSizeF(widened(points.width() * density, clip.width()),
                               widened(points.height() * density, clip.height()))
                            .toSize());
  options.setScaledClipRect(clip);
  const QImage rendered = document.render(page - 1, clip.size(), options);
  if (rendered.isNull()) return picture;
  QImage white(rendered.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  {
    QPainter painter(&white);
    painter.drawImage(0, 0, rendered);
  }
  picture.image = white;
  // Back from pixels to the plan's units, for the part as rounded: at density 4 a left edge of
  // 10.1 became pixel 40, so 10.0 is reported and the picture is laid where it belongs.
  picture.detail.part = {clip.left() / density, clip.top() / density, clip.width() / density,
                         clip.height() / density};
#else
  Q_UNUSED(path);
  Q_UNUSED(page);
#endif
  return picture;
}

bool readsPdfPlans() {
#ifdef TARVISK_PDF_PLANS
  return true;
#else
  return false;
#endif
}

PlanPicture readPlanPicture(const QString& path, PlanKind kind, int page) {
  const QFileInfo info(path);
  if (!info.exists()) return {{}, {}, QStringLiteral("there is no such file"), {}};
  if (!info.isFile()) return {{}, {}, QStringLiteral("it is not a file"), {}};
  if (!info.isReadable()) return {{}, {}, QStringLiteral("it cannot be read"), {}};
  switch (kind) {
    case PlanKind::Grid: return {};
    case PlanKind::Picture: return readPicture(path);
    case PlanKind::Svg: return readSvg(path);
    case PlanKind::Pdf: return readPdf(path, page);
  }
  return {};
}

PlanLoader::PlanLoader(QObject* parent) : QObject(parent) {}

// An earlier read is not stopped; its number no longer equals m_asked when it ends, so its result
// is dropped and m_busy stays true until the latest one is in.
void PlanLoader::load(const QString& path, PlanKind kind, int page) {
  const int asked = ++m_asked;
  m_busy = true;
  // Held by both lambdas, so the worker can still write its result after the loader is gone.
  auto result = std::make_shared<PlanPicture>();
  QThread* thread =
      QThread::create([result, path, kind, page] { *result = readPlanPicture(path, kind, page); });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  // Delivered on the window's thread, and only while this loader lives.
  connect(thread, &QThread::finished, this, [this, result, asked] {
    if (asked != m_asked) return;
    // Cleared before the callback, so that `ready` finds busy() false and may load again.
    m_busy = false;
    if (ready) ready(*result);
  });
  thread->start(QThread::LowPriority);
}

void PlanLoader::loadDetail(const QString& path, int page, const PlanDetail& detail) {
  // Counted apart from m_asked, so that asking for a detail does not discard a whole plan still
  // being read.
  const int asked = ++m_detailAsked;
  auto result = std::make_shared<PlanDetailPicture>();
  QThread* thread = QThread::create(
      [result, path, page, detail] { *result = readPlanDetail(path, page, detail); });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  connect(thread, &QThread::finished, this, [this, result, asked] {
    if (asked != m_detailAsked || result->image.isNull()) return;
    if (detailReady) detailReady(*result);
  });
  thread->start(QThread::LowPriority);
}

}  // namespace tarvisk
