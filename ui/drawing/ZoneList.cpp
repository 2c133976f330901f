/*
 * Shows the zones of the drawing's floor as a table and turns typing or choosing in it into
 * changes of the model. refresh() compares the model with the copies kept from the last fill and
 * either goes through rebuild(), which ends in showFigures(), or calls showFigures() alone. User
 * actions come back through the table's signals to edited(), to the level boxes' handlers or to
 * the chosen callback. The same signals fire when the code writes cells, so m_filling is raised
 * around such writes and the handlers do nothing meanwhile.
 */
#include "drawing/ZoneList.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculators/NumberText.h"
#include "common/QtText.h"
#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingShapes.h"

namespace tarvisk {

namespace {

// "38 %" in the cell; the whole sentence, "Perceive on 38 % (12.4 of 32.6 m²)", for the reader.
QString shareOnly(const std::string& sentence) {
  const QString text = toQString(sentence);
  const qsizetype on = text.indexOf(QStringLiteral(" on "));
  const qsizetype bracket = text.indexOf(QStringLiteral(" ("));
  // A missing bracket gives -1, which is also less than `on`, so one test covers it and a bracket
  // standing too early. In "Perceive on 38 % (12.4 of 32.6 m²)" the marks are at 8 and 16, so
  // mid(12, 4) gives "38 %".
  if (on < 0 || bracket < on) return text;
  return text.mid(on + 4, bracket - on - 4);
}

QTableWidgetItem* readOnly(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

ZoneList::ZoneList(SiteDrawing& drawing, QWidget* parent)
    : QWidget(parent), m_drawing(drawing), m_table(new QTableWidget(this)) {
  setObjectName(QStringLiteral("ZoneList"));
  m_table->setObjectName(QStringLiteral("TblZones"));
  m_table->setAccessibleName(QStringLiteral("Zones"));
  m_table->setAccessibleDescription(
      QStringLiteral("Each zone of the floor: the level it needs, its target height, whether it "
                     "is met, and how much of it is seen at each level."));
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table instead of walking its cells.
  m_table->setTabKeyNavigation(false);
  m_table->verticalHeader()->setVisible(false);
  m_table->setMinimumHeight(24);
  auto* label = new QLabel(QStringLiteral("&Zones:"), this);
  label->setBuddy(m_table);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(m_table, 1);
  // A tell that does nothing lets the handlers call it untested; chosen has no such default and is
  // tested before its call.
  tell = [](const QString&) {};

  connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_filling) edited(item->row(), item->column());
  });
  // Moving along the columns of one row reports nothing, since the zone stays the same.
  connect(m_table, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previous, int) {
            if (m_filling || row < 0 || row == previous) return;
            if (chosen) chosen(static_cast<std::size_t>(row));
          });
  refresh();
}

void ZoneList::refresh() {
  const Floor& floor = m_drawing.shapes().floor();
  const DensityStandard edition = m_drawing.plan().site().edition;
  // The floor is compared as well as its zones, so two floors with equal zones still count as a
  // change. m_rewrite forces the rows when the model is unchanged but a cell is not.
  if (!m_made || m_floor != m_drawing.floor() || m_edition != edition || m_zones != floor.zones ||
      m_rewrite) {
    rebuild();
  } else {
    showFigures();
  }
  const std::optional<ShapeRef> shape = m_drawing.shapes().chosen();
  // -1 stands for no zone chosen, and is also what currentRow() gives when the table has no
  // current cell, so the two compare directly.
  const int row = shape && shape->kind == ShapeKind::Zone ? static_cast<int>(shape->index) : -1;
  if (row != m_table->currentRow()) {
    // Without the flag, following the drawing's choice would report it back through chosen.
    m_filling = true;
    if (row < 0) {
      m_table->clearSelection();
      m_table->setCurrentItem(nullptr);
    } else {
      m_table->selectRow(row);
    }
    m_filling = false;
  }
}

