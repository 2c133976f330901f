/*
 * Lets a person pick a camera, by name from the library or from a table of candidates for a plan's
 * task, and hands it to the planner or to a placement of the site. The functions that change a
 * plan ask through CameraQuestions, and dialogQuestions supplies the answers that open dialogs.
 * The chooser works its list out anew when a filter changes and reads the choice back by row
 * number, so table and list must be filled together. A cancelled question changes nothing.
 */
#include "library/CameraChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculators/NumberText.h"
#include "common/QtText.h"
#include "planner/MountingPlanner.h"
#include "site/SitePlan.h"

namespace tarvisk {

namespace {

// A margin is a fraction: 0.25 is shown as 25 percent with a plus in front. Zero gets the plus
// too; below zero none is added.
QString percentText(double margin) {
  const double percent = margin * 100;
  return (percent >= 0 ? QStringLiteral("+") : QString()) +
         toQString(formatPattern(percent, Pattern::OneDecimal)) + QStringLiteral(" %");
}

}  // namespace

// The plan is copied, but the library is kept by reference and must outlive the dialog.
CameraChooserDialog::CameraChooserDialog(const PlannerPlan& plan, DensityStandard edition,
                                         const CameraLibrary& library, QWidget* parent)
    : QDialog(parent),
      m_plan(plan),
      m_edition(edition),
      m_library(library),
      m_task(new QComboBox(this)),
      m_form(new QComboBox(this)),
      m_alsoMissing(new QCheckBox(QStringLiteral("Also those that &miss it"), this)),
      m_table(new QTableWidget(this)),
      m_problem(new QLabel(this)) {
  setObjectName(QStringLiteral("CameraChooserDialog"));
  setWindowTitle(QStringLiteral("Which camera meets the task"));
  m_task->setObjectName(QStringLiteral("CboChooserTask"));
  for (std::string_view task : ChooserTaskNames) m_task->addItem(toQString(task));
  // The index is the ChooserTask's own number, here and in showList, so ChooserTaskNames must keep
  // the order of the enumeration.
  m_task->setCurrentIndex(static_cast<int>(taskOf(plan)));
  m_form->setObjectName(QStringLiteral("CboChooserForm"));
  // This entry takes index 0 and moves the forms up by one: index 3 is the third form, number 2 in
  // CameraFormNames.
  m_form->addItem(QStringLiteral("Any form"));
  for (std::string_view form : CameraFormNames) m_form->addItem(toQString(form));
  m_table->setObjectName(QStringLiteral("TblCandidates"));
  m_table->setColumnCount(10);
  m_table->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("From"),
                                      QStringLiteral("Form"), QStringLiteral("f needed [mm]"),
                                      QStringLiteral("Its lens"), QStringLiteral("f set [mm]"),
                                      QStringLiteral("Tilt [°]"), QStringLiteral("Density [px/m]"),
                                      QStringLiteral("Margin"), QStringLiteral("Task")});
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next control instead of from cell to cell.
  m_table->setTabKeyNavigation(false);
  m_table->verticalHeader()->hide();
  m_problem->setObjectName(QStringLiteral("LblChooserProblem"));
  m_problem->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Use this camera"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The button follows the selection, so the dialog cannot be accepted with it while no candidate
  // is chosen.
  connect(m_table, &QTableWidget::itemSelectionChanged, this, [this, buttons] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen().has_value());
  });
  // Activating a row, as by a double click or Enter, chooses it and closes the dialog in one step.
  connect(m_table, &QTableWidget::itemActivated, this, [this] {
    if (chosen()) accept();
  });
  // Connected after the boxes are filled and the plan's task is set, so that setting them up does
  // not work the list out several times; the constructor fills it once at its end.
  connect(m_form, &QComboBox::currentIndexChanged, this, [this] { showList(); });
  connect(m_task, &QComboBox::currentIndexChanged, this, [this] { showList(); });
  m_alsoMissing->setObjectName(QStringLiteral("ChkAlsoMissing"));
  connect(m_alsoMissing, &QCheckBox::toggled, this, [this] { showList(); });

  auto* filter = new QHBoxLayout;
  auto* taskLabel = new QLabel(QStringLiteral("&Task"), this);
  taskLabel->setBuddy(m_task);
  filter->addWidget(taskLabel);
  filter->addWidget(m_task);
  auto* formLabel = new QLabel(QStringLiteral("&Form"), this);
  formLabel->setBuddy(m_form);
  filter->addWidget(formLabel);
  filter->addWidget(m_form);
  filter->addWidget(m_alsoMissing);
  filter->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filter);
  layout->addWidget(m_table, 1);
  layout->addWidget(m_problem);
  layout->addWidget(buttons);
  showList();
  // No row is selected yet and so no selection signal has come to disable the button.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
  resize(1040, 480);
}

// Goes through the box, whose signal refills the table; choosing the task already shown sends no
// signal and leaves the list as it is.
void CameraChooserDialog::chooseTask(ChooserTask task) {
  m_task->setCurrentIndex(static_cast<int>(task));
}

void CameraChooserDialog::chooseForm(int index) {
  m_form->setCurrentIndex(index);
}

// Selects as a click would, so the signal that enables the button is sent as well.
void CameraChooserDialog::chooseRow(int row) {
  m_table->selectRow(row);
}

// Gives nothing unless exactly one row is selected and the list has a candidate for it.
std::optional<Candidate> CameraChooserDialog::chosen() const {
  const auto rows = m_table->selectionModel()->selectedRows();
  if (rows.size() != 1) return std::nullopt;
  const auto row = static_cast<std::size_t>(rows.front().row());
  if (row >= m_list.candidates.size()) return std::nullopt;
  return m_list.candidates[row];
}

