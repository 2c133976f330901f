#include "report/ReportPages.h"

#include <algorithm>
#include <numeric>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include "common/QtText.h"
#include "drawing/DrawingPicture.h"
#include "drawing/PlanPicture.h"
#include "drawing/SiteDrawing.h"
#include "planner/SideView.h"
#include "planner/TopView.h"

namespace tarvisk {

namespace {

// Pages are laid out in units of 1/96 inch, the side view's pixels on a common screen, whatever
// the device's resolution; fonts are sized in the same units so that text measures alike on
// every device.
constexpr double UnitsPerInch = 96;

constexpr double Padding = 4;
constexpr double LineGap = 3;
constexpr double SectionGap = 14;
constexpr double ColumnGap = 24;
constexpr double FooterHeight = 22;

const QColor Ink(0, 0, 0);
const QColor Rule(150, 150, 150);
const QColor HeaderShade(230, 230, 230);

// Text on the pages is not shaped: shaping joins "ffi" of "office" into one ligature, and the
// PDF's text layer then holds U+FB03, which a search for "office" does not find.
QFont sizedFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font;
  font.setPixelSize(pixels);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

struct Fonts {
  QFont body = sizedFont(11);
  QFont bold = sizedFont(11, QFont::Bold);
  QFont section = sizedFont(14, QFont::Bold);
  QFont heading = sizedFont(22, QFont::Bold);
  QFont title = sizedFont(34, QFont::Bold);
  QFont large = sizedFont(16);
  QFont footer = sizedFont(10);
  QFont drawing = sizedFont(11);
};

// The side view in print: dark strokes on white paper, whatever the screen's palette.
QPalette paperPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Ink);
  palette.setColor(QPalette::Highlight, QColor(0, 84, 166));
  palette.setColor(QPalette::Mid, QColor(140, 140, 140));
  palette.setColor(QPalette::PlaceholderText, QColor(90, 90, 90));
  return palette;
}

// The height a text takes when wrapped into `width`.
double wrappedHeight(const QFont& font, double width, const QString& text) {
  const QFontMetricsF metrics(font);
  return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// Draws a text wrapped into `width` from (x, y) down; gives the y below it.
double drawWrapped(QPainter& painter, const QFont& font, double x, double y, double width,
                   const QString& text) {
  const double height = wrappedHeight(font, width, text);
  painter.setPen(Ink);
  painter.setFont(font);
  painter.drawText(QRectF(x, y, width, height), Qt::TextWordWrap, text);
  return y + height;
}

// Lines of a heading and its value, the values lined up in a column of their own: the headings as
// wide as the widest of them, or as the widest value leaves, but at least 40 % of the width; a
// long heading or value wraps under itself, a line without a heading runs across the whole width.
double headingColumn(const QFont& font, double width, const std::vector<ReportLine>& lines) {
  const QFontMetricsF metrics(font);
  double widestHeading = 0;
  double widestValue = 0;
  for (const ReportLine& line : lines) {
    widestHeading = std::max(widestHeading, metrics.horizontalAdvance(toQString(line.heading)));
    widestValue = std::max(widestValue, metrics.horizontalAdvance(toQString(line.value)));
  }
  // The headings give way first: a value read on one line is the figure at a glance.
  return std::min(widestHeading, std::max(width * 0.4, width - widestValue - ColumnGap / 2));
}

QRectF valueArea(const ReportLine& line, double x, double width, double headingWidth) {
  if (line.heading.empty()) return {x, 0, width, 0};
  const double valueX = x + headingWidth + ColumnGap / 2;
  return {valueX, 0, x + width - valueX, 0};
}

double lineHeight(const QFont& font, double width, double headingWidth, const ReportLine& line) {
  const QRectF value = valueArea(line, 0, width, headingWidth);
  return std::max(wrappedHeight(font, headingWidth, toQString(line.heading)),
                  wrappedHeight(font, value.width(), toQString(line.value))) +
         LineGap;
}

void drawLine(QPainter& painter, const QFont& font, double x, double y, double width,
              double headingWidth, const ReportLine& line) {
  if (!line.heading.empty())
    drawWrapped(painter, font, x, y, headingWidth, toQString(line.heading));
  const QRectF value = valueArea(line, x, width, headingWidth);
  drawWrapped(painter, font, value.x(), y, value.width(), toQString(line.value));
}

// Gives the y below the last line.
double drawLines(QPainter& painter, const QFont& font, double x, double y, double width,
                 const std::vector<ReportLine>& lines) {
  const double headingWidth = headingColumn(font, width, lines);
  for (const ReportLine& line : lines) {
    drawLine(painter, font, x, y, width, headingWidth, line);
    y += lineHeight(font, width, headingWidth, line);
  }
  return y;
}

// Where each title and line of a placement's blocks goes: the blocks run down the columns of its
// first page under the side view, then on over pages of their own.
struct PlacedLine {
  int page;  // 0 for the placement's first page
  QPointF at;
  const ReportBlock* block;
  const ReportLine* line;  // null for the block's title
  double headingWidth;
};

struct PlacementLayout {
  std::vector<PlacedLine> lines;
  int pages = 1;
};

constexpr int Columns = 3;
// Of the page's height, for the side view, and for it with the top view under it.
constexpr double DrawingShare = 0.31;
constexpr double DrawingsShare = 0.42;
constexpr double TopViewShare = 0.4;  // of the drawings' height, for the top view

// The summary table's columns, fitted to the page as a browser fits a table: each column as wide
// as its widest text when they all fit, else each at least as wide as its longest word and the
// width left shared out in proportion to what each would need more; the texts then wrap.
struct TableLayout {
  std::vector<double> widths;
  double headerHeight = 0;
  std::vector<double> rowHeights;
};

double rowHeight(const QFont& font, const std::vector<double>& widths,
                 const std::vector<std::string>& cells) {
  double height = 0;
  for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column) {
    height = std::max(height,
                      wrappedHeight(font, widths[column] - 2 * Padding, toQString(cells[column])));
  }
  return height + 2 * Padding;
}

