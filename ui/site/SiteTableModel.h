#pragma once

#include <cstddef>
#include <optional>

#include <QAbstractTableModel>

#include "site/SitePlan.h"

namespace tarvisk {

// The site's table for a Qt item view: one row a placement, its cells as the site plan gives
// them; the sort role carries a cell's number where it has one, so figures sort as numbers.
class SiteTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int SortRole = Qt::UserRole;

  SiteTableModel(const SitePlan& plan, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The site changed: the one row it names, or every row and cell, is read afresh.
  void refresh(std::optional<std::size_t> onlyRow);

 private:
  const SitePlan& m_plan;
  int m_rows = 0;
};

}  // namespace tarvisk
