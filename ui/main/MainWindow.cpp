#include "main/MainWindow.h"

#include <utility>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include "common/BoundLabel.h"
#include "common/ControlViews.h"
#include "common/DensityLevelsMenu.h"
#include "common/Fonts.h"
#include "common/LabelMirror.h"
#include "common/QtText.h"
#include "common/TextBoxEdit.h"
#include "common/WindowKeys.h"
#include "fast/EntryPanelStyle.h"
#include "fast/GlyphRunLabel.h"
#include "fast/WindowIcon.h"
#include "help/HelpAndAbout.h"
#include "library/LibraryLauncher.h"
#include "main/AccessibleNames.h"
#include "main/DiagramView.h"
#include "main/ListBoxView.h"
#include "main/Look.h"
#include "main/ResultsCopy.h"
#include "main/ResultsReader.h"
#include "main/RuleLineView.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteLauncher.h"

namespace tarvisk {

namespace {

constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A widget lays out its text in the application's font before it takes its parent's (each line
// edit does, as it is made): with the window's font in that place while the window is built, no
// other face is loaded for it.
class WindowFontWhileBuilding {
 public:
  WindowFontWhileBuilding() : m_application(QApplication::font()) {
    QApplication::setFont(windowFont());
  }
  ~WindowFontWhileBuilding() { QApplication::setFont(m_application); }
  WindowFontWhileBuilding(const WindowFontWhileBuilding&) = delete;
  WindowFontWhileBuilding& operator=(const WindowFontWhileBuilding&) = delete;

 private:
  QFont m_application;
};

}  // namespace

template <typename W, typename... Args>
W* MainWindow::placed(std::string_view name, Args&... args) {
  const WidgetPlacement* place = placementOf(name);
  auto* widget = new W(args..., container(place ? place->container : Container::Window));
  widget->setObjectName(toQString(name));
  if (place) {
    widget->setGeometry(toPixels(place->rect));
    applyLook(*widget, place->look);
  }
  return widget;
}

MainWindow::MainWindow(FrmMain& form, DensityChoice& density, MountingPlanner* planner,
                       QWidget* parent)
    : QWidget(parent, FixedWindowFlags),
      m_form(form),
      m_labels(new LabelMirror(this)),
      m_resultsCopy(new ResultsCopy(form, *this)),
      m_helpAndAbout(new HelpAndAbout(*this)),
      m_windowKeys(new WindowKeys(*this)) {
  const WindowFontWhileBuilding building;
  setObjectName(toQString(containerName(Container::Window)));
  setWindowTitle(toQString(WindowCaption));
  setWindowIcon(compiledWindowIcon());
  // Set here, not inherited from the application, whose default a platform theme may change.
  setFont(windowFont());
  setFixedSize(clientSize());
  m_containers.emplace_back(containerName(Container::Window), this);
  m_resultsCopy->addMenuGroup({(new DensityLevelsMenu(density, this))->menuAction()});
  auto* reader = new ResultsReader(form, *this, [this] { return m_resultsCopy->focusedFrame(); });
  m_resultsCopy->addMenuGroup({&reader->readAction()});
  if (planner) {
    m_plannerLauncher = new PlannerLauncher(*this, *planner, density);
    m_siteLauncher = new SiteLauncher(*this, *planner, density, *m_plannerLauncher);
    m_plannerLauncher->alsoOffer(m_siteLauncher->siteAction());
    // The camera library is offered by the planner and the site window, not by this window.
    m_libraryLauncher = new LibraryLauncher(*this);
    m_siteLauncher->openCameras = [this] { m_libraryLauncher->open(); };
    m_siteLauncher->chooseCameraFor = [this](std::size_t row) {
      placeCameraForTask(m_siteLauncher->plan(), row, m_libraryLauncher->library(),
                         m_libraryLauncher->questions, m_siteLauncher->window());
    };
    m_siteLauncher->windowMade = [this](SiteWindow& site) {
      m_helpAndAbout->offerIn(site);
      site.offerHelp({&m_helpAndAbout->helpAction(), &m_helpAndAbout->aboutAction()});
    };
    m_resultsCopy->addMenuGroup({&m_plannerLauncher->planAction(), &m_siteLauncher->siteAction()});
    connect(m_plannerLauncher, &PlannerLauncher::opened, m_helpAndAbout, &HelpAndAbout::offerIn);
    connect(m_plannerLauncher, &PlannerLauncher::opened, this, [this, planner] {
      m_plannerLauncher->planner()->addMenuGroup({&m_siteLauncher->siteAction(),
                                                  &m_siteLauncher->closePlacementAction(),
                                                  &m_libraryLauncher->camerasAction()});
      m_plannerLauncher->planner()->addMenuGroup(
          {&m_helpAndAbout->helpAction(), &m_windowKeys->quitAction()});
      PlannerWindow* shown = m_plannerLauncher->planner();
      shown->chooseFromLibrary = [this, planner, shown] {
        planLibraryCamera(*planner, m_libraryLauncher->library(), m_libraryLauncher->questions,
                          shown);
      };
      shown->chooseForTask = [this, planner, shown] {
        planCameraForTask(*planner, &m_siteLauncher->plan(), m_libraryLauncher->library(),
                          m_libraryLauncher->questions, shown);
      };
    });
  }
  m_resultsCopy->addMenuGroup({&m_helpAndAbout->helpAction(), &m_helpAndAbout->aboutAction()});

  buildFrames();
  buildStaticCaptions();
  buildLabels();
  buildInputBoxes();
  buildSelectionControls();
  buildDiagram();
  buildRuleLines();
  m_resultsCopy->offerInBoxes();
  setAccessibleNames(*this, m_form);
  setFocusOrder();

  m_form.Form_Load();
  // The window opens on the loaded labels, not on the queued changes of the load.
  m_labels->showChanged();
}

MainWindow::~MainWindow() {
  for (Control* control : m_observed) control->setObserver({});
}

void MainWindow::buildFrames() {
  // A frame makes the container named like it; the model lists containers before what they hold.
  for (Frame* listed : m_form.frames()) {
    Frame& frame = *listed;
    auto* box = placed<QGroupBox>(frame.name());
    observe(frame, [box, &frame](Aspect aspect) { showFrame(*box, frame, aspect); });
    m_resultsCopy->offerOn(*box, frame);
    m_containers.emplace_back(frame.name(), box);
  }
  // The classic style draws a frame's line through the middle of its caption, as the window was
  // designed: the frames' contents begin right under it. A style set on a widget does not pass on
  // to its children. Made after the frames, it is deleted after them.
  QStyle* classicFrames = QStyleFactory::create(QStringLiteral("Windows"));
  if (!classicFrames) return;
  classicFrames->setParent(this);
  for (const auto& [name, box] : m_containers) {
    if (box != this) box->setStyle(classicFrames);
  }
}

void MainWindow::buildStaticCaptions() {
  for (const StaticCaption& caption : staticCaptions()) {
    auto* label = new GlyphRunLabel(container(caption.place.container));
    label->setText(toQString(caption.caption));
    label->setObjectName(toQString(caption.place.name));
    label->setGeometry(toPixels(caption.place.rect));
    applyLook(*label, caption.place.look);
    label->shareFaces(m_faces);
  }
}

void MainWindow::buildLabels() {
  const auto bind = [this](Label& label) {
    auto* shown = placed<BoundLabel>(label.name());
    shown->shareFaces(m_faces);
    observe(label, m_labels->bind(*shown, label));
  };
  for (Label* label : m_form.labels()) bind(*label);
  // The accessible names are read from these captions before the window is loaded.
  m_labels->showChanged();
}

void MainWindow::buildInputBoxes() {
  // Made after the frames that hold the boxes, it is deleted after them.
  auto* entryStyle = new EntryPanelStyle();
  entryStyle->setParent(this);
  for (const EntryField& field : m_form.entryFields()) {
    TextBox& box = *field.box;
    auto* edit = placed<TextBoxEdit>(box.name(), box);
    edit->setStyle(entryStyle);
    observe(box, [edit](Aspect aspect) { edit->showModel(aspect); });
  }
}

void MainWindow::buildSelectionControls() {
  m_cameraTypes = new QButtonGroup(this);
  for (std::size_t i = 0; i < m_form.OptCameraType.size(); ++i) {
    OptionButton& option = m_form.OptCameraType[i];
    auto* radio = placed<QRadioButton>(option.name());
    m_cameraTypes->addButton(radio, static_cast<int>(i));
    observe(option, [radio, group = m_cameraTypes, &option](Aspect aspect) {
      showOption(*radio, *group, option, aspect);
    });
  }
  // A click and an arrow-key move alike; a click on the selected option is a click too.
  connect(m_cameraTypes, &QButtonGroup::idClicked, this,
          [this](int id) { m_form.OptCameraType.click(static_cast<std::size_t>(id)); });

  for (ListBox* list : m_form.lists()) {
    auto* view = placed<ListBoxView>(list->name(), *list);
    view->keepInsideOnWholePixels();
    observe(*list, [view](Aspect aspect) { view->showModel(aspect); });
  }

  CheckBox& lensSpecification = m_form.ChkCameraSelect;
  auto* check = placed<QCheckBox>(lensSpecification.name());
  observe(lensSpecification, [check, &lensSpecification](Aspect aspect) {
    showCheckBox(*check, lensSpecification, aspect);
  });
  connect(check, &QCheckBox::clicked, this, [this] { m_form.ChkCameraSelect.click(); });
  // It belongs to the window and is drawn above the specification frame's top right.
  check->raise();
}

void MainWindow::buildDiagram() {
  auto* diagram = placed<DiagramView>("Image1");
  if (m_plannerLauncher) m_plannerLauncher->offerOn(*diagram);
}

void MainWindow::buildRuleLines() {
  for (const RuleLine& line : ruleLines()) {
    auto* rule = new RuleLineView(container(line.container));
    rule->setObjectName(toQString(line.name));
    rule->setGeometry(toPixels(line));
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    rule->setPalette(palette);
    rule->setAutoFillBackground(true);
  }
}

void MainWindow::setFocusOrder() {
  const auto order = focusOrder();
  const auto widget = [this](std::string_view name) {
    return findChild<QWidget*>(toQString(name));
  };
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(widget(order[i - 1]), widget(order[i]));
  widget(order.front())->setFocus();
}

QWidget* MainWindow::container(Container kind) const {
  const std::string_view name = containerName(kind);
  for (const auto& [named, box] : m_containers) {
    if (named == name) return box;
  }
  return nullptr;
}

void MainWindow::observe(Control& control, Control::Observer show) {
  for (Aspect aspect : EveryAspect) show(aspect);
  control.setObserver(std::move(show));
  m_observed.push_back(&control);
}

}  // namespace tarvisk
