#pragma once

#include <functional>

#include <QWidget>

#include "site/SitePlan.h"

class QBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace tarvisk {

class DrawingPane;
class SiteTableModel;

// The site plan on the screen: the table of placements over SiteTableModel, sortable by any
// column, the commands beside it, the summary under it. Files are read and written whole
// (files/WholeFile), so a failed save leaves the old file as it was. The title marks unsaved
// changes, and closing, opening another site or quitting with them asks to save, discard or cancel.
class SiteWindow : public QWidget {
  Q_OBJECT

 public:
  enum class Unsaved { Save, Discard, Cancel };

  SiteWindow(SitePlan& plan, QWidget* parent);

  // What a person answers when unsaved changes would be lost; a test puts in its own answer.
  std::function<Unsaved()> askUnsaved;
  // Shows a message; a test records it instead.
  std::function<void(const QString&)> tell;
  // Where to save and what to open; a test answers without a dialog. Empty: cancelled.
  std::function<QString()> askSavePath;
  std::function<QString()> askOpenPath;
  // The placement chosen is to open in the planner.
  std::function<void(std::size_t row)> openInPlanner;
  // The camera library's window is to open.
  std::function<void()> openCameras;
  // The camera that meets the task is to be chosen for the placement of the site's row.
  std::function<void(std::size_t row)> chooseCameraFor;

  bool openFile(const QString& path);
  bool save();
  bool saveAs();
  // Unsaved changes are saved or discarded; false when the person cancels.
  bool settleUnsaved();

  DrawingPane& drawing() { return *m_drawing; }

  // The table's row of the selected placement in the site's order; none without one.
  std::optional<std::size_t> selectedRow() const;
  void selectRow(std::size_t row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showPlan();
  void widenColumnsFor(std::size_t row);
  bool writeTo(const QString& path);
  void addButton(QBoxLayout& layout, const char* name, const QString& text,
                 std::function<void()> action);
  void renameSelected();

  SitePlan& m_plan;
  SiteTableModel* m_table;
  QSortFilterProxyModel* m_sorted;
  QTableView* m_view;
  QLabel* m_summary;
  DrawingPane* m_drawing;
};

}  // namespace tarvisk