// Works the candidates out from the filters, then writes them to the table in the list's order, so
// that row i stands for candidate i, as chosen relies on.
void CameraChooserDialog::showList() {
  const int form = m_form->currentIndex();
  // Index 0 asks for no form; above it the index less one is the form, so 1 gives the first. An
  // index of -1 also counts as any form.
  m_list = camerasForTask(
      m_plan, m_edition, m_library, static_cast<ChooserTask>(m_task->currentIndex()),
      form > 0 ? std::optional<CameraForm>(static_cast<CameraForm>(form - 1)) : std::nullopt);
  const CandidateScope scope =
      m_alsoMissing->isChecked() ? CandidateScope::All : CandidateScope::MeetingTask;
  m_problem->setText(toQString(listProblem(m_list, scope)));
  // Those that meet the task stand first: the rows shown are the list's first.
  const std::size_t shown =
      scope == CandidateScope::All ? m_list.candidates.size() : meetingCount(m_list);
  // Rows beyond the new count are dropped with their items, so none is left over from a longer
  // list.
  m_table->setRowCount(static_cast<int>(shown));
  for (std::size_t i = 0; i < shown; ++i) {
    const Candidate& c = m_list.candidates[i];
    const QStringList cells{
        toQString(c.name),
        c.source == CandidateSource::Library ? QStringLiteral("library")
                                             : QStringLiteral("catalogue"),
        toQString(formName(c.form)),
        toQString(numberText(c.focalLengthNeeded)),
        toQString(reachText(c)),
        toQString(numberText(c.focalLength)),
        c.tilt ? toQString(formatPattern(*c.tilt, Pattern::OneDecimal))
               : QStringLiteral("as planned"),
        toQString(cutDownTenths(c.density)),
        percentText(c.margin),
        toQString(verdictText(c)),
    };
    for (int column = 0; column < cells.size(); ++column) {
      // The table owns the item and deletes the one that stood there before.
      m_table->setItem(static_cast<int>(i), column, new QTableWidgetItem(cells[column]));
    }
  }
  m_table->resizeColumnsToContents();
}

CameraQuestions dialogQuestions() {
  CameraQuestions ask;
  // The chooser runs until it is closed, and its choice is copied out before the dialog goes out
  // of scope.
  ask.askCandidate = [](const PlannerPlan& plan, DensityStandard edition,
                        const CameraLibrary& library, QWidget* parent) -> std::optional<Candidate> {
    CameraChooserDialog dialog(plan, edition, library, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
  };
  ask.askLibraryCamera = [](const CameraLibrary& library,
                            QWidget* parent) -> std::optional<std::size_t> {
    // The texts are added in the library's order, so the place of the chosen text is the place of
    // its camera.
    QStringList models;
    for (const LibraryCamera& camera : library.cameras) {
      models << toQString(camera.model + ", " + sensorText(camera) + ", " +
                          lensText(library, camera));
    }
    bool ok = false;
    // The first camera is preselected, and the box is not editable, so the answer is one of the
    // texts offered.
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Camera from the library"),
                                                 QStringLiteral("&Camera"), models, 0, false, &ok);
    if (!ok) return std::nullopt;
    const auto index = models.indexOf(chosen);
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
  };
  return ask;
}

bool planLibraryCamera(MountingPlanner& planner, const CameraLibrary& library,
                       const CameraQuestions& ask, QWidget* parent) {
  // With an empty library nobody is asked.
  if (library.cameras.empty()) return false;
  const auto index = ask.askLibraryCamera(library, parent);
  // The answer can come from any function put into CameraQuestions, so its index is checked before
  // use.
  if (!index || *index >= library.cameras.size()) return false;
  planner.useCamera(planCameraOf(library, library.cameras[*index]));
  return true;
}

bool planCameraForTask(MountingPlanner& planner, SitePlan* site, const CameraLibrary& library,
                       const CameraQuestions& ask, QWidget* parent) {
  // A placement open in the planner takes the camera as a step of the site's own.
  if (site && !planner.planName().empty()) {
    // Without an open row the camera goes to the planner itself, as it does without a site.
    if (const auto row = site->openRow()) {
      return placeCameraForTask(*site, *row, library, ask, parent);
    }
  }
  const PlannerPlan plan = planner.planName().empty() ? planner.currentPlan() : planner.plan();
  const auto candidate =
      ask.askCandidate(plan, planner.densityChoice().standard(), library, parent);
  if (!candidate) return false;
  // The camera goes in first and its focal length after it, so that the focal length set for the
  // task is what stands at the end.
  planner.useCamera(candidate->camera);
  planner.TxtFocalLength.enter(numberText(candidate->focalLength));
  // A candidate without a tilt leaves the planner's as it is, and so does a planner with nothing
  // set to take one.
  if (candidate->tilt && planner.Task.TakeTilt) {
    planner.Task.TakeTilt(formatPattern(*candidate->tilt, Pattern::OneDecimal));
  }
  return true;
}

// Asks with the site's edition, where planCameraForTask takes the planner's. False means the row
// does not exist or nobody chose a camera.
bool placeCameraForTask(SitePlan& site, std::size_t row, const CameraLibrary& library,
                        const CameraQuestions& ask, QWidget* parent) {
  if (row >= site.site().placements.size()) return false;
  const PlannerPlan& plan = site.site().placements[row].plan;
  const auto candidate = ask.askCandidate(plan, site.site().edition, library, parent);
  if (!candidate) return false;
  // The new plan is made from the placement's present one and the candidate, then given to the
  // site in a single call.
  site.setPlan(row, planWith(plan, *candidate));
  return true;
}

}  // namespace tarvisk
