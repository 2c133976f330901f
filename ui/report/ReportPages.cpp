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
#include "drawing/ShapeItems.h"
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

// The pieces a text may be broken between: its words, but a figure's number and its unit stay one
// piece ("116.5 px/ft,", "30 fps;"), and a piece is never broken inside, so that no value is torn
// from its unit at the end of a line.
QStringList textPieces(const QString& paragraph) {
  QStringList pieces;
  bool afterNumber = false;
  for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString bare = word;
    while (!bare.isEmpty() && QStringLiteral(",;:.)").contains(bare.back())) bare.chop(1);
    const bool unit = afterNumber && !bare.isEmpty() && !bare.front().isDigit() && bare.size() <= 6;
    if (unit) {
      pieces.back() += QLatin1Char(' ') + word;
    } else {
      pieces << word;
    }
    afterNumber = !unit && !bare.isEmpty() && bare.back().isDigit();
  }
  return pieces;
}

// A text as the lines it takes in `width`: each of its own lines, wrapped between pieces; a piece
// wider than the width alone, as a long name, is cut where the width ends.
QStringList wrappedLines(const QFont& font, double width, const QString& text) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    const auto place = [&](QString piece) {
      while (metrics.horizontalAdvance(piece) > width && piece.size() > 1) {
        int fits = 1;
        while (fits < piece.size() && metrics.horizontalAdvance(piece.left(fits + 1)) <= width)
          ++fits;
        lines << piece.left(fits);
        piece = piece.mid(fits);
      }
      line = piece;
    };
    for (const QString& piece : textPieces(paragraph)) {
      if (line.isEmpty()) {
        place(piece);
      } else if (const QString longer = line + QLatin1Char(' ') + piece;
                 metrics.horizontalAdvance(longer) <= width) {
        line = longer;
      } else {
        lines << line;
        place(piece);
      }
    }
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

// The height a text takes when wrapped into `width`.
double wrappedHeight(const QFont& font, double width, const QString& text) {
  return static_cast<double>(wrappedLines(font, width, text).size()) *
         QFontMetricsF(font).lineSpacing();
}