void ZoneList::rebuild() {
  m_filling = true;
  const Floor& floor = m_drawing.shapes().floor();
  const DensityEdition& edition = densityEdition(m_drawing.plan().site().edition);
  // Must be worked out before the members below are overwritten, or the comparison would be of the
  // new values with themselves. Renaming one of three zones keeps the cells; going from three
  // zones to two, or to another edition with its own level columns, makes them anew.
  const bool sameShape = m_made && m_zones.size() == floor.zones.size() &&
                         m_edition == m_drawing.plan().site().edition;
  m_zones = floor.zones;
  m_floor = m_drawing.floor();
  m_edition = m_drawing.plan().site().edition;
  m_made = true;
  m_rewrite = false;
  // An edit made in a cell changes the zones under that cell's own signal: the cells are then
  // written in place, never made again under it.
  if (!sameShape) {
    QStringList headings{QStringLiteral("Zone"), QStringLiteral("Level needed"),
                         QStringLiteral("Target height [m]"), QStringLiteral("Met")};
    for (const DensityLevel& level : edition.levels) headings << toQString(level.name);
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(headings.size()));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setRowCount(static_cast<int>(floor.zones.size()));
    for (std::size_t z = 0; z < floor.zones.size(); ++z) {
      const int row = static_cast<int>(z);
      m_table->setItem(row, NameColumn, new QTableWidgetItem);
      auto* levels = new QComboBox(m_table);
      for (const DensityLevel& level : edition.levels) levels->addItem(toQString(level.name));
      // activated comes only from the user's choice, not from setCurrentText() below. The captured
      // z stays the box's row, because a change in the number of zones makes new boxes.
      connect(levels, &QComboBox::activated, this, [this, z, levels](int) {
        if (const auto refused =
                m_drawing.shapes().setZoneLevel(z, levels->currentText().toStdString())) {
          tell(toQString(*refused));
        }
      });
      // The cell has an item beneath its box, holding the level as text; it is read-only because
      // edited() takes no typing from this column.
      m_table->setItem(row, LevelColumn, readOnly(QString()));
      m_table->setCellWidget(row, LevelColumn, levels);
      auto* height = new QTableWidgetItem;
      height->setToolTip(QStringLiteral("Empty: each camera's own target height"));
      m_table->setItem(row, HeightColumn, height);
      m_table->setItem(row, MetColumn, readOnly(QString()));
      for (std::size_t rank = 0; rank < edition.levels.size(); ++rank)
        m_table->setItem(row, FirstLevelColumn + static_cast<int>(rank), readOnly(QString()));
    }
  }
  for (std::size_t z = 0; z < floor.zones.size(); ++z) {
    const FloorZone& zone = floor.zones[z];
    const int row = static_cast<int>(z);
    m_table->item(row, NameColumn)->setText(toQString(zone.name));
    m_table->item(row, LevelColumn)->setText(toQString(zone.level));
    if (auto* levels = qobject_cast<QComboBox*>(m_table->cellWidget(row, LevelColumn))) {
      const QSignalBlocker blocker(levels);
      levels->setAccessibleName(QStringLiteral("Level needed by ") + toQString(zone.name));
      levels->setCurrentText(toQString(zone.level));
    }
    QTableWidgetItem* height = m_table->item(row, HeightColumn);
    const QString metres =
        zone.targetHeight ? toQString(numberText(*zone.targetHeight)) : QString();
    height->setText(metres);
    // The accessible text gives the unit that the cell leaves out, and words where the cell is
    // empty.
    height->setData(Qt::AccessibleTextRole, zone.targetHeight
                                                ? metres + QStringLiteral(" m")
                                                : QStringLiteral("each camera's own"));
  }
  // showFigures() raises and lowers the flag itself. It is a plain bool, not a count, so nothing
  // after that call is covered by it.
  m_filling = false;
  showFigures();
  // Comes after the figures so that the widths fit them, and only for new cells, so that an edit
  // leaves the column widths alone.
  if (!sameShape) m_table->resizeColumnsToContents();
}

void ZoneList::showFigures() {
  m_filling = true;
  const std::vector<ZoneRow>& rows = m_drawing.coverage().zones();
  const DensityEdition& edition = densityEdition(m_drawing.plan().site().edition);
  // Bounded by both counts, so a coverage result with more zones than the table has rows never
  // reaches a row without items.
  for (std::size_t z = 0; z < rows.size() && static_cast<int>(z) < m_table->rowCount(); ++z) {
    const int row = static_cast<int>(z);
    const QString met = toQString(metText(rows[z], edition));
    if (m_table->item(row, MetColumn)->text() != met) m_table->item(row, MetColumn)->setText(met);
    for (std::size_t rank = 0; rank < rows[z].coverage.levels.size(); ++rank) {
      // Rank 0 is column 4, rank 2 column 6; a rank beyond the table's columns yields no item and
      // is skipped.
      QTableWidgetItem* cell = m_table->item(row, FirstLevelColumn + static_cast<int>(rank));
      if (!cell) continue;
      const std::string sentence = coverageText(rows[z], edition, rank);
      const QString share = shareOnly(sentence);
      if (cell->text() == share) continue;
      cell->setText(share);
      cell->setData(Qt::AccessibleTextRole, toQString(sentence));
      cell->setToolTip(toQString(sentence));
    }
  }
  m_filling = false;
}

void ZoneList::edited(int row, int column) {
  if (row < 0) return;
  const auto zone = static_cast<std::size_t>(row);
  const QString text = m_table->item(row, column)->text();
  std::optional<std::string> refused;
  if (column == NameColumn) {
    refused = m_drawing.shapes().renameZone(zone, text.toStdString());
  } else if (column == HeightColumn) {
    // Trimmed, so a cell holding only blanks arrives as empty text, the same as a cleared one.
    refused = m_drawing.shapes().setZoneHeight(zone, text.trimmed().toStdString());
  }
  if (refused) {
    tell(toQString(*refused));
    // The cell shows the zone as it still is.
    m_rewrite = true;
    // A refusal leaves the model equal to m_zones, so without m_rewrite this would renew only the
    // figures and the refused text would stay in the cell.
    refresh();
  }
}

}  // namespace tarvisk
