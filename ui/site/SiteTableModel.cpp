/*
 * Presents the site plan to Qt's item views without keeping copies of its cells: data() and
 * headerData() ask the plan each time. The one thing held is m_rows, the row count the views were
 * last told. Edits go from setData() to the plan, and the views learn of any change when the owner
 * calls refresh().
 */
#include "site/SiteTableModel.h"

#include "common/QtText.h"

namespace tarvisk {

SiteTableModel::SiteTableModel(SitePlan& plan, QObject* parent)
    : QAbstractTableModel(parent),
      m_plan(plan),
      m_rows(static_cast<int>(plan.site().placements.size())) {}

SiteColumn SiteTableModel::columnAt(int column) {
  return SiteTableColumns[static_cast<std::size_t>(column)];
}

int SiteTableModel::columnOf(SiteColumn column) {
  // A site column that the table does not show falls back to column 0.
  return static_cast<int>(siteTableIndex(column).value_or(0));
}

int SiteTableModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : m_rows;
}

int SiteTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(SiteTableColumns.size());
}

QVariant SiteTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const SiteColumn column = columnAt(index.column());
  if (role == Qt::EditRole) {
    return toQString(m_plan.editText(static_cast<std::size_t>(index.row()), column));
  }
  const SiteCell cell = m_plan.cell(static_cast<std::size_t>(index.row()), column);
  if (role == Qt::DisplayRole) return toQString(cell.text);
  if (role == SortRole) {
    // As numbers 9 sorts before 10; as text "10" would come before "9".
    if (cell.number) return *cell.number;
    return toQString(cell.text);
  }
  return {};
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Each row is headed by its placement's number, as on the drawing and in the report.
  if (orientation == Qt::Vertical) {
    const auto& placements = m_plan.site().placements;
    const auto row = static_cast<std::size_t>(section);
    // Checked against the plan itself, which may already hold fewer placements than m_rows until
    // refresh() runs.
    return row < placements.size() ? QVariant(placements[row].number) : QVariant();
  }
  if (section < 0 || section >= columnCount()) return {};
  return toQString(SitePlan::heading(SiteTableColumns[static_cast<std::size_t>(section)]));
}

Qt::ItemFlags SiteTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && m_plan.editable(columnAt(index.column()))) flags |= Qt::ItemIsEditable;
  return flags;
}

bool SiteTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const QString typed = value.toString();
  // The plan's change reaches the view through refresh(), as every other change does.
  const auto refusal = m_plan.editCell(static_cast<std::size_t>(index.row()),
                                       columnAt(index.column()), typed.toStdString());
  // True means the plan took the text; on false the refusal has been passed on, if anyone listens.
  if (!refusal) return true;
  if (refused) refused(index.row(), index.column(), typed, toQString(*refusal));
  return false;
}

void SiteTableModel::refresh(std::optional<std::size_t> onlyRow) {
  const int rows = static_cast<int>(m_plan.site().placements.size());
  const int last = static_cast<int>(SiteTableColumns.size()) - 1;
  // A single row is trusted only while the count stands. With 5 rows before and after, row 2 alone
  // is announced; with 5 before and 6 now, the model resets whatever row was named. A reset also
  // clears the view's selection, so a caller that wants a row selected must select it afterwards.
  if (onlyRow && rows == m_rows) {
    const int row = static_cast<int>(*onlyRow);
    emit dataChanged(index(row, 0), index(row, last));
    return;
  }
  if (rows != m_rows) {
    beginResetModel();
    // Changed between the begin and end calls, so that rowCount() agrees with what the views have
    // been told.
    m_rows = rows;
    endResetModel();
    return;
  }
  if (rows > 0) {
    emit dataChanged(index(0, 0), index(rows - 1, last));
  }
}

}  // namespace tarvisk