// Draws a text wrapped into `width` from (x, y) down; gives the y below it.
double drawWrapped(QPainter& painter, const QFont& font, double x, double y, double width,
                   const QString& text) {
  const QFontMetricsF metrics(font);
  painter.setPen(Ink);
  painter.setFont(font);
  for (const QString& line : wrappedLines(font, width, text)) {
    painter.drawText(QPointF(x, y + metrics.ascent()), line);
    y += metrics.lineSpacing();
  }
  return y;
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
// page under its drawings and notes.
struct PlacedLine {
  int page;  // 0 for the placement's page; more only when even the smallest shape overflows
  QPointF at;
  const ReportBlock* block;
  const ReportLine* line;  // null for the block's title
  double headingWidth;
};

// How a placement's page is shared out: the drawings' share of the page's height, the columns of
// the blocks under them and the blocks' face. The first shape that holds every line on one page is
// taken; the drawings keep at least the last shape's share, below which the side view has no room
// for its labels.
struct PlacementShape {
  double drawingShare;  // with the top view under the side view; without it, three quarters
  int columns;
  int bodyPixels;
};
constexpr PlacementShape PlacementShapes[] = {
    {0.42, 3, 11}, {0.40, 3, 10}, {0.38, 3, 9}, {0.36, 4, 9}, {0.34, 4, 8}};
constexpr double TopViewShare = 0.4;    // of the drawings' height, for the top view
constexpr double NotesShare = 0.14;     // of the page's height, at most, for the status notes
constexpr double LeastSideWidth = 0.6;  // of the drawings' width, however wide the top view is

struct PlacementLayout {
  PlacementShape shape{};
  QFont body;  // the blocks' lines, and their titles
  QFont section;
  QStringList notes;       // the status notes on the page, the last maybe "and N more notes"
  QStringList notesMoved;  // those that stand on the notes page at the end
  std::vector<PlacedLine> lines;
  int pages = 1;
};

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
  for (const QString& line : shown.split(QLatin1Char('\n'))) {
    for (const QString& piece : textPieces(line)) {
      widths.word = std::max(widths.word, metrics.horizontalAdvance(piece));
    }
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
  double x = 0;
  for (std::size_t column = 0; column < cells.size() && column < layout.widths.size(); ++column) {
    const double width = layout.widths[column];
    drawWrapped(painter, font, x + Padding, y + Padding, width - 2 * Padding,
                toQString(cells[column]));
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
    layoutTitle();
    pageCount_ = titlePages_ + static_cast<int>(tablePages_.size() + report.drawings.size());
    if (!report.coverage.rows.empty()) {
      coverage_ = layoutTable(report.coverage, fonts_, page_.width());
      coveragePages_ = paginate(coverage_);
      pageCount_ += static_cast<int>(coveragePages_.size());
    }
    for (const PlacementPage& placement : report.placements) {
      layouts_.push_back(layoutPlacement(placement));
      pageCount_ += layouts_.back().pages;
    }
    paginateNotes();
    pageCount_ += static_cast<int>(notesPages_.size());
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
    paintNotes();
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

  // The title page: its lines in the large face a fifth of the way down while they fit there,
  // else from the top in the body's face, running on to a page more when even that is too long
  // (a site of many kinds of camera lists each in its equipment).
  void layoutTitle() {
    const double width = page_.width() * 0.6;
    const QString title = toQString(report_.title);
    const auto titleHeight = [&](double top) {
      return top + wrappedHeight(fonts_.large, page_.width(), QStringLiteral("Site report")) +
             wrappedHeight(fonts_.title, page_.width(), title) + 2 * SectionGap;
    };
    const auto linesHeight = [&](const QFont& font) {
      const double headingWidth = headingColumn(font, width, report_.titleLines);
      double height = 0;
      for (const ReportLine& line : report_.titleLines) {
        height += lineHeight(font, width, headingWidth, line);
      }
      return height;
    };
    titleTop_ = page_.height() * 0.2;
    titleFont_ = &fonts_.large;
    if (titleHeight(titleTop_) + linesHeight(fonts_.large) > page_.height()) {
      titleTop_ = 0;
      titleFont_ = &fonts_.body;
    }
    const double headingWidth = headingColumn(*titleFont_, width, report_.titleLines);
    double y = titleHeight(titleTop_);
    int page = 0;
    for (const ReportLine& line : report_.titleLines) {
      const double height = lineHeight(*titleFont_, width, headingWidth, line);
      if (y + height > page_.height() && y > 0) {
        ++page;
        y = headingHeight(QStringLiteral("Site report, continued"));
      }
      titleLines_.push_back({page, QPointF(0, y), nullptr, &line, headingWidth});
      y += height;
    }
    titlePages_ = page + 1;
  }

  void paintTitlePage() {
    const double width = page_.width() * 0.6;
    for (int page = 0; page < titlePages_; ++page) {
      startPage();
      if (page == 0) {
        double y = titleTop_;
        y = drawWrapped(painter_, fonts_.large, 0, y, page_.width(), QStringLiteral("Site report"));
        drawWrapped(painter_, fonts_.title, 0, y, page_.width(), toQString(report_.title));
      } else {
        drawHeading(QStringLiteral("Site report, continued"));
      }
      for (const PlacedLine& placed : titleLines_) {
        if (placed.page != page) continue;
        drawLine(painter_, *titleFont_, placed.at.x(), placed.at.y(), width, placed.headingWidth,
                 *placed.line);
      }
    }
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

  double columnWidth(int columns) const {
    return (page_.width() - (columns - 1) * ColumnGap) / columns;
  }

  double headingHeight(const QString& heading) const {
    return wrappedHeight(fonts_.heading, page_.width(), heading) + SectionGap;
  }

  double drawingsHeight(const PlacementPage& placement, const PlacementShape& shape) const {
    const bool fromAbove = placement.sideView && placement.topView;
    return page_.height() * shape.drawingShare * (fromAbove ? 1.0 : 0.75);
  }

  double notesHeight(const QStringList& notes) const {
    double height = 0;
    for (const QString& note : notes) height += wrappedHeight(fonts_.bold, page_.width(), note);
    return height;
  }

  // The status notes that fit under the drawings; a list too long is cut with "and N more notes",
  // which stand on the notes page at the end.
  void cutNotes(const PlacementPage& placement, PlacementLayout& layout) const {
    const QStringList all =
        toQString(placement.status).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const double room = page_.height() * NotesShare;
    if (notesHeight(all) <= room) {
      layout.notes = all;
      return;
    }
    const auto more = [&all](qsizetype shown) {
      const qsizetype left = all.size() - shown;
      return QStringLiteral("… and %1 more %2, on the notes page at the end.")
          .arg(left)
          .arg(left == 1 ? QStringLiteral("note") : QStringLiteral("notes"));
    };
    qsizetype shown = 0;
    while (shown < all.size() &&
           notesHeight(all.mid(0, shown + 1)) +
                   wrappedHeight(fonts_.bold, page_.width(), more(shown + 1)) <=
               room) {
      ++shown;
    }
    layout.notes = all.mid(0, shown);
    layout.notes << more(shown);
    layout.notesMoved = all.mid(shown);
  }

  // The drawings, the notes under them, then the blocks in columns. Every line on one page in the
  // first shape that holds them; the last shape runs on over pages of its own if even it does not.
  PlacementLayout layoutPlacement(const PlacementPage& placement) const {
    PlacementLayout layout;
    cutNotes(placement, layout);
    for (const PlacementShape& shape : PlacementShapes) {
      layoutBlocks(placement, shape, layout);
      if (layout.pages == 1) break;
    }
    return layout;
  }

  void layoutBlocks(const PlacementPage& placement, const PlacementShape& shape,
                    PlacementLayout& layout) const {
    layout.shape = shape;
    layout.body = sizedFont(shape.bodyPixels);
    layout.section = sizedFont(shape.bodyPixels + 3, QFont::Bold);
    layout.lines.clear();
    const QString name = toQString(placement.name);
    double firstTop = headingHeight(name) + drawingsHeight(placement, shape) + SectionGap;
    if (placement.sideView && !layout.notes.isEmpty()) {
      firstTop += notesHeight(layout.notes) + SectionGap;
    }
    const double laterTop = headingHeight(name + QStringLiteral(", continued"));
    const double width = columnWidth(shape.columns);
    int column = 0;
    int page = 0;
    double y = firstTop;
    const auto top = [&] { return page == 0 ? firstTop : laterTop; };
    const auto nextColumn = [&] {
      if (++column == shape.columns) {
        column = 0;
        ++page;
      }
      y = top();
    };
    const auto x = [&] { return column * (width + ColumnGap); };
    for (const ReportBlock& block : placement.blocks) {
      if (block.lines.empty()) continue;
      const double headingWidth = headingColumn(layout.body, width, block.lines);
      const double titleHeight =
          wrappedHeight(layout.section, width, toQString(block.title)) + LineGap;
      // A title stays with its first line.
      if (y > top() &&
          y + titleHeight + lineHeight(layout.body, width, headingWidth, block.lines.front()) >
              page_.height()) {
        nextColumn();
      }
      layout.lines.push_back({page, QPointF(x(), y), &block, nullptr, headingWidth});
      y += titleHeight;
      for (const ReportLine& line : block.lines) {
        const double height = lineHeight(layout.body, width, headingWidth, line);
        if (y > top() && y + height > page_.height()) nextColumn();
        layout.lines.push_back({page, QPointF(x(), y), &block, &line, headingWidth});
        y += height;
      }
      y += SectionGap;
    }
    layout.pages = page + 1;
  }

  void paintPlacement(const PlacementPage& placement, const PlacementLayout& layout) {
    const QString name = toQString(placement.name);
    const double width = columnWidth(layout.shape.columns);
    for (int page = 0; page < layout.pages; ++page) {
      startPage();
      const double top = drawHeading(page == 0 ? name : name + QStringLiteral(", continued"));
      if (page == 0) {
        const QRectF drawings(0, top, page_.width(), drawingsHeight(placement, layout.shape));
        if (placement.sideView && placement.topView) {
          paintViews(drawings, placement);
        } else {
          paintSideView(drawings, placement, layout.notes);
        }
        if (placement.sideView && !layout.notes.isEmpty()) {
          double y = drawings.bottom() + SectionGap;
          for (const QString& note : layout.notes) {
            y = drawWrapped(painter_, fonts_.bold, 0, y, page_.width(), note);
          }
        }
      }
      for (const PlacedLine& placed : layout.lines) {
        if (placed.page != page) continue;
        if (placed.line) {
          drawLine(painter_, layout.body, placed.at.x(), placed.at.y(), width, placed.headingWidth,
                   *placed.line);
        } else {
          drawWrapped(painter_, layout.section, placed.at.x(), placed.at.y(), width,
                      toQString(placed.block->title));
        }
      }
    }
  }

  // The first page of the notes that did not fit beside their placement's drawings, each
  // placement's under its name; a page more whenever one is full.
  struct NoteLine {
    int page;
    double y;
    QString text;
    bool name;
  };

  void paginateNotes() {
    const double top = headingHeight(QStringLiteral("Notes"));
    double y = top;
    int page = 0;
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
      if (layouts_[i].notesMoved.isEmpty()) continue;
      QStringList texts{toQString(report_.placements[i].name)};
      texts << layouts_[i].notesMoved;
      for (qsizetype t = 0; t < texts.size(); ++t) {
        const QFont& font = t == 0 ? fonts_.section : fonts_.body;
        const double height = wrappedHeight(font, page_.width(), texts[t]) + LineGap;
        // A name stays with its first note.
        const double needed =
            t == 0 ? height + wrappedHeight(fonts_.body, page_.width(), texts[1]) : height;
        if (y > top && y + needed > page_.height()) {
          ++page;
          y = top;
        }
        noteLines_.push_back({page, y, texts[t], t == 0});
        y += height;
      }
      y += SectionGap;
    }
    if (!noteLines_.empty()) {
      for (int p = 0; p <= page; ++p) notesPages_.push_back(p);
    }
  }

  void paintNotes() {
    for (const int page : notesPages_) {
      startPage();
      drawHeading(page == 0 ? QStringLiteral("Notes") : QStringLiteral("Notes, continued"));
      for (const NoteLine& line : noteLines_) {
        if (line.page != page) continue;
        drawWrapped(painter_, line.name ? fonts_.section : fonts_.body, 0, line.y, page_.width(),
                    line.text);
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
    painter_.setFont(fonts_.drawing);
    for (const DrawingPageZone& zone : drawing.zones)
      drawZone(painter_, toPage, zone.outline, toQString(zone.label), ShapeLook::Plain);
    std::vector<const Footprint*> footprints;
    for (const DrawingPageCamera& camera : drawing.cameras) {
      if (!camera.footprint) continue;
      // As on the screen, a footprint stops at the walls.
      if (camera.seen) {
        painter_.save();
        painter_.setClipPath(toPage.map(pathOf(*camera.seen)), Qt::IntersectClip);
      }
      drawFootprint(painter_, toPage, *camera.footprint, FootprintLook::Plain);
      if (camera.seen) painter_.restore();
      footprints.push_back(&*camera.footprint);
    }
    for (const coverage::Outline& obstacle : drawing.obstacles)
      drawObstacle(painter_, toPage, obstacle, ShapeLook::Plain);
    for (const coverage::Wall& wall : drawing.walls)
      drawWall(painter_, toPage, wall, ShapeLook::Plain);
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

  void paintSideView(const QRectF& area, const PlacementPage& placement, const QStringList& notes) {
    const QPalette palette = paperPalette();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setClipRect(area);
    if (placement.sideView) {
      drawSideView(painter_, area, *placement.sideView, palette, fonts_.drawing);
    } else {
      // Without results the frame says why, as the planner's does.
      const QString text = notes.join(QLatin1Char('\n'));
      const QRectF inside = area.adjusted(SectionGap, SectionGap, -SectionGap, -SectionGap);
      drawWrapped(painter_, fonts_.body, inside.left(),
                  inside.center().y() - wrappedHeight(fonts_.body, inside.width(), text) / 2,
                  inside.width(), text);
    }
    painter_.restore();
    painter_.setPen(Rule);
    painter_.drawRect(area);
  }

  // The side view, and under it the top view at the same scale along the ground and sideways:
  // where the top view's footprint is too wide for its height at the side view's scale, both are
  // drawn narrower, at a smaller scale, down to a floor; a footprint wider still runs out of the
  // top view's frame to the sides rather than being squeezed. Their legend and scale bar stand in
  // a column of their own beside them, clear of the drawings.
  void paintViews(const QRectF& drawings, const PlacementPage& placement) {
    const TopViewPlan& topPlan = *placement.topView;
    const SideViewPlan& sidePlan = *placement.sideView;
    ShapedTexts texts(fonts_.drawing, painter_.device());
    const QFontMetricsF metrics(fonts_.drawing);
    double legendWidth = 0;
    for (const DensityBand& band : topPlan.bands) {
      legendWidth = std::max(legendWidth, metrics.horizontalAdvance(toQString(band.level->name)));
    }
    legendWidth = std::max({legendWidth, metrics.horizontalAdvance(QStringLiteral("head to feet")),
                            metrics.horizontalAdvance(QStringLiteral("Scale of both views"))}) +
                  16 + ColumnGap;
    const double sideHeight = drawings.height() * (1 - TopViewShare);
    const double topHeight = drawings.height() - sideHeight;
    const auto scaleAt = [&](double width) {
      return sideViewGroundScale(QRectF(0, 0, width, sideHeight), sidePlan, texts);
    };
    const auto fits = [&](double width) {
      const GroundScale scale = scaleAt(width);
      return topViewHeight(topPlan, scale.pixelsPerMetre, metrics.height()) <= topHeight;
    };
    const double widest = drawings.width() - legendWidth;
    double width = widest;
    if (!fits(width)) {
      double narrow = widest * LeastSideWidth;
      double wide = widest;
      for (int step = 0; step < 16; ++step) {
        const double middle = (narrow + wide) / 2;
        (fits(middle) ? narrow : wide) = middle;
      }
      width = narrow;
    }
    const QRectF side(drawings.left(), drawings.top(), width, sideHeight);
    const QRectF top(drawings.left(), side.bottom(), width, topHeight);
    const GroundScale scale = scaleAt(width);
    paintSideView(side, placement, {});
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    drawTopView(painter_, top, topPlan, scale.left, scale.pixelsPerMetre, fonts_.drawing, &texts,
                TopViewLegend::Outside, TopViewSideways::AtGroundScale);
    painter_.restore();
    painter_.setPen(Rule);
    painter_.drawRect(top);
    const double x = side.right() + ColumnGap / 2;
    drawTopViewLegend(painter_, QPointF(x, side.top() + Padding), topPlan, fonts_.drawing, &texts);
    painter_.setPen(Ink);
    painter_.setFont(fonts_.drawing);
    painter_.drawText(QPointF(x, top.bottom() - 3 * metrics.height() - 20),
                      QStringLiteral("Scale of both views"));
    drawScaleBar(painter_, QPointF(x, top.bottom() - Padding), scale.pixelsPerMetre,
                 5 * (legendWidth - ColumnGap), fonts_.drawing);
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
  std::vector<NoteLine> noteLines_;
  std::vector<PlacedLine> titleLines_;
  double titleTop_ = 0;
  const QFont* titleFont_ = nullptr;
  int titlePages_ = 1;
  std::vector<int> notesPages_;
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

QStringList reportTextLines(const QFont& font, double width, const QString& text) {
  return wrappedLines(font, width, text);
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
