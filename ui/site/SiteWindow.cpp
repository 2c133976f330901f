#include "site/SiteWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "common/FileDialogs.h"
#include "common/QtText.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "drawing/DrawingPane.h"
#include "files/WholeFile.h"
#include "report/SiteReportMenu.h"
#include "site/SiteDialogs.h"
#include "site/SiteFile.h"
#include "site/SiteTableModel.h"
#include "site/SuggestedFile.h"

namespace tarvisk {

namespace {

const QString FileFilter = QStringLiteral("Tarvisk sites (*.tarvisk)");
// Room for the table's columns and the commands on a wide screen; a smaller one gets less.
constexpr QSize OpeningSize(1400, 640);

}  // namespace

SiteWindow::SiteWindow(SitePlan& plan, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_plan(plan),
      m_table(new SiteTableModel(plan, this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_view(new QTableView(this)),
      m_summary(new QLabel(this)),
      m_drawing(new DrawingPane(plan, this)) {
  installWindowRoles();
  setObjectName(QStringLiteral("SiteWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  askUnsaved = [this] {
    const auto answer = QMessageBox::question(
        this, toQString(SiteTitle), QStringLiteral("Save the changes to the site?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    return answer == QMessageBox::Save      ? Unsaved::Save
           : answer == QMessageBox::Discard ? Unsaved::Discard
                                            : Unsaved::Cancel;
  };
  tell = [this](const QString& text) { QMessageBox::warning(this, toQString(SiteTitle), text); };
  askSavePath = [this] {
    return tarvisk::askSavePath(this,
                                {QStringLiteral("Save site"), FileFilter, toQString(SiteFileSuffix),
                                 suggestedSitePath(m_plan.site(), m_plan.path(), SiteFileSuffix)});
  };
  askOpenPath = [this] {
    return tarvisk::askOpenPath(this, QStringLiteral("Open site"), siteFolder(m_plan.path()),
                                FileFilter);
  };

  m_sorted->setSourceModel(m_table);
  m_sorted->setSortRole(SiteTableModel::SortRole);
  m_view->setObjectName(QStringLiteral("TblPlacements"));
  m_view->setAccessibleName(QStringLiteral("Placements"));
  // Tab leaves the table for the commands; the arrow keys move between its cells.
  m_view->setTabKeyNavigation(false);
  m_view->setModel(m_sorted);
  m_view->setSortingEnabled(true);
  m_view->sortByColumn(-1, Qt::AscendingOrder);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns fit their contents when the table changes as a whole; a keystroke on the open
  // placement only widens a column its row no longer fits, so the header never measures every
  // cell of a large site at a key.
  m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(m_view, &QTableView::activated, this, [this] {
    if (const auto row = selectedRow(); row && openInPlanner) openInPlanner(*row);
  });
  m_summary->setObjectName(QStringLiteral("LblSummary"));
  m_summary->setWordWrap(true);

  auto* commands = new QHBoxLayout;
  addButton(*commands, "CmdAdd", QStringLiteral("&Add"), [this] { selectRow(m_plan.add()); });
  addButton(*commands, "CmdDuplicate", QStringLiteral("&Duplicate"), [this] {
    if (const auto row = selectedRow()) selectRow(m_plan.duplicate(*row));
  });
  addButton(*commands, "CmdRename", QStringLiteral("Re&name…"), [this] { renameSelected(); });
  addButton(*commands, "CmdRemove", QStringLiteral("&Remove"), [this] {
    if (const auto row = selectedRow()) m_plan.remove(*row);
  });
  addButton(*commands, "CmdUp", QStringLiteral("&Up"), [this] {
    if (const auto row = selectedRow(); row && *row > 0) {
      m_plan.move(*row, *row - 1);
      selectRow(*row - 1);
    }
  });
  addButton(*commands, "CmdDown", QStringLiteral("Do&wn"), [this] {
    if (const auto row = selectedRow()) {
      m_plan.move(*row, *row + 1);
      selectRow(std::min(*row + 1, m_plan.site().placements.size() - 1));
    }
  });
  addButton(*commands, "CmdOpenInPlanner", QStringLiteral("&Plan"), [this] {
    if (const auto row = selectedRow(); row && openInPlanner) openInPlanner(*row);
  });
  // The camera library and its chooser, behind one button, so the window keeps its width.
  auto* cameras = new QPushButton(QStringLiteral("Ca&meras"), this);
  cameras->setObjectName(QStringLiteral("CmdCamerasMenu"));
  auto* camerasMenu = new QMenu(cameras);
  QAction* library = camerasMenu->addAction(QStringLiteral("Cameras…"));
  library->setObjectName(QStringLiteral("CmdCameras"));
  connect(library, &QAction::triggered, this, [this] {
    if (openCameras) openCameras();
  });
  QAction* which = camerasMenu->addAction(QStringLiteral("Which camera meets the task…"));
  which->setObjectName(QStringLiteral("CmdWhichCamera"));
  connect(which, &QAction::triggered, this, [this] {
    if (const auto row = selectedRow(); row && chooseCameraFor) chooseCameraFor(*row);
  });
  cameras->setMenu(camerasMenu);
  commands->addStretch(1);
  auto* files = new QHBoxLayout;
  addButton(*files, "CmdOpen", QStringLiteral("&Open…"), [this] {
    if (!settleUnsaved()) return;
    if (const QString path = askOpenPath(); !path.isEmpty()) openFile(path);
  });
  addButton(*files, "CmdSave", QStringLiteral("&Save"), [this] { save(); });
  addButton(*files, "CmdSaveAs", QStringLiteral("Sa&ve as…"), [this] { saveAs(); });
  auto* report = new QPushButton(QStringLiteral("R&eport"), this);
  report->setObjectName(QStringLiteral("CmdReport"));
  report->setMenu(siteReportMenu(
      this, [this]() -> const Site& { return m_plan.site(); },
      [this](SaveQuestion question) {
        question.suggested =
            suggestedSitePath(m_plan.site(), m_plan.path(), question.suffix.toStdString());
        const QString path = tarvisk::askSavePath(this, question);
        // An export never replaces the site's own file, by whatever name it is chosen.
        if (!path.isEmpty() && !m_plan.path().empty() &&
            sameFile(QFile::encodeName(path).toStdString(), m_plan.path())) {
          tell(QStringLiteral("%1 is the site's own file, so the export is not written over it.")
                   .arg(path));
          return QString();
        }
        return path;
      },
      [this](const QString& text) { tell(text); }, [this] { return m_plan.path(); }));
  files->addWidget(report);
  addButton(*files, "CmdRecording", QStringLiteral("Re&cording…"), [this] {
    if (const auto row = selectedRow()) {
      auto* dialog = new RecordingDialog(m_plan, *row, tell, this);
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      dialog->open();
    }
  });
  addButton(*files, "CmdSiteDetails", QStringLiteral("Site de&tails…"), [this] {
    auto* dialog = new SiteDetailsDialog(m_plan, tell, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
  files->addWidget(cameras);
  files->addStretch(1);

  auto* undo = new QAction(QStringLiteral("Undo"), this);
  undo->setShortcut(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { m_plan.undo(); });
  auto* redo = new QAction(QStringLiteral("Redo"), this);
  redo->setShortcut(QKeySequence::Redo);
  connect(redo, &QAction::triggered, this, [this] { m_plan.redo(); });
  auto* saveKey = new QAction(this);
  saveKey->setShortcut(QKeySequence::Save);
  connect(saveKey, &QAction::triggered, this, [this] { save(); });
  addActions({undo, redo, saveKey});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(files);
  // The drawing beside the table: both choose the same placement.
  auto* split = new QSplitter(this);
  split->setObjectName(QStringLiteral("SplTableAndDrawing"));
  split->setAccessibleName(QStringLiteral("Table and drawing"));
  split->addWidget(m_view);
  split->addWidget(m_drawing);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { m_drawing->choose(selectedRow()); });
  m_drawing->chosen = [this](std::size_t row) {
    if (selectedRow() != row) selectRow(row);
  };
  m_drawing->openInPlanner = [this](std::size_t row) {
    selectRow(row);
    if (openInPlanner) openInPlanner(row);
  };
  m_drawing->tell = [this](const QString& text) { tell(text); };
  layout->addLayout(commands);
  layout->addWidget(m_summary);

  m_plan.Changed = [this] { showPlan(); };
  showPlan();
  if (!keepWindowPlace(*this, QStringLiteral("site")))
    resize(OpeningSize.boundedTo(screenRoom(*this)));
}

void SiteWindow::addButton(QBoxLayout& layout, const char* name, const QString& text,
                           std::function<void()> action) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  connect(button, &QPushButton::clicked, this, std::move(action));
  layout.addWidget(button);
}

void SiteWindow::renameSelected() {
  const auto row = selectedRow();
  if (!row) return;
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, QStringLiteral("Rename placement"), QStringLiteral("Name:"),
                            QLineEdit::Normal, toQString(m_plan.site().placements[*row].name), &ok);
  if (!ok) return;
  if (const auto refused = m_plan.rename(*row, name.toStdString())) tell(toQString(*refused));
}

std::optional<std::size_t> SiteWindow::selectedRow() const {
  const QModelIndexList rows = m_view->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(m_sorted->mapToSource(rows.front()).row());
}

void SiteWindow::selectRow(std::size_t row) {
  const QModelIndex index = m_sorted->mapFromSource(m_table->index(static_cast<int>(row), 0));
  m_view->selectRow(index.row());
}

void SiteWindow::showPlan() {
  const std::optional<std::size_t> onlyRow = m_plan.changedRow();
  m_table->refresh(onlyRow);
  if (onlyRow) {
    widenColumnsFor(*onlyRow);
  } else {
    m_view->resizeColumnsToContents();
  }
  setWindowTitle(toQString(m_plan.title()));
  m_summary->setText(toQString(m_plan.summaryText()) + QLatin1Char('\n') +
                     toQString(m_plan.recorderText()));
  m_drawing->refresh(onlyRow);
}

void SiteWindow::widenColumnsFor(std::size_t row) {
  const int shownRow = m_sorted->mapFromSource(m_table->index(static_cast<int>(row), 0)).row();
  for (int column = 0; column < m_table->columnCount(); ++column) {
    const int wanted = m_view->sizeHintForIndex(m_sorted->index(shownRow, column)).width();
    if (wanted > m_view->columnWidth(column)) m_view->setColumnWidth(column, wanted);
  }
}

bool SiteWindow::openFile(const QString& path) {
  const FileReading file = readWholeFile(QFile::encodeName(path).toStdString(), SiteFileLimit);
  if (!file.bytes) {
    tell(
        file.overLimit
            ? toQString(oversizeProblem())
            : QStringLiteral("The file %1 cannot be read: %2.").arg(path, toQString(file.problem)));
    return false;
  }
  const std::string& bytes = *file.bytes;
  std::vector<std::string> notes;
  if (const auto problem =
          m_plan.open(bytes, QFileInfo(path).absoluteFilePath().toStdString(), &notes)) {
    tell(toQString(*problem));
    return false;
  }
  if (!notes.empty()) {
    QString text;
    for (const std::string& note : notes) text += toQString(note) + QLatin1Char('\n');
    tell(text.trimmed());
  }
  return true;
}

bool SiteWindow::save() {
  if (m_plan.path().empty()) return saveAs();
  return writeTo(toQString(m_plan.path()));
}

bool SiteWindow::saveAs() {
  const QString path = askSavePath();
  if (path.isEmpty()) return false;
  return writeTo(toQString(withSuffix(path.toStdString(), SiteFileSuffix)));
}

bool SiteWindow::writeTo(const QString& path) {
  // The reader's limit holds here too, so that no site is saved that could not be opened again.
  // The plans are named from the folder the site goes to.
  const std::string saving = QFileInfo(path).absoluteFilePath().toStdString();
  if (const auto problem = writeWholeFile(QFile::encodeName(path).toStdString(),
                                          m_plan.fileBytes(saving), SiteFileLimit)) {
    tell(QStringLiteral("The site could not be saved to %1: %2.").arg(path, toQString(*problem)));
    return false;
  }
  m_plan.saved(QFileInfo(path).absoluteFilePath().toStdString());
  return true;
}

bool SiteWindow::settleUnsaved() {
  if (!m_plan.modified()) return true;
  switch (askUnsaved()) {
    case Unsaved::Save: return save();
    case Unsaved::Discard: return true;
    case Unsaved::Cancel: return false;
  }
  return false;
}

void SiteWindow::closeEvent(QCloseEvent* event) {
  if (!settleUnsaved()) {
    event->ignore();
    return;
  }
  // Closing the window closes the site.
  m_plan.Changed = nullptr;
  m_plan.startNew();
  event->accept();
}

}  // namespace tarvisk
