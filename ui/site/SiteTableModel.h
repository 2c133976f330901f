#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QAbstractTableModel>

#include "site/SitePlan.h"

namespace tarvisk {

// The site's table for a Qt item view: one row a placement, its cells as the site plan gives
// them; the sort role carries a cell's number where it has one, so figures sort as numbers. The
// cells the site plan lets a person type in (the name, the bitrate, the hours a day) are editable:
// what is typed goes to SitePlan::editCell as one step, and a refusal is handed to `refused`.
class SiteTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int SortRole = Qt::UserRole;

  SiteTableModel(SitePlan& plan, QObject* parent);

  // The site's column shown in the table's column, and back.
  static SiteColumn columnAt(int column);
  static int columnOf(SiteColumn column);

  // A typed cell the site plan refused, what was typed and why; the site is unchanged.
  std::function<void(int row, int column, const QString& typed, const QString& why)> refused;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The site changed: the one row it names, or every row and cell, is read afresh.
  void refresh(std::optional<std::size_t> onlyRow);

 private:
  SitePlan& m_plan;
  int m_rows = 0;
};

}  // namespace tarvisk
