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

QFont sizedFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font;
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

struct Fonts {
  QFont body = sizedFont(12);
  QFont bold = sizedFont(12, QFont::Bold);
  QFont section = sizedFont(15, QFont::Bold);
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

// Lines of a heading and its value, the values lined up in a column of their own; a long value
// wraps under itself. Gives the y below the last line.
double drawLines(QPainter& painter, const QFont& font, double x, double y, double width,
                 const std::vector<ReportLine>& lines) {
  const QFontMetricsF metrics(font);
  double headingWidth = 0;
  for (const ReportLine& line : lines) {
    headingWidth = std::max(headingWidth, metrics.horizontalAdvance(toQString(line.heading)));
  }
  headingWidth = std::min(headingWidth, width * 0.6);
  const double valueX = x + headingWidth + ColumnGap / 2;
  const double valueWidth = x + width - valueX;
  for (const ReportLine& line : lines) {
    const double headingBottom =
        drawWrapped(painter, font, x, y, headingWidth, toQString(line.heading));
    const double valueBottom =
        drawWrapped(painter, font, valueX, y, valueWidth, toQString(line.value));
    y = std::max(headingBottom, valueBottom) + LineGap;
  }
  return y;
}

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
    pageCount_ =
        1 + static_cast<int>(tablePages_.size()) + static_cast<int>(report.placements.size());
  }

  void paint() {
    paintTitlePage();
    paintSummary();
    for (const PlacementPage& placement : report_.placements) paintPlacement(placement);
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

  void paintPlacement(const PlacementPage& placement) {
    startPage();
    const double top = drawHeading(toQString(placement.name));
    const double leftWidth = page_.width() * 0.42;
    double y = drawWrapped(painter_, fonts_.section, 0, top, leftWidth, QStringLiteral("Inputs"));
    y = drawLines(painter_, fonts_.body, 0, y + LineGap, leftWidth, placement.inputs);
    y = drawWrapped(painter_, fonts_.section, 0, y + SectionGap, leftWidth,
                    QStringLiteral("Figures"));
    drawLines(painter_, fonts_.body, 0, y + LineGap, leftWidth, placement.figures);

    const double x = leftWidth + ColumnGap;
    const double width = page_.width() - x;
    const QRectF drawing(x, top, width, std::min(width * 0.6, (page_.height() - top) * 0.6));
    paintSideView(drawing, placement);
    const QRectF fromAbove(x, drawing.bottom(), width, drawing.height() / 2);
    paintTopView(fromAbove, drawing, placement);
    y = drawWrapped(painter_, fonts_.section, x, fromAbove.bottom() + SectionGap, width,
                    toQString(placement.levelsHeading));
    y = drawLines(painter_, fonts_.body, x, y + LineGap, width, placement.stretches);
    if (!placement.status.empty()) {
      drawWrapped(painter_, fonts_.bold, x, y + SectionGap, width, toQString(placement.status));
    }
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
    if (!placement.sideView || !placement.topView) return;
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
  double totalsTop_ = 0;
  int pageCount_ = 0;
  int pageNumber_ = 0;
};

}  // namespace

bool paintReport(QPagedPaintDevice& device, const ReportDocument& report) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  ReportPainter(device, painter, report).paint();
  return painter.end();
}

QByteArray reportPdf(const ReportDocument& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, ReportMargins,
                                   QPageLayout::Millimeter));
  writer.setTitle(toQString(report.title));
  writer.setCreator(QStringLiteral("Tarvisk"));
  if (!paintReport(writer, report)) return {};
  return bytes;
}

}  // namespace tarvisk
