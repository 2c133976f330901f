#pragma once

#include <functional>

#include <array>
#include <utility>
#include <vector>

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QWidget>

#include "planner/MountingPlanner.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;
class QRadioButton;
class QTimer;

namespace tarvisk {

class Announcer;
class SideView;
class TopView;

// The mounting planner on the screen: its inputs, figures and level rows in Qt layouts beside the
// side view, the status line below, a menu with the copy commands and the density levels. Each
// widget is named like its control; edits and clicks go to the model, and every change of the
// model is mirrored once it has been recalculated. It opens no message box.
class PlannerWindow : public QWidget {
  Q_OBJECT

 public:
  PlannerWindow(MountingPlanner& planner, DensityChoice& densityChoice, QWidget* parent);
  PlannerWindow(const PlannerWindow&) = delete;
  PlannerWindow& operator=(const PlannerWindow&) = delete;
  ~PlannerWindow() override;

  // What copies everything the planner shows, as the main window's copy key does there.
  static QKeySequence copyKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
  // What reads every figure to a screen reader, as "Read results" does in the main window.
  static QKeySequence readKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R); }

  SideView& sideView() { return *m_sideView; }
  TopView& topView() { return *m_topView; }
  void copyResults(DecimalMark mark);
  void copyPicture();
  // The side view with a caption of what it shows, as "Copy picture" copies it.
  QImage picture() const;
  // A camera of the library to plan, and the camera that meets the task; set by the program.
  std::function<void()> chooseFromLibrary;
  std::function<void()> chooseForTask;

  // Entries of the program's other windows (the help, quitting) that the Plan menu and the
  // window's context menu offer before "Close", behind a separator.
  void addMenuGroup(const QList<QAction*>& group);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Edit {
    PlannerEntry* entry;
    QLineEdit* widget;
  };
  struct Shown {
    const Label* label;
    QLabel* widget;
  };
  struct Choice {
    const PlannerChoice* choice;
    QComboBox* widget;
  };
  struct Button {
    const PlannerButton* button;
    QPushButton* widget;
  };
  template <std::size_t N>
  struct Options {
    OptionGroup<N>* group;
    std::array<QRadioButton*, N> buttons;
  };

  QWidget* buildInputs();
  QWidget* buildFigures();
  QLayout* buildLevelRows();
  QWidget* buildStatusList();
  QLineEdit* edit(PlannerEntry& entry);
  QLabel* shown(const Label& label);
  template <std::size_t N>
  QWidget* options(OptionGroup<N>& group, Options<N>& bound, const QString& title);
  void named(QLabel& value, QLabel& caption);
  template <std::size_t N>
  void showOptions(Options<N>& options);
  QAction* command(QString text, const QKeySequence& key = {});
  void buildCommands();
  PlannerEntry* focusedEntry() const;
  void offerEditCommands();
  QMenu* buildMenu(QWidget* parent);
  QMenu* buildEditMenu(QWidget* parent);
  QSize screenRoom() const;
  void showModel();
  // The task's inputs and figures, and the two views one above the other (PlannerWindowTask.cpp).
  QWidget* buildTask();
  QWidget* buildViews();
  QComboBox* choice(PlannerChoice& choice);
  QWidget* buildLens(QWidget* parent);
  void showLens();
  QPushButton* button(PlannerButton& button);
  void showTask();

  MountingPlanner& m_planner;
  DensityChoice& m_densityChoice;
  SideView* m_sideView;
  TopView* m_topView;
  QWidget* m_views = nullptr;
  QGroupBox* m_lens = nullptr;
  QGroupBox* m_datasheet = nullptr;
  QComboBox* m_projection = nullptr;
  // Clears a refused key's notice a few seconds after the last one.
  QTimer* m_noticeTime;
  QAction* m_copyResults = nullptr;
  QAction* m_copyResultsComma = nullptr;
  QAction* m_copyPicture = nullptr;
  // Tells a screen reader the figure the task turns on once typing pauses, and every figure on
  // demand ("Read figures").
  Announcer* m_announcer = nullptr;
  // Shown while a site's placement is open: what is open, and "Close placement".
  QWidget* m_openPlacement = nullptr;
  QLabel* m_openPlacementLine = nullptr;
  QAction* m_readFigures = nullptr;
  QAction* m_takeFocalLength = nullptr;
  QAction* m_close = nullptr;
  QAction* m_closeSeparator = nullptr;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QMenu* m_planMenu = nullptr;
  QCheckBox* m_corridor = nullptr;
  QList<QAction*> m_laterEntries;
  std::vector<Edit> m_edits;
  std::vector<Shown> m_shown;
  std::vector<std::pair<QLabel*, QLabel*>> m_named;  // a figure and its caption
  std::vector<Choice> m_choices;
  std::vector<Button> m_buttons;
  Options<3> m_cameraSource{};
  Options<2> m_aim{};
};

}  // namespace tarvisk