// The width of a text on one line, and of its longest word.
struct TextWidths {
  double whole = 0;
  double word = 0;
};

TextWidths textWidths(const QFont& font, const std::string& text) {
  const QFontMetricsF metrics(font);
  const QString shown = toQString(text);
  TextWidths widths{metrics.horizontalAdvance(shown), 0};
  for (const QString& word : shown.split(QLatin1Char(' '))) {
    widths.word = std::max(widths.word, metrics.horizontalAdvance(word));
  }
  return widths;
}

std::vector<double> columnWidths(const ReportTable& table, const Fonts& fonts, double width) {
  const std::size_t columns = table.header.size();
  std::vector<double> widest(columns), longestWord(columns);
  auto measure = [&](const QFont& font, const std::vector<std::string>& cells) {
    for (std::size_t column = 0; column < columns && column < cells.size(); ++column) {
      const TextWidths text = textWidths(font, cells[column]);
      widest[column] = std::max(widest[column], text.whole + 2 * Padding);
      longestWord[column] = std::max(longestWord[column], text.word + 2 * Padding);
    }
  };
  measure(fonts.bold, table.header);
  for (const auto& row : table.rows) measure(fonts.body, row);
  const double natural = std::accumulate(widest.begin(), widest.end(), 0.0);
  if (natural <= width) return widest;
  const double least = std::accumulate(longestWord.begin(), longestWord.end(), 0.0);
  if (least >= width) {
    for (double& column : longestWord) column *= width / least;
    return longestWord;
  }
  const double share = (width - least) / (natural - least);
  std::vector<double> widths(columns);
  for (std::size_t column = 0; column < columns; ++column) {
    widths[column] = longestWord[column] + (widest[column] - longestWord[column]) * share;
  }
  return widths;
}

TableLayout layoutTable(const ReportTable& table, const Fonts& fonts, double width) {
  TableLayout layout{columnWidths(table, fonts, width), 0, {}};
  layout.headerHeight = rowHeight(fonts.bold, layout.widths, table.header);
  for (const auto& row : table.rows) {
    layout.rowHeights.push_back(rowHeight(fonts.body, layout.widths, row));
  }
  return layout;
}

