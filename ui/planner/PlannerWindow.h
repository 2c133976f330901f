#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "planner/MountingPlanner.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;
class QRadioButton;
class QTimer;

namespace tarvisk {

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

  SideView& sideView() { return *m_sideView; }
  TopView& topView() { return *m_topView; }
  void copyResults() const;
  void copyPicture() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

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
  QWidget* options(OptionGroup<N>& group, Options<N>& bound);
  template <std::size_t N>
  void showOptions(Options<N>& options);
  QMenu* buildMenu(QWidget* parent);
  void showModel();
  // The task's inputs and figures, and the two views one above the other (PlannerWindowTask.cpp).
  QWidget* buildTask();
  QWidget* buildViews();
  QComboBox* choice(PlannerChoice& choice);
  QPushButton* button(PlannerButton& button);
  void showTask();

  MountingPlanner& m_planner;
  DensityChoice& m_densityChoice;
  SideView* m_sideView;
  TopView* m_topView;
  QWidget* m_views = nullptr;
  // Clears a refused key's notice a few seconds after the last one.
  QTimer* m_noticeTime;
  std::vector<Edit> m_edits;
  std::vector<Shown> m_shown;
  std::vector<Choice> m_choices;
  std::vector<Button> m_buttons;
  Options<3> m_cameraSource{};
  Options<2> m_aim{};
};

}  // namespace tarvisk
