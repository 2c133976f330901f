#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "controls/Control.h"
#include "fast/GlyphFace.h"
#include "main/FrmMain.h"
#include "main/WindowLayout.h"
#include "tips/DensityChoice.h"

class QButtonGroup;

namespace tarvisk {

class HelpAndAbout;
class LabelMirror;
class MountingPlanner;
class PlannerLauncher;
class SiteLauncher;
class LibraryLauncher;
class ResultsCopy;
class WindowKeys;

// The window FrmMain on the screen. It builds one widget per model control, named like it and
// placed by the layout table, plus the static captions, grid lines and the diagram; it binds
// each widget to its control and then raises the window's load event, so that the widgets open
// on the loaded state. Widgets forward what a person does to the model; the model's
// notifications change the widgets, the labels once the action that changed them has run to its
// end. Closing the window ends the program.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The frames' menus offer `density` as the choice of density levels and, given a planner, the
  // mounting planner.
  MainWindow(FrmMain& form, DensityChoice& density, MountingPlanner* planner = nullptr,
             QWidget* parent = nullptr);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow() override;

  // What opens the mounting planner; null for a window built without one.
  PlannerLauncher* plannerLauncher() const { return m_plannerLauncher; }
  SiteLauncher* siteLauncher() const { return m_siteLauncher; }
  LibraryLauncher* libraryLauncher() const { return m_libraryLauncher; }

 private:
  void buildFrames();
  void buildStaticCaptions();
  void buildInputBoxes();
  void buildLabels();
  void buildSelectionControls();
  void buildRuleLines();
  void buildDiagram();
  void setFocusOrder();

  // A new widget in the container and at the place the layout table gives for `name`.
  template <typename W, typename... Args>
  W* placed(std::string_view name, Args&... args);
  QWidget* container(Container container) const;
  // Binds the control to `show` and shows every aspect once, so the widget opens as the
  // control stands.
  void observe(Control& control, Control::Observer show);

  FrmMain& m_form;
  GlyphFaces m_faces;
  LabelMirror* m_labels;
  ResultsCopy* m_resultsCopy;
  HelpAndAbout* m_helpAndAbout;
  WindowKeys* m_windowKeys;
  PlannerLauncher* m_plannerLauncher = nullptr;
  SiteLauncher* m_siteLauncher = nullptr;
  LibraryLauncher* m_libraryLauncher = nullptr;
  // The window and its frames, each by the name of the container it is.
  std::vector<std::pair<std::string_view, QWidget*>> m_containers;
  QButtonGroup* m_cameraTypes = nullptr;
  std::vector<Control*> m_observed;
};

}  // namespace tarvisk