void drawRow(QPainter& painter, const QFont& font, const TableLayout& layout, double y,
             double height, const std::vector<std::string>& cells) {
  painter.setPen(Ink);
  painter.setFont(font);
  double x = 0;
  for (std::size_t column = 0; column < cells.size() && column < layout.widths.size(); ++column) {
    const double width = layout.widths[column];
    painter.drawText(QRectF(x + Padding, y + Padding, width - 2 * Padding, height - 2 * Padding),
                     Qt::TextWordWrap, toQString(cells[column]));
    x += width;
  }
  painter.setPen(Rule);
  painter.drawLine(QPointF(0, y + height), QPointF(x, y + height));
}

class ReportPainter {
 public:
  ReportPainter(QPagedPaintDevice& device, QPainter& painter, const ReportDocument& report)
      : device_(device),
        painter_(painter),
        report_(report),
        scale_(device.logicalDpiX() / UnitsPerInch),
        page_(0, 0, device.width() / scale_, device.height() / scale_ - FooterHeight),
        table_(layoutTable(report.summary, fonts_, page_.width())) {
    paginateTable();
    pageCount_ = 1 + static_cast<int>(tablePages_.size() + report.drawings.size());
    if (!report.coverage.rows.empty()) {
      coverage_ = layoutTable(report.coverage, fonts_, page_.width());
      coveragePages_ = paginate(coverage_);
      pageCount_ += static_cast<int>(coveragePages_.size());
    }
    for (const PlacementPage& placement : report.placements) {
      layouts_.push_back(layoutPlacement(placement));
      pageCount_ += layouts_.back().pages;
    }
  }

  // False when the work was cancelled before the last page.
  bool paint(const WorkProgress& progress) {
    paintTitlePage();
    for (const DrawingPage& drawing : report_.drawings) paintDrawing(drawing);
    paintSummary();
    paintCoverage();
    for (std::size_t i = 0; i < report_.placements.size(); ++i) {
      if (progress.stopped()) return false;
      paintPlacement(report_.placements[i], layouts_[i]);
      progress.step(i + 1, report_.placements.size());
    }
    return true;
  }

 private:
  // The first row of each page of the table; the totals go under its last row.
  void paginateTable() {
    const double top = QFontMetricsF(fonts_.heading).height() + SectionGap;
    double y = top + table_.headerHeight;
    tablePages_.push_back(0);
    for (std::size_t row = 0; row < table_.rowHeights.size(); ++row) {
      if (y + table_.rowHeights[row] > page_.height() && row > tablePages_.back()) {
        tablePages_.push_back(row);
        y = top + table_.headerHeight;
      }
      y += table_.rowHeights[row];
    }
    totalsTop_ = y + SectionGap;
    const double totalsHeight = static_cast<double>(report_.totals.size()) *
                                (QFontMetricsF(fonts_.body).height() + LineGap);
    if (totalsTop_ + totalsHeight > page_.height()) {
      tablePages_.push_back(report_.summary.rows.size());
      totalsTop_ = top;
    }
  }

  // The first row of each page of a table that runs on alone, its header on every page.
  std::vector<std::size_t> paginate(const TableLayout& table) const {
    const double top = QFontMetricsF(fonts_.heading).height() + SectionGap;
    std::vector<std::size_t> pages{0};
    double y = top + table.headerHeight;
    for (std::size_t row = 0; row < table.rowHeights.size(); ++row) {
      if (y + table.rowHeights[row] > page_.height() && row > pages.back()) {
        pages.push_back(row);
        y = top + table.headerHeight;
      }
      y += table.rowHeights[row];
    }
    return pages;
  }

  void paintCoverage() {
    const ReportTable& table = report_.coverage;
    for (std::size_t page = 0; page < coveragePages_.size(); ++page) {
      startPage();
      double y = drawHeading(page == 0 ? QStringLiteral("Coverage")
                                       : QStringLiteral("Coverage, continued"));
      const double width = std::accumulate(coverage_.widths.begin(), coverage_.widths.end(), 0.0);
      painter_.fillRect(QRectF(0, y, width, coverage_.headerHeight), HeaderShade);
      drawRow(painter_, fonts_.bold, coverage_, y, coverage_.headerHeight, table.header);
      y += coverage_.headerHeight;
      const std::size_t end =
          page + 1 < coveragePages_.size() ? coveragePages_[page + 1] : table.rows.size();
      for (std::size_t row = coveragePages_[page]; row < end; ++row) {
        drawRow(painter_, fonts_.body, coverage_, y, coverage_.rowHeights[row], table.rows[row]);
        y += coverage_.rowHeights[row];
      }
    }
  }

