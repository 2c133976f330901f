#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "library/CameraChooser.h"
#include "library/CameraLibrary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace tarvisk {

class MountingPlanner;
class SitePlan;

inline constexpr std::string_view WhichCameraCommand = "Which camera meets the task…";
inline constexpr std::string_view FromLibraryCommand = "Camera from the library…";

// "Which camera meets the task": the candidates for a plan's task in a table (camera, where it
// comes from, form, the f it needs, where its lens stands, the f and tilt it is set to, density,
// margin, whether it meets the task), those that meet it first, each by the largest margin,
// narrowed to one form when asked, and only those that meet it unless the others are asked for
// too. The task starts as the plan asks it and may be chosen. The list
// is the model's (camerasForTask); choosing a row gives its candidate.
class CameraChooserDialog : public QDialog {
  Q_OBJECT

 public:
  CameraChooserDialog(const PlannerPlan& plan, DensityStandard edition,
                      const CameraLibrary& library, QWidget* parent);

  const CandidateList& candidates() const { return m_list; }
  void chooseTask(ChooserTask task);
  // The form asked for: 0 any, then CameraFormNames in order.
  void chooseForm(int index);
  void chooseRow(int row);
  std::optional<Candidate> chosen() const;

 private:
  void showList();

  PlannerPlan m_plan;
  DensityStandard m_edition;
  const CameraLibrary& m_library;
  CandidateList m_list;
  QComboBox* m_task;
  QComboBox* m_form;
  QCheckBox* m_alsoMissing;
  QTableWidget* m_table;
  QLabel* m_problem;
};

// How a window asks; a test answers without a dialog.
struct CameraQuestions {
  std::function<std::optional<Candidate>(const PlannerPlan&, DensityStandard, const CameraLibrary&,
                                         QWidget*)>
      askCandidate;
  // A camera of the library by its place in the library; none: cancelled.
  std::function<std::optional<std::size_t>(const CameraLibrary&, QWidget*)> askLibraryCamera;
};

// The questions as a person answers them, in dialogs.
CameraQuestions dialogQuestions();

// The planner plans a camera of the library; false when there is none or the person cancels.
bool planLibraryCamera(MountingPlanner& planner, const CameraLibrary& library,
                       const CameraQuestions& ask, QWidget* parent);
// The planner's plan takes the camera chosen for its task, the f that camera is set to and, over
// a stretch, its tilt. With a placement of `site` open, the placement takes it as one step of the
// site's undo, as from the site window.
bool planCameraForTask(MountingPlanner& planner, SitePlan* site, const CameraLibrary& library,
                       const CameraQuestions& ask, QWidget* parent);
// The placement takes the camera chosen for its task, as one step of the site's undo.
bool placeCameraForTask(SitePlan& site, std::size_t row, const CameraLibrary& library,
                        const CameraQuestions& ask, QWidget* parent);

}  // namespace tarvisk
