#pragma once

#include <cstdint>
#include <functional>

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "common/FileDialogs.h"
#include "site/SitePlan.h"

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QSortFilterProxyModel;
class QTableView;

namespace tarvisk {

class DrawingPane;
class SiteOpenJob;
class PlacementsView;
class SiteTableModel;

// The site plan on the screen, a document window: the table of placements over SiteTableModel,
// sortable by any column, the drawing beside it, the commands under it, the summary at the
// bottom; File, Edit, Cameras and Help in its menu bar. Files are read and written whole
// (files/WholeFile), so a failed save leaves the old file as it was. The title marks unsaved
// changes, and New, Open, closing or quitting with them asks to save, discard or cancel. The
// sites opened and saved lately are kept in the program's settings for File > Open Recent.
//
// The name, bitrate and hours cells are typed in place (SitePlan::editCell); every edit, like
// every command, is one named step of the site's history, and Undo and Redo name the step.
class SiteWindow : public QMainWindow {
  Q_OBJECT

 public:
  enum class Unsaved { Save, Discard, Cancel };

  static QKeySequence camerasKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L); }

  SiteWindow(SitePlan& plan, QWidget* parent);
  ~SiteWindow() override;

  // What a person answers when unsaved changes would be lost; a test puts in its own answer.
  std::function<Unsaved()> askUnsaved;
  // Shows a message; a test records it instead.
  std::function<void(const QString&)> tell;
  // Where to save and what to open; a test answers without a dialog. Empty: cancelled.
  std::function<QString()> askSavePath;
  std::function<QString()> askOpenPath;
  // Where an export of the File menu goes, asked with the export's own question; empty: cancelled.
  std::function<QString(const SaveQuestion&)> askExportPath;
  // The placement chosen is to open in the planner.
  std::function<void(std::size_t row)> openInPlanner;
  // The camera library's window is to open.
  std::function<void()> openCameras;
  // The camera that meets the task is to be chosen for the placement of the site's row.
  std::function<void(std::size_t row)> chooseCameraFor;

  // The program's help entries, put in the Help menu.
  void offerHelp(const QList<QAction*>& entries);

  // Reads the site at `path` in place of the one shown, whatever it holds unsaved.
  bool openFile(const QString& path);
  // The same off the window's thread, as Open does (SiteOpenJob): the site is replaced once the
  // file is read, unless the person cancels. An open still running is cancelled.
  void startOpening(const QString& path);
  // What Open Recent and a file dropped on a window do: unsaved changes are settled first, then
  // the file is read as Open reads it. False when the person keeps the site shown.
  bool openAsked(const QString& path);
  void startNew();
  bool save();
  bool saveAs();
  // Unsaved changes are saved or discarded; false when the person cancels.
  bool settleUnsaved();
  // The sites of File > Open Recent, newest first.
  QStringList recentSites() const;

  // F2: the current cell opens for typing in place when it is the bitrate or the hours a day,
  // else the selected placement's name.
  void editInPlace();

  DrawingPane& drawing() { return *m_drawing; }

  // The table's row of the selected placement in the site's order; none without one.
  std::optional<std::size_t> selectedRow() const;
  void selectRow(std::size_t row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QAction* command(QMenu& menu, const char* name, const QString& text, std::function<void()> action,
                   const QKeySequence& key = {});
  void showPlan();
  void showCommands();
  void showRecent();
  void keepRecent(const QString& path);
  void openRecent(const QString& path);
  void widenColumnsFor(std::size_t row);
  bool writeTo(const QString& path);
  // What was read replaces the open site.
  bool openRead(ReadSite read, const QString& path);
  void addButton(QBoxLayout& layout, const char* name, const QString& text,
                 std::function<void()> action);
  void removeSelected();
  void moveSelected(int by);
  void editRecording();
  void editSiteDetails();
  void cellRefused(int row, int column, const QString& typed, const QString& why);

  SitePlan& m_plan;
  SiteTableModel* m_table;
  QSortFilterProxyModel* m_sorted;
  PlacementsView* m_view;
  QLabel* m_summary;
  DrawingPane* m_drawing;
  QPointer<SiteOpenJob> m_opening;
  // How many changes of the site the window has shown.
  std::uint64_t m_changesShown = 0;
  QMenu* m_recentMenu = nullptr;
  QMenu* m_helpMenu = nullptr;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  // The commands that act on the selected placement.
  QList<QAction*> m_onSelected;
};

}  // namespace tarvisk