  void startPage() {
    if (pageNumber_ > 0) device_.newPage();
    ++pageNumber_;
    painter_.resetTransform();
    painter_.scale(scale_, scale_);
    painter_.setPen(Ink);
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(fonts_.footer);
    const QRectF footer(0, page_.bottom(), page_.width(), FooterHeight);
    painter_.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, toQString(report_.title));
    painter_.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                      QStringLiteral("Page %1 of %2").arg(pageNumber_).arg(pageCount_));
  }

  double drawHeading(const QString& text) {
    return drawWrapped(painter_, fonts_.heading, 0, 0, page_.width(), text) + SectionGap;
  }

  void paintTitlePage() {
    startPage();
    double y = page_.height() * 0.2;
    y = drawWrapped(painter_, fonts_.large, 0, y, page_.width(), QStringLiteral("Site report"));
    y = drawWrapped(painter_, fonts_.title, 0, y, page_.width(), toQString(report_.title));
    drawLines(painter_, fonts_.large, 0, y + 2 * SectionGap, page_.width() * 0.6,
              report_.titleLines);
  }

  void paintSummary() {
    for (std::size_t page = 0; page < tablePages_.size(); ++page) {
      startPage();
      double y =
          drawHeading(page == 0 ? QStringLiteral("Summary") : QStringLiteral("Summary, continued"));
      const std::size_t end =
          page + 1 < tablePages_.size() ? tablePages_[page + 1] : report_.summary.rows.size();
      if (tablePages_[page] < end || page == 0) {
        const double width = std::accumulate(table_.widths.begin(), table_.widths.end(), 0.0);
        painter_.fillRect(QRectF(0, y, width, table_.headerHeight), HeaderShade);
        drawRow(painter_, fonts_.bold, table_, y, table_.headerHeight, report_.summary.header);
        y += table_.headerHeight;
      }
      for (std::size_t row = tablePages_[page]; row < end; ++row) {
        drawRow(painter_, fonts_.body, table_, y, table_.rowHeights[row],
                report_.summary.rows[row]);
        y += table_.rowHeights[row];
      }
    }
    drawLines(painter_, fonts_.body, 0, totalsTop_, page_.width() * 0.5, report_.totals);
  }

  double columnWidth() const { return (page_.width() - (Columns - 1) * ColumnGap) / Columns; }

  double headingHeight(const QString& heading) const {
    return wrappedHeight(fonts_.heading, page_.width(), heading) + SectionGap;
  }

  // The side view, and under it the status line while there is a drawing to say it beside.
  double drawingsHeight(const PlacementPage& placement) const {
    const bool fromAbove = placement.sideView && placement.topView;
    return page_.height() * (fromAbove ? DrawingsShare : DrawingShare);
  }

  double drawingHeight(const PlacementPage& placement) const {
    double height = drawingsHeight(placement) + SectionGap;
    if (placement.sideView && !placement.status.empty()) {
      height += wrappedHeight(fonts_.bold, page_.width(), toQString(placement.status)) + SectionGap;
    }
    return height;
  }

  PlacementLayout layoutPlacement(const PlacementPage& placement) const {
    PlacementLayout layout;
    const QString name = toQString(placement.name);
    const double firstTop = headingHeight(name) + drawingHeight(placement);
    const double laterTop = headingHeight(name + QStringLiteral(", continued"));
    const double width = columnWidth();
    int column = 0;
    int page = 0;
    double y = firstTop;
    const auto top = [&] { return page == 0 ? firstTop : laterTop; };
    const auto nextColumn = [&] {
      if (++column == Columns) {
        column = 0;
        ++page;
      }
      y = top();
    };
    const auto x = [&] { return column * (width + ColumnGap); };
    for (const ReportBlock& block : placement.blocks) {
      if (block.lines.empty()) continue;
      const double headingWidth = headingColumn(fonts_.body, width, block.lines);
      const double titleHeight =
          wrappedHeight(fonts_.section, width, toQString(block.title)) + LineGap;
      // A title stays with its first line.
      if (y > top() &&
          y + titleHeight + lineHeight(fonts_.body, width, headingWidth, block.lines.front()) >
              page_.height()) {
        nextColumn();
      }
      layout.lines.push_back({page, QPointF(x(), y), &block, nullptr, headingWidth});
      y += titleHeight;
      for (const ReportLine& line : block.lines) {
        const double height = lineHeight(fonts_.body, width, headingWidth, line);
        if (y > top() && y + height > page_.height()) nextColumn();
        layout.lines.push_back({page, QPointF(x(), y), &block, &line, headingWidth});
        y += height;
      }
      y += SectionGap;
    }
    layout.pages = page + 1;
    return layout;
  }

  void paintPlacement(const PlacementPage& placement, const PlacementLayout& layout) {
    const QString name = toQString(placement.name);
    for (int page = 0; page < layout.pages; ++page) {
      startPage();
      const double top = drawHeading(page == 0 ? name : name + QStringLiteral(", continued"));
      if (page == 0) {
        const QRectF drawings(0, top, page_.width(), drawingsHeight(placement));
        QRectF side = drawings;
        if (placement.sideView && placement.topView) {
          side.setBottom(drawings.bottom() - drawings.height() * TopViewShare);
          paintTopView(QRectF(0, side.bottom(), side.width(), drawings.bottom() - side.bottom()),
                       side, placement);
        }
        paintSideView(side, placement);
        if (placement.sideView && !placement.status.empty()) {
          drawWrapped(painter_, fonts_.bold, 0, drawings.bottom() + SectionGap, page_.width(),
                      toQString(placement.status));
        }
      }
      for (const PlacedLine& placed : layout.lines) {
        if (placed.page != page) continue;
        if (placed.line) {
          drawLine(painter_, fonts_.body, placed.at.x(), placed.at.y(), columnWidth(),
                   placed.headingWidth, *placed.line);
        } else {
          drawWrapped(painter_, fonts_.section, placed.at.x(), placed.at.y(), columnWidth(),
                      toQString(placed.block->title));
        }
      }
    }
  }

  // A floor's plan with every camera on it at the largest of the usual scales that fits the page,
  // the scale written under it beside its bar; the footprints are vectors over the plan.
  void paintDrawing(const DrawingPage& drawing) {
    startPage();
    const double top = drawHeading(QStringLiteral("Drawing: ") + toQString(drawing.floor));
    PlanPicture plan;
    if (!drawing.planPath.empty()) {
      plan = readPlanPicture(toQString(drawing.planPath), drawing.kind, drawing.planPage);
    }
    QRectF ground;
    if (!plan.image.isNull()) {
      ground = QRectF(QPointF(0, 0), plan.units * drawing.metresPerUnit);
    } else {
      for (const DrawingPageCamera& camera : drawing.cameras) {
        QRectF around(camera.position.x - 5, camera.position.y - 5, 10, 10);
        if (camera.footprint) {
          for (const DrawingPoint& p : camera.footprint->outline) around |= QRectF(p.x, p.y, 0, 0);
        }
        ground = ground.isNull() ? around : ground | around;
      }
    }
    if (ground.isEmpty()) ground = QRectF(0, 0, 10, 10);
    const double line = QFontMetricsF(fonts_.body).height();
    const QRectF area(0, top, page_.width(), page_.height() - top - line - SectionGap);
    constexpr double MillimetresPerUnit = 25.4 / UnitsPerInch;
    const int scale =
        fittingScale(ground.width(), ground.height(), area.width() * MillimetresPerUnit,
                     area.height() * MillimetresPerUnit);
    const double unitsPerMetre = 1000.0 / scale / MillimetresPerUnit;
    const QTransform toPage(unitsPerMetre, 0, 0, unitsPerMetre,
                            area.left() - ground.left() * unitsPerMetre,
                            area.top() - ground.top() * unitsPerMetre);
    painter_.save();
    painter_.setClipRect(area);
    if (!plan.image.isNull()) {
      painter_.drawImage(toPage.mapRect(QRectF(QPointF(0, 0), plan.units * drawing.metresPerUnit)),
                         plan.image);
    }
    std::vector<const Footprint*> footprints;
    for (const DrawingPageCamera& camera : drawing.cameras) {
      if (!camera.footprint) continue;
      drawFootprint(painter_, toPage, *camera.footprint, FootprintLook::Plain);
      footprints.push_back(&*camera.footprint);
    }
    painter_.setFont(fonts_.drawing);
    for (const DrawingPageCamera& camera : drawing.cameras) {
      drawCameraSymbol(painter_, toPage.map(QPointF(camera.position.x, camera.position.y)),
                       camera.position.heading,
                       QString::number(camera.number) + QLatin1Char(' ') + toQString(camera.name),
                       FootprintLook::Plain);
    }
    painter_.restore();
    painter_.setPen(Rule);
    painter_.drawRect(area);
    if (drawing.edition) {
      drawLegend(painter_, area.topLeft() + QPointF(6, 6), *drawing.edition,
                 levelsDrawn(*drawing.edition, footprints), fonts_.drawing);
    }
    if (drawing.north) {
      drawNorth(painter_, QPointF(area.right() - 24, area.top() + 34), *drawing.north,
                fonts_.drawing);
    }
    drawScaleBar(painter_, QPointF(area.left() + 8, area.bottom() - 6), unitsPerMetre, area.width(),
                 fonts_.drawing);
    painter_.setPen(Ink);
    painter_.setFont(fonts_.body);
    painter_.drawText(QPointF(0, area.bottom() + SectionGap + QFontMetricsF(fonts_.body).ascent()),
                      QStringLiteral("Scale %1 on the page; every length in metres.")
                          .arg(toQString(scaleText(scale))));
  }

  void paintSideView(const QRectF& area, const PlacementPage& placement) {
    const QPalette palette = paperPalette();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setClipRect(area);
    if (placement.sideView) {
      drawSideView(painter_, area, *placement.sideView, palette, fonts_.drawing);
    } else {
      painter_.setPen(palette.color(QPalette::PlaceholderText));
      painter_.setFont(fonts_.body);
      painter_.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, toQString(placement.status));
    }
    painter_.restore();
    painter_.setPen(Rule);
    painter_.drawRect(area);
  }

  // Under the side view and at its scale along the ground, as in the planner.
  void paintTopView(const QRectF& area, const QRectF& sideArea, const PlacementPage& placement) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    ShapedTexts texts(fonts_.drawing, painter_.device());
    const GroundScale scale = sideViewGroundScale(QRectF(0, 0, sideArea.width(), sideArea.height()),
                                                  *placement.sideView, texts);
    drawTopView(painter_, area, *placement.topView, scale.left, scale.pixelsPerMetre,
                fonts_.drawing);
    painter_.restore();
    painter_.setPen(Rule);
    painter_.drawRect(area);
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  const ReportDocument& report_;
  const Fonts fonts_;
  const double scale_;
  const QRectF page_;  // in units, above the footer
  const TableLayout table_;
  std::vector<std::size_t> tablePages_;
  std::vector<PlacementLayout> layouts_;
  double totalsTop_ = 0;
  TableLayout coverage_;
  std::vector<std::size_t> coveragePages_;
  int pageCount_ = 0;
  int pageNumber_ = 0;
};

}  // namespace

bool paintReport(QPagedPaintDevice& device, const ReportDocument& report,
                 const WorkProgress& progress) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const bool painted = ReportPainter(device, painter, report).paint(progress);
  return painter.end() && painted;
}

QPageSize reportPageSize(Paper paper) {
  return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QByteArray reportPdf(const ReportDocument& report, const WorkProgress& progress, Paper paper) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageLayout(QPageLayout(reportPageSize(paper), QPageLayout::Landscape, ReportMargins,
                                   QPageLayout::Millimeter));
  const QString creator = QStringLiteral("Tarvisk");
  writer.setTitle(toQString(report.title));
  writer.setCreator(creator);
  // Qt 6.4 writes no subject or author into the document's information; its XMP packet carries
  // them, and the title and creator again as XMP readers look for them there.
  writer.setDocumentXmpMetadata(QByteArray::fromStdString(
      xmpPacket({report.title, report.subject, report.author, creator.toStdString()})));
  if (!paintReport(writer, report, progress)) return {};
  return bytes;
}

}  // namespace tarvisk
