#pragma once

// The site's Drawing beside its table: the floor chooser and the drawing's commands over the
// view, the placements not on the drawing and the chosen one's place and heading beside it.
// Each control forwards what a person does to SiteDrawing; the site's Changed brings the view
// and the fields up to date (refresh).

#include <functional>
#include <optional>

#include <QWidget>

#include "drawing/DrawingView.h"
#include "drawing/PlanPicture.h"
#include "drawing/SiteDrawing.h"
#include "drawing/ZoneList.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvisk {

class DrawingPane : public QWidget {
  Q_OBJECT

 public:
  DrawingPane(SitePlan& plan, QWidget* parent);

  SiteDrawing& drawing() { return m_drawing; }
  DrawingView& view() { return *m_view; }
  ZoneList& zones() { return *m_zones; }

  // The site changed: one row alone, or anything.
  void refresh(std::optional<std::size_t> onlyRow);
  // The placement chosen in the table.
  void choose(std::optional<std::size_t> row);
  // The plan of the shown floor is read (again), off the window's thread.
  void loadPlan();
  bool planLoading() const { return m_loader->busy(); }
  bool planShown() const { return m_planShown; }

  void copyPicture();
  void saveCopyWithPlans();
  void replacePlan();
  void setScale();
  void setNorth();
  // The doors of a wall, typed as "from width" pairs.
  void editDoors(std::size_t wall);

  // A person's answers and the messages, put in by a test.
  std::function<void(const QString&)> tell;
  std::function<QString(const QString& caption, const QString& label, const QString& text)> askText;
  std::function<QString()> askPlanPath;
  std::function<QString()> askFolder;
  // Whether the files of these names in the copy's folder are to be replaced.
  std::function<bool(const QStringList& names)> askReplace;
  // Where the drawing's choice goes: the table selects the same placement.
  std::function<void(std::size_t row)> chosen;
  std::function<void(std::size_t row)> openInPlanner;

 private:
  void showChosen();
  void showFloors();
  void showOffTheDrawing();
  void showDescription();
  void typePosition();
  void typeHeading();

  SitePlan& m_plan;
  SiteDrawing m_drawing;
  DrawingView* m_view;
  PlanLoader* m_loader;
  QComboBox* m_floors;
  QListWidget* m_off;
  QPushButton* m_placeAtCentre;
  QLineEdit* m_x;
  QLineEdit* m_y;
  QLineEdit* m_heading;
  QLabel* m_scaleNote;
  ZoneList* m_zones;
  QAction* m_levelMap = nullptr;
  QString m_loadedPlan;  // the plan path and page the view shows or is reading
  QString m_detailOf;    // the plan of the detail asked for last
  bool m_planShown = false;
};

}  // namespace tarvisk
