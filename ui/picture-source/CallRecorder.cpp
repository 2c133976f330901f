/*
 * Turns what a QPainter draws into C++ statements that draw it again. CallRecorder is the paint
 * device and answers for size and resolution; its SourceEngine receives the painter's state and
 * drawing calls and appends text. State is only stored when it changes and is written just before
 * the next recorded drawing call. Whatever the text cannot express sets a failure, so statements()
 * stands for the whole picture only while failure() is empty. The statements expect `painter`,
 * `toTarget`, `OutlineElement` and `outlinePath` where they are placed.
 */
#include "CallRecorder.h"

#include <optional>

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QMetaEnum>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace tarvisk::picturesource {

namespace {

// Enough digits that every double reads back as the same double.
QString number(qreal value) {
  // 0.1 becomes 0.10000000000000001, while a whole number such as 12 is written without a decimal
  // point.
  return QString::number(value, 'g', 17);
}

// Sixteen bits a channel keep colours finer than eight bits; opaque red is written as 65535, 0, 0,
// 65535.
QString color(const QColor& c) {
  const QRgba64 rgba = c.rgba64();
  return QStringLiteral("QColor::fromRgba64(%1, %2, %3, %4)")
      .arg(rgba.red())
      .arg(rgba.green())
      .arg(rgba.blue())
      .arg(rgba.alpha());
}

// Works for enumerations in the Qt namespace that Qt's meta-object system knows, since the prefix
// is fixed and the name comes from there.
template <typename Enum>
QString enumerator(Enum value) {
  return QStringLiteral("Qt::") +
         QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

QString fillRule(Qt::FillRule rule) {
  return enumerator(rule);
}

QString point(const QPointF& p) {
  return QStringLiteral("QPointF(%1, %2)").arg(number(p.x()), number(p.y()));
}

QString rect(const QRectF& r) {
  return QStringLiteral("QRectF(%1, %2, %3, %4)")
      .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
}

}  // namespace

class SourceEngine : public QPaintEngine {
 public:
  // Claiming all features makes QPainter pass curves, transforms and brushes on as they are,
  // instead of replacing them with simpler drawing that would be recorded in their place.
  SourceEngine() : QPaintEngine(AllFeatures) {}

  QString statements;
  QString failure;

  // Nothing is reset here: a second painter on the same recorder adds to the earlier statements
  // and goes on from the state last written.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  // Only the parts flagged dirty are read. Storing writes no statement, so a pen set and replaced
  // before any drawing leaves no trace. The refusals below take effect at once, even if nothing is
  // drawn afterwards.
  void updateState(const QPaintEngineState& given) override {
    const DirtyFlags dirty = given.state();
    if (dirty & DirtyPen) m_pen = given.pen();
    if (dirty & DirtyBrush) m_brush = given.brush();
    if (dirty & DirtyTransform) m_transform = given.transform();
    if (dirty & DirtyHints) m_hints = given.renderHints();
    if (dirty & DirtyOpacity) m_opacity = given.opacity();
    if ((dirty & DirtyCompositionMode) &&
        given.compositionMode() != QPainter::CompositionMode_SourceOver) {
      fail(QStringLiteral("a composition mode"));
    }
    if ((dirty & DirtyClipEnabled) && given.isClipEnabled()) fail(QStringLiteral("clipping"));
    if ((dirty & (DirtyClipPath | DirtyClipRegion)) && given.clipOperation() != Qt::NoClip) {
      fail(QStringLiteral("clipping"));
    }
    if ((dirty & DirtyBrushOrigin) && !given.brushOrigin().isNull()) {
      fail(QStringLiteral("a brush origin"));
    }
    if ((dirty & DirtyBackgroundMode) && given.backgroundMode() != Qt::TransparentMode) {
      fail(QStringLiteral("an opaque background"));
    }
  }

  void drawPath(const QPainterPath& path) override {
    writeState();
    const QString table = nextName(QStringLiteral("path"));
    QString elements;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      // The type is written as Qt's number: 0 for a move, 1 for a line, 2 for the start of a curve
      // and 3 for its further points. A line from (0, 0) to (10, 5) gives {0, 0, 0} and {1, 10,
      // 5}.
      elements += QStringLiteral("      {%1, %2, %3},\n").arg(e.type).arg(number(e.x), number(e.y));
    }
    add(QStringLiteral("    static constexpr OutlineElement %1[] = {\n%2    };\n"
                       "    painter.drawPath(outlinePath(%1, %3));\n")
            .arg(table, elements, fillRule(path.fillRule())));
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    writeState();
    const QString table = nextName(QStringLiteral("points"));
    QString listed;
    for (int i = 0; i < count; ++i) listed += QStringLiteral("      ") + point(points[i]) + ",\n";
    // An open polyline has no fill rule. Of the closed modes only the winding one needs
    // WindingFill; odd-even and convex shapes share the other rule, as a convex outline fills the
    // same under both.
    const QString call =
        mode == PolylineMode
            ? QStringLiteral("painter.drawPolyline(%1, %2);").arg(table).arg(count)
            : QStringLiteral("painter.drawPolygon(%1, %2, %3);")
                  .arg(table)
                  .arg(count)
                  .arg(fillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill));
    add(QStringLiteral("    static constexpr QPointF %1[] = {\n%2    };\n    %3\n")
            .arg(table, listed, call));
  }

  void drawLines(const QLineF* lines, int count) override {
    writeState();
    const QString table = nextName(QStringLiteral("lines"));
    QString listed;
    for (int i = 0; i < count; ++i) {
      listed +=
          QStringLiteral("      QLineF(%1, %2),\n").arg(point(lines[i].p1()), point(lines[i].p2()));
    }
    add(QStringLiteral("    static constexpr QLineF %1[] = {\n%2    };\n"
                       "    painter.drawLines(%1, %3);\n")
            .arg(table, listed)
            .arg(count));
  }

  void drawRects(const QRectF* rects, int count) override {
    writeState();
    const QString table = nextName(QStringLiteral("rects"));
    QString listed;
    for (int i = 0; i < count; ++i) listed += QStringLiteral("      ") + rect(rects[i]) + ",\n";
    add(QStringLiteral("    static constexpr QRectF %1[] = {\n%2    };\n"
                       "    painter.drawRects(%1, %3);\n")
            .arg(table, listed)
            .arg(count));
  }

  void drawEllipse(const QRectF& r) override {
    writeState();
    add(QStringLiteral("    painter.drawEllipse(%1);\n").arg(rect(r)));
  }

  // The integer forms would be made again as their floating-point ones, which Qt may draw
  // differently; so would points, text and pictures.
  void drawLines(const QLine*, int) override { fail(QStringLiteral("integer lines")); }
  void drawRects(const QRect*, int) override { fail(QStringLiteral("integer rectangles")); }
  void drawEllipse(const QRect&) override { fail(QStringLiteral("an integer ellipse")); }
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {
    fail(QStringLiteral("an integer polygon"));
  }
  void drawPoints(const QPointF*, int) override { fail(QStringLiteral("points")); }
  void drawPoints(const QPoint*, int) override { fail(QStringLiteral("points")); }
  void drawTextItem(const QPointF&, const QTextItem&) override { fail(QStringLiteral("text")); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
    fail(QStringLiteral("a pixmap"));
  }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {
    fail(QStringLiteral("a tiled pixmap"));
  }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    fail(QStringLiteral("an image"));
  }

 private:
  void fail(const QString& what) {
    // The first reason is kept and later ones are dropped, while the recording goes on.
    if (failure.isEmpty()) failure = QStringLiteral("the picture draws ") + what;
  }

  // One counter serves all kinds of table, so names run path1, points2, lines3 and do not repeat.
  QString nextName(const QString& kind) { return kind + QString::number(++m_tables); }

  void add(const QString& statement) {
    // The braces give each table a scope of its own.
    statements += QStringLiteral("  {\n") + statement + "  }\n";
  }

  // Only what changed since the last call, but everything before the first one: the statements
  // must not depend on the state the painter comes in with.
  void writeState() {
    // An empty optional differs from every value, so the first drawing call writes all five parts.
    // Later a part is written only if it differs from the last one written; a change undone
    // between two calls writes nothing.
    if (m_pen != m_writtenPen) {
      writePen();
      m_writtenPen = m_pen;
    }
    if (m_brush != m_writtenBrush) {
      writeBrush();
      m_writtenBrush = m_brush;
    }
    if (m_transform != m_writtenTransform) {
      const QTransform& t = m_transform;
      // Qt applies the left factor first: the recorded transform maps to the picture's
      // coordinates, and toTarget then maps these to the target.
      statements +=
          QStringLiteral("  painter.setTransform(QTransform(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
              .arg(number(t.m11()), number(t.m12()), number(t.m13()), number(t.m21()),
                   number(t.m22()), number(t.m23()), number(t.m31()), number(t.m32()),
                   number(t.m33())) +
          QStringLiteral(" * toTarget);\n");
      m_writtenTransform = m_transform;
    }
    if (m_hints != m_writtenHints) {
      const QMetaEnum hints = QMetaEnum::fromType<QPainter::RenderHint>();
      // Every hint is written, the switched-off ones too, so that a hint already set on the
      // receiving painter cannot stay on.
      for (int i = 0; i < hints.keyCount(); ++i) {
        const bool on = m_hints.testFlag(static_cast<QPainter::RenderHint>(hints.value(i)));
        statements += QStringLiteral("  painter.setRenderHint(QPainter::%1, %2);\n")
                          .arg(QString::fromLatin1(hints.key(i)),
                               on ? QStringLiteral("true") : QStringLiteral("false"));
      }
      m_writtenHints = m_hints;
    }
    if (m_opacity != m_writtenOpacity) {
      statements += QStringLiteral("  painter.setOpacity(%1);\n").arg(number(m_opacity));
      m_writtenOpacity = m_opacity;
    }
  }

  void writePen() {
    const QPen& pen = m_pen;
    // Without a stroke the pen's brush does not matter, so NoPen passes whatever its brush is.
    if (pen.style() != Qt::NoPen && pen.brush().style() != Qt::SolidPattern) {
      fail(QStringLiteral("a stroke that is not one colour"));
    }
    if (pen.style() == Qt::CustomDashLine || pen.dashOffset() != 0) {
      fail(QStringLiteral("a dash pattern"));
    }
    statements += QStringLiteral("  {\n    QPen pen(QBrush(%1), %2, %3, %4, %5);\n")
                      .arg(color(pen.color()), number(pen.widthF()), enumerator(pen.style()),
                           enumerator(pen.capStyle()), enumerator(pen.joinStyle())) +
                  QStringLiteral(
                      "    pen.setMiterLimit(%1);\n    pen.setCosmetic(%2);\n"
                      "    painter.setPen(pen);\n  }\n")
                      .arg(number(pen.miterLimit()),
                           pen.isCosmetic() ? QStringLiteral("true") : QStringLiteral("false"));
  }

  void writeBrush() {
    const QBrush& brush = m_brush;
    // Handled first, since the test for a solid fill below would refuse it.
    if (brush.style() == Qt::NoBrush) {
      statements += QStringLiteral("  painter.setBrush(Qt::NoBrush);\n");
      return;
    }
    // A brush with a transform of its own is refused even when it is solid.
    if (brush.style() != Qt::SolidPattern || !brush.transform().isIdentity()) {
      fail(QStringLiteral("a fill that is not one colour"));
    }
    statements += QStringLiteral("  painter.setBrush(QBrush(%1));\n").arg(color(brush.color()));
  }

  QPen m_pen;
  QBrush m_brush;
  QTransform m_transform;
  QPainter::RenderHints m_hints;
  qreal m_opacity = 1;
  // What the statements have set so far; empty until first written, which is not the same as
  // holding a default value.
  std::optional<QPen> m_writtenPen;
  std::optional<QBrush> m_writtenBrush;
  std::optional<QTransform> m_writtenTransform;
  std::optional<QPainter::RenderHints> m_writtenHints;
  std::optional<qreal> m_writtenOpacity;
  int m_tables = 0;
};

CallRecorder::CallRecorder(QSize size) : m_size(size), m_engine(std::make_unique<SourceEngine>()) {}

// Defined here because deleting the engine needs the complete SourceEngine class.
CallRecorder::~CallRecorder() = default;

// The recorder keeps ownership; the painter only borrows the engine.
QPaintEngine* CallRecorder::paintEngine() const {
  return m_engine.get();
}

QString CallRecorder::statements() const {
  return m_engine->statements;
}

QString CallRecorder::failure() const {
  return m_engine->failure;
}

int CallRecorder::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // 254 / 960 is 25.4 mm to 96 pixels in whole numbers, matching the resolution below. The
    // result is cut, not rounded: 400 pixels give 105 mm.
    case PdmWidthMM: return m_size.width() * 254 / 960;
    case PdmHeightMM: return m_size.height() * 254 / 960;
    case PdmNumColors: return 0;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // The ratio of 1 again, in the scaled whole-number form that Qt uses for fractional ratios.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace tarvisk::picturesource
