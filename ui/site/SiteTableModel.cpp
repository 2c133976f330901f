#include "site/SiteTableModel.h"

#include "common/QtText.h"

namespace tarvisk {

SiteTableModel::SiteTableModel(const SitePlan& plan, QObject* parent)
    : QAbstractTableModel(parent),
      m_plan(plan),
      m_rows(static_cast<int>(plan.site().placements.size())) {}

int SiteTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows;
}

int SiteTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(SiteTableColumns.size());
}

QVariant SiteTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const SiteCell cell = m_plan.cell(static_cast<std::size_t>(index.row()),
                                    SiteTableColumns[static_cast<std::size_t>(index.column())]);
  if (role == Qt::DisplayRole) return toQString(cell.text);
  if (role == SortRole) {
    if (cell.number) return *cell.number;
    return toQString(cell.text);
  }
  return {};
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  return toQString(SitePlan::heading(SiteTableColumns[static_cast<std::size_t>(section)]));
}

void SiteTableModel::refresh(std::optional<std::size_t> onlyRow) {
  const int rows = static_cast<int>(m_plan.site().placements.size());
  const int last = static_cast<int>(SiteTableColumns.size()) - 1;
  if (onlyRow && rows == m_rows) {
    const int row = static_cast<int>(*onlyRow);
    emit dataChanged(index(row, 0), index(row, last));
    return;
  }
  if (rows != m_rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
    return;
  }
  if (rows > 0) {
    emit dataChanged(index(0, 0), index(rows - 1, last));
  }
}

}  // namespace tarvisk
