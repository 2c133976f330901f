/*
 * Shows one site as a sortable table beside a drawing, with menus and buttons that act on the
 * selected placement. Edits go to the plan, whose Changed callback runs showPlan() to bring table,
 * drawing, title, summary and commands up to date together. Rows passed between methods are
 * positions in the plan, mapped through the sorting proxy wherever the view is touched. New, Open,
 * a recent or dropped file and closing pass settleUnsaved() first; openFile() does not. Both the
 * background job and openFile() end in openRead().
 */
#include "site/SiteWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ApplicationIdentity.h"
#include "common/FileDialogs.h"
#include "common/QtText.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "drawing/DrawingPane.h"
#include "files/WholeFile.h"
#include "report/SiteReportMenu.h"
#include "site/RecentSites.h"
#include "site/SiteCellDelegate.h"
#include "site/SiteDialogs.h"
#include "site/SiteFile.h"
#include "site/SiteOpenJob.h"
#include "site/SiteTableModel.h"
#include "site/SuggestedFile.h"

namespace tarvisk {

namespace {

const QString FileFilter = QStringLiteral("Tarvisk sites (*.tarvisk)");
const QString RecentKey = QStringLiteral("sites/recent");
// Room for the table's columns and the commands on a wide screen; a smaller one gets less.
constexpr QSize OpeningSize(1400, 640);

}  // namespace

// The table, telling whether a cell is being typed in.
class PlacementsView : public QTableView {
 public:
  using QTableView::QTableView;
  // state() is protected in Qt's view classes, hence this subclass.
  bool editing() const { return state() == EditingState; }
};

SiteWindow::SiteWindow(SitePlan& plan, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_plan(plan),
      m_table(new SiteTableModel(plan, this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_view(new PlacementsView(this)),
      m_summary(new QLabel(this)),
      m_drawing(new DrawingPane(plan, this)) {
  installWindowRoles();
  setObjectName(QStringLiteral("SiteWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The questions and messages are held as functions so that they can be replaced from outside, as
  // the launcher does with askUnsaved on its way out.
  askUnsaved = [this] {
    const auto answer = QMessageBox::question(
        this, toQString(SiteTitle), QStringLiteral("Save the changes to the site?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Escape or closing the box counts as Cancel, so the site is kept unless one of the other two
    // is chosen.
    return answer == QMessageBox::Save      ? Unsaved::Save
           : answer == QMessageBox::Discard ? Unsaved::Discard
                                            : Unsaved::Cancel;
  };
  tell = [this](const QString& text) { QMessageBox::warning(this, toQString(SiteTitle), text); };
  askSavePath = [this] {
    // The namespace is spelled out because the member of the same name hides the free function.
    return tarvisk::askSavePath(this,
                                {QStringLiteral("Save site"), FileFilter, toQString(SiteFileSuffix),
                                 suggestedSitePath(m_plan.site(), m_plan.path(), SiteFileSuffix)});
  };
  askExportPath = [this](const SaveQuestion& question) {
    return tarvisk::askSavePath(this, question);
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
  // The view sees the proxy, so its row numbers follow the sorting. An index from the view needs
  // mapToSource to give a placement's position, and a position needs mapFromSource before the view
  // can use it.
  m_view->setModel(m_sorted);
  m_view->setItemDelegate(new SiteCellDelegate(m_view));
  m_view->setSortingEnabled(true);
  // Enabling sorting sorts at once by the header's current column. Column -1 puts the rows back in
  // the plan's own order until a heading is clicked.
  m_view->sortByColumn(-1, Qt::AscendingOrder);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  // F2 is the window's Rename, which opens the cell itself (editInPlace); a double click opens
  // a cell that takes typing, any other the placement in the planner.
  m_view->setEditTriggers(QAbstractItemView::DoubleClicked);
  // Columns fit their contents when the table changes as a whole; a keystroke on the open
  // placement only widens a column its row no longer fits, so the header never measures every
  // cell of a large site at a key.
  m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(m_view, &QTableView::activated, this, [this] {
    if (const auto row = selectedRow(); row && openInPlanner) openInPlanner(*row);
  });
  // Row and column come from the model itself, so they are not the view's numbers when the table
  // is sorted.
  m_table->refused = [this](int row, int column, const QString& typed, const QString& why) {
    cellRefused(row, column, typed, why);
  };
  m_summary->setObjectName(QStringLiteral("LblSummary"));
  m_summary->setWordWrap(true);

  auto* commands = new QHBoxLayout;
  // add() changes the plan, and with it the table, before it returns the new position, so the row
  // is there to be selected.
  addButton(*commands, "CmdAdd", QStringLiteral("&Add"), [this] { selectRow(m_plan.add()); });
  addButton(*commands, "CmdDuplicate", QStringLiteral("&Duplicate"), [this] {
    if (const auto row = selectedRow()) selectRow(m_plan.duplicate(*row));
  });
  addButton(*commands, "CmdRename", QStringLiteral("Re&name"), [this] { editInPlace(); });
  addButton(*commands, "CmdRemove", QStringLiteral("&Remove"), [this] { removeSelected(); });
  addButton(*commands, "CmdUp", QStringLiteral("&Up"), [this] { moveSelected(-1); });
  addButton(*commands, "CmdDown", QStringLiteral("Do&wn"), [this] { moveSelected(1); });
  addButton(*commands, "CmdOpenInPlanner", QStringLiteral("&Plan"), [this] {
    if (const auto row = selectedRow(); row && openInPlanner) openInPlanner(*row);
  });
  commands->addStretch(1);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // The drawing beside the table: both choose the same placement.
  auto* split = new QSplitter(central);
  split->setObjectName(QStringLiteral("SplTableAndDrawing"));
  split->setAccessibleName(QStringLiteral("Table and drawing"));
  split->addWidget(m_view);
  split->addWidget(m_drawing);
  // The drawing takes the extra room when the window grows; the table has no stretch of its own.
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  // One path for every change of selection, whether by mouse, key or selectRow(): the drawing
  // follows, and the commands that need a row are switched on or off.
  connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    m_drawing->choose(selectedRow());
    showCommands();
  });
  // The way back from the drawing. A row already selected is not selected again, which keeps table
  // and drawing from answering each other in turn.
  m_drawing->chosen = [this](std::size_t row) {
    if (selectedRow() != row) selectRow(row);
  };
  m_drawing->openInPlanner = [this](std::size_t row) {
    selectRow(row);
    if (openInPlanner) openInPlanner(row);
  };
  // Calls whatever tell holds at that moment, so replacing it later takes effect in the drawing
  // too.
  m_drawing->tell = [this](const QString& text) { tell(text); };
  layout->addLayout(commands);
  layout->addWidget(m_summary);
  setCentralWidget(central);
  buildMenus();

  // Set only after buildMenus(), because showPlan() ends in showCommands(), which uses the Undo
  // and Redo entries made there. The direct call then fills the window with the site the plan
  // already holds.
  m_plan.Changed = [this] { showPlan(); };
  showPlan();
  // The opening size serves only when keepWindowPlace returns false. It is cut to the screen's
  // room side by side: room of 1280 by 900 gives 1280 by 640.
  if (!keepWindowPlace(*this, QStringLiteral("site")))
    resize(OpeningSize.boundedTo(screenRoom(*this)));
}

// A cell left open commits as its editor goes; the site takes it, but this window no longer shows.
SiteWindow::~SiteWindow() {
  // The plan outlives this window and both callbacks capture it. The table and view are children,
  // destroyed after this body by the base class, when the window's own members are already gone; a
  // commit at that point must not call back here.
  m_plan.Changed = nullptr;
  m_table->refused = nullptr;
}

QAction* SiteWindow::command(QMenu& menu, const char* name, const QString& text,
                             std::function<void()> action, const QKeySequence& key) {
  // The object name identifies the entry whatever its text, which showCommands() changes for Undo
  // and Redo.
  QAction* entry = menu.addAction(text);
  entry->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) {
    entry->setShortcut(key);
    entry->setShortcutVisibleInContextMenu(true);
  }
  connect(entry, &QAction::triggered, this, std::move(action));
  return entry;
}

void SiteWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("MnuFile"));
  command(
      *file, "CmdNew", QStringLiteral("&New"), [this] { startNew(); }, QKeySequence::New);
  command(
      *file, "CmdOpen", QStringLiteral("&Open…"),
      [this] {
        // Settled before a file is asked for, so Cancel here ends the command without a file
        // dialog. The choice is not asked for again when the file has been read, unless the site
        // changed meanwhile.
        if (!settleUnsaved()) return;
        if (const QString path = askOpenPath(); !path.isEmpty()) startOpening(path);
      },
      QKeySequence::Open);
  m_recentMenu = file->addMenu(QStringLiteral("Open &Recent"));
  m_recentMenu->setObjectName(QStringLiteral("MnuOpenRecent"));
  command(
      *file, "CmdSave", QStringLiteral("&Save"), [this] { save(); }, QKeySequence::Save);
  command(
      *file, "CmdSaveAs", QStringLiteral("Sa&ve As…"), [this] { saveAs(); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  // The site and its path are passed as functions rather than values, so an entry chosen later
  // works on the site open at that time.
  addSiteReportEntries(
      *file, this, [this]() -> const Site& { return m_plan.site(); },
      [this](SaveQuestion question) {
        question.suggested =
            suggestedSitePath(m_plan.site(), m_plan.path(), question.suffix.toStdString());
        const QString path = askExportPath(question);
        // An export never replaces the site's own file, by whatever name it is chosen.
        if (!path.isEmpty() && !m_plan.path().empty() &&
            sameFile(QFile::encodeName(path).toStdString(), m_plan.path())) {
          tell(QStringLiteral("%1 is the site's own file, so the export is not written over it.")
                   .arg(path));
          // An empty path means that no file was chosen, the same answer as a cancelled question.
          return QString();
        }
        return path;
      },
      [this](const QString& text) { tell(text); }, [this] { return m_plan.path(); });
  // The print entry is made by addSiteReportEntries and found by its object name; the key is given
  // to it here.
  if (auto* print = file->findChild<QAction*>(QStringLiteral("CmdPrint"))) {
    print->setShortcut(QKeySequence::Print);
    print->setShortcutVisibleInContextMenu(true);
  }
  file->addSeparator();
  command(
      *file, "CmdClose", QStringLiteral("&Close"), [this] { close(); },
      QKeySequence(Qt::CTRL | Qt::Key_W));
  // The recent list lives in the program's settings, not in this window, so it is read again each
  // time the menu opens.
  connect(file, &QMenu::aboutToShow, this, [this] { showRecent(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("MnuEdit"));
  m_undo = command(
      *edit, "CmdUndo", QStringLiteral("&Undo"), [this] { m_plan.undo(); }, QKeySequence::Undo);
  m_redo = command(
      *edit, "CmdRedo", QStringLiteral("&Redo"), [this] { m_plan.redo(); }, QKeySequence::Redo);
  edit->addSeparator();
  command(*edit, "CmdAddPlacement", QStringLiteral("&Add"), [this] { selectRow(m_plan.add()); });
  // Entries put in m_onSelected need a selected placement; showCommands() enables and disables
  // them together. The handlers still check selectedRow() themselves, as the buttons call the same
  // code and are not in that list.
  m_onSelected << command(*edit, "CmdDuplicatePlacement", QStringLiteral("&Duplicate"), [this] {
    if (const auto row = selectedRow()) selectRow(m_plan.duplicate(*row));
  });
  m_onSelected << command(
      *edit, "CmdRenamePlacement", QStringLiteral("Re&name"), [this] { editInPlace(); },
      QKeySequence(Qt::Key_F2));
  // Del belongs to the table: in a box of the drawing or a cell being typed in, it deletes text.
  QAction* remove = command(
      *edit, "CmdRemovePlacement", QStringLiteral("Re&move"), [this] { removeSelected(); },
      QKeySequence(QKeySequence::Delete));
  remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The shortcut's context is judged by the widgets the action belongs to, so without this line
  // Del would do nothing in the table. A cell's editor is a child of the table and falls within
  // the context too, which is why removeSelected() checks for editing.
  m_view->addAction(remove);
  m_onSelected << remove;
  m_onSelected << command(*edit, "CmdMoveUp", QStringLiteral("Move u&p"),
                          [this] { moveSelected(-1); });
  m_onSelected << command(*edit, "CmdMoveDown", QStringLiteral("Move do&wn"),
                          [this] { moveSelected(1); });
  m_onSelected << command(*edit, "CmdPlanPlacement", QStringLiteral("Open in p&lanner"), [this] {
    if (const auto row = selectedRow(); row && openInPlanner) openInPlanner(*row);
  });
  edit->addSeparator();
  command(*edit, "CmdSiteDetails", QStringLiteral("Site de&tails…"), [this] { editSiteDetails(); });
  m_onSelected << command(*edit, "CmdRecording", QStringLiteral("Re&cording…"),
                          [this] { editRecording(); });

  QMenu* cameras = menuBar()->addMenu(QStringLiteral("&Cameras"));
  cameras->setObjectName(QStringLiteral("MnuCameras"));
  command(
      *cameras, "CmdCameras", QStringLiteral("&Cameras…"),
      [this] {
        if (openCameras) openCameras();
      },
      camerasKey());
  m_onSelected << command(*cameras, "CmdWhichCamera",
                          QStringLiteral("&Which camera meets the task…"), [this] {
                            if (const auto row = selectedRow(); row && chooseCameraFor)
                              chooseCameraFor(*row);
                          });

  m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  m_helpMenu->setObjectName(QStringLiteral("MnuHelp"));
  // Stays hidden while empty; offerHelp() shows it once it has entries.
  m_helpMenu->menuAction()->setVisible(false);
  showRecent();
}

void SiteWindow::offerHelp(const QList<QAction*>& entries) {
  m_helpMenu->addActions(entries);
  m_helpMenu->menuAction()->setVisible(!m_helpMenu->isEmpty());
}

void SiteWindow::addButton(QBoxLayout& layout, const char* name, const QString& text,
                           std::function<void()> action) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  connect(button, &QPushButton::clicked, this, std::move(action));
  layout.addWidget(button);
}

// Opens the current cell if it belongs to the selected placement and takes typing, otherwise that
// placement's name. With the current cell on the bitrate, F2 edits the bitrate; on a cell that
// cannot be typed in, it edits the name.
void SiteWindow::editInPlace() {
  if (m_view->editing()) return;
  const auto row = selectedRow();
  if (!row) return;
  const QModelIndex current = m_view->currentIndex();
  // The current index counts rows as sorted, the selected row as in the plan, so the index is
  // mapped before the two are compared.
  const bool typed = current.isValid() && m_sorted->mapToSource(current).row() == int(*row) &&
                     (m_sorted->flags(current) & Qt::ItemIsEditable);
  const QModelIndex cell = typed ? current
                                 : m_sorted->mapFromSource(m_table->index(
                                       int(*row), SiteTableModel::columnOf(SiteColumn::Name)));
  // A click on the Rename button may have left the focus there; the table takes it back before the
  // cell opens.
  m_view->setFocus(Qt::OtherFocusReason);
  m_view->setCurrentIndex(cell);
  m_view->edit(cell);
}

void SiteWindow::removeSelected() {
  // Del while a cell is typed in is the cell's own key.
  if (m_view->editing()) return;
  if (const auto row = selectedRow()) m_plan.remove(*row);
}

void SiteWindow::moveSelected(int by) {
  const auto row = selectedRow();
  if (!row) return;
  const std::size_t count = m_plan.site().placements.size();
  // Moves go by the order in the plan, even when the table is sorted otherwise. With 3 placements,
  // row 2 cannot go down (2 + 1 >= 3) and row 0 cannot go up. The first test also keeps *row - 1
  // from wrapping around, as the type is unsigned.
  if ((by < 0 && *row == 0) || (by > 0 && *row + 1 >= count)) return;
  const std::size_t to = by < 0 ? *row - 1 : *row + 1;
  m_plan.move(*row, to);
  // The number of rows has not changed, so the selection would stay on the old position; this
  // makes it follow the placement, and a repeated command moves the same one on.
  selectRow(to);
}

void SiteWindow::editRecording() {
  if (const auto row = selectedRow()) {
    auto* dialog = new RecordingDialog(m_plan, *row, tell, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once and blocks this window while the dialog is up, so its table and menus
    // cannot shift the row the dialog was given. The dialog deletes itself on closing.
    dialog->open();
  }
}

void SiteWindow::editSiteDetails() {
  auto* dialog = new SiteDetailsDialog(m_plan, tell, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

// The refusal is told once the editor has closed (a message box taking the focus from an open
// editor would commit it again), and the cell opens again on what was typed, so nothing is lost.
void SiteWindow::cellRefused(int row, int column, const QString& typed, const QString& why) {
  QTimer::singleShot(0, this, [this, row, column, typed, why] {
    tell(why);
    // The message box runs an event loop of its own, and the placement may be gone by the time it
    // closes.
    if (row >= m_table->rowCount()) return;
    const QModelIndex cell = m_sorted->mapFromSource(m_table->index(row, column));
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    // edit() fills the editor with the plan's value, so the refused text is put back after it.
    if (auto* editor = qobject_cast<QLineEdit*>(m_view->indexWidget(cell))) editor->setText(typed);
  });
}

// Gives the position in the plan, not the row as sorted, or nothing when no row is selected.
// Single selection makes the first row the only one.
std::optional<std::size_t> SiteWindow::selectedRow() const {
  const QModelIndexList rows = m_view->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(m_sorted->mapToSource(rows.front()).row());
}

void SiteWindow::selectRow(std::size_t row) {
  // Column 0 serves only to map the row; the whole row is selected.
  const QModelIndex index = m_sorted->mapFromSource(m_table->index(static_cast<int>(row), 0));
  m_view->selectRow(index.row());
}

void SiteWindow::showPlan() {
  // Counts the changes shown. startOpening() compares two readings to tell whether the site
  // changed while a file was being read.
  ++m_changesShown;
  const std::optional<std::size_t> onlyRow = m_plan.changedRow();
  // The table comes first: the column widths below are measured from its cells, and a reset must
  // be over before the selection is looked at.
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
  // A reset empties the selection without a selectionChanged signal, so the commands are updated
  // here as well.
  showCommands();
}

void SiteWindow::showCommands() {
  // A name holding '&' is not to be read as a key.
  const auto step = [](const QString& command, const std::string& name) {
    // A step named "Rename A&B" gives "&Undo Rename A&&B", where only the U is a key; with no name
    // the plain command stands.
    return name.empty() ? command
                        : command + QLatin1Char(' ') +
                              toQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
  };
  m_undo->setText(step(QStringLiteral("&Undo"), m_plan.undoName()));
  m_undo->setEnabled(m_plan.canUndo());
  m_redo->setText(step(QStringLiteral("&Redo"), m_plan.redoName()));
  m_redo->setEnabled(m_plan.canRedo());
  const bool selected = selectedRow().has_value();
  for (QAction* action : m_onSelected) action->setEnabled(selected);
}

QStringList SiteWindow::recentSites() const {
  auto settings = programSettings();
  // Without settings there is no recent list: nothing is read here, and keepRecent() writes
  // nothing.
  if (!settings) return {};
  std::vector<std::string> kept;
  for (const QString& path : settings->value(RecentKey).toStringList())
    kept.push_back(path.toStdString());
  QStringList recent;
  for (const std::string& path : tarvisk::recentSites(std::move(kept))) recent << toQString(path);
  return recent;
}

void SiteWindow::showRecent() {
  m_recentMenu->clear();
  const QStringList recent = recentSites();
  for (qsizetype i = 0; i < recent.size(); ++i) {
    // Copied into the entry's handler, since the list is gone by the time the entry is chosen.
    const QString path = recent[i];
    QAction* entry = m_recentMenu->addAction(
        toQString(recentSiteEntry(static_cast<std::size_t>(i), path.toStdString())));
    entry->setObjectName(QStringLiteral("CmdOpenRecent(%1)").arg(i));
    connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
  }
  m_recentMenu->menuAction()->setEnabled(!recent.isEmpty());
}

void SiteWindow::keepRecent(const QString& path) {
  auto settings = programSettings();
  if (!settings) return;
  std::vector<std::string> recent;
  // Starts from the list as stored now, not from the menu, so entries written since the menu was
  // last filled are kept.
  for (const QString& kept : recentSites()) recent.push_back(kept.toStdString());
  QStringList list;
  for (const std::string& kept : withRecentSite(std::move(recent), path.toStdString()))
    list << toQString(kept);
  settings->setValue(RecentKey, list);
  showRecent();
}

void SiteWindow::openRecent(const QString& path) {
  // Checked before anything is asked about unsaved changes: a missing file only leaves the list,
  // and the open site is not touched.
  if (!QFileInfo::exists(path)) {
    if (auto settings = programSettings()) {
      std::vector<std::string> recent;
      for (const QString& kept : recentSites()) recent.push_back(kept.toStdString());
      QStringList list;
      for (const std::string& kept : withoutRecentSite(std::move(recent), path.toStdString()))
        list << toQString(kept);
      settings->setValue(RecentKey, list);
    }
    showRecent();
    tell(QStringLiteral("The site %1 is no longer there, so it is taken off the recent sites.")
             .arg(path));
    return;
  }
  openAsked(path);
}

bool SiteWindow::openAsked(const QString& path) {
  if (!settleUnsaved()) return false;
  startOpening(path);
  // True says that the opening has begun, not that the file could be read; a failure is told
  // later, when the job ends.
  return true;
}

void SiteWindow::startNew() {
  if (settleUnsaved()) m_plan.startNew();
}

void SiteWindow::widenColumnsFor(std::size_t row) {
  // The row arrives as a position in the plan and is measured where the sorted view shows it.
  const int shownRow = m_sorted->mapFromSource(m_table->index(static_cast<int>(row), 0)).row();
  for (int column = 0; column < m_table->columnCount(); ++column) {
    const int wanted = m_view->sizeHintForIndex(m_sorted->index(shownRow, column)).width();
    // Columns grow but do not shrink here: at 80 wide, a cell wanting 95 sets 95, and one wanting
    // 60 leaves 80.
    if (wanted > m_view->columnWidth(column)) m_view->setColumnWidth(column, wanted);
  }
}

// Reads on the window's own thread and returns only when the site is open or the problem has been
// told. It does not ask about unsaved changes, so a caller that cares must settle them first.
bool SiteWindow::openFile(const QString& path) {
  const FileReading file = readWholeFile(QFile::encodeName(path).toStdString(), SiteFileLimit);
  if (!file.bytes) {
    tell(
        file.overLimit
            ? toQString(oversizeProblem())
            : QStringLiteral("The file %1 cannot be read: %2.").arg(path, toQString(file.problem)));
    return false;
  }
  return openRead(std::move(*readSiteFigured(*file.bytes)), path);
}

void SiteWindow::startOpening(const QString& path) {
  // One that is ending may be settling changes in a dialog of its own: it is told, not deleted.
  if (m_opening) m_opening->cancel();
  // If the count is 7 now and an edit makes it 8, the question is asked before the site is
  // replaced. With the count unchanged it is not asked, since after a Discard the site still
  // counts as modified and the same question would come twice. A file that yielded no site
  // replaces nothing, so openRead() just tells its problem.
  const std::uint64_t changes = m_changesShown;
  m_opening = new SiteOpenJob(
      this, path,
      [this, path, changes](ReadSite read) {
        // The window stayed in use while the file was read: a change made meanwhile is settled
        // before the site it was made on is replaced.
        if (m_changesShown != changes && read.reading.site && !settleUnsaved()) return;
        openRead(std::move(read), path);
      },
      [this](const QString& text) { tell(text); });
}

bool SiteWindow::openRead(ReadSite read, const QString& path) {
  std::vector<std::string> notes;
  // The full path is stored, so that Save and the recent list do not depend on the current folder.
  if (const auto problem =
          m_plan.open(std::move(read), QFileInfo(path).absoluteFilePath().toStdString(), &notes)) {
    tell(toQString(*problem));
    return false;
  }
  // Reached only once the plan has taken the site, so a refused file is not listed as recent.
  keepRecent(QFileInfo(path).absoluteFilePath());
  if (!notes.empty()) {
    QString text;
    for (const std::string& note : notes) text += toQString(note) + QLatin1Char('\n');
    // The notes go into one message, shown after the site is open; they do not make the opening
    // fail.
    tell(text.trimmed());
  }
  return true;
}

bool SiteWindow::save() {
  // A site that has no file yet is saved by asking for one.
  if (m_plan.path().empty()) return saveAs();
  return writeTo(toQString(m_plan.path()));
}

bool SiteWindow::saveAs() {
  const QString path = askSavePath();
  // No path chosen counts as not saved, which also stops whatever asked settleUnsaved().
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
    // The plan is not marked as saved, so it keeps its path and its changes still count as
    // unsaved.
    return false;
  }
  // Only after the write has succeeded does the plan take the new path.
  m_plan.saved(QFileInfo(path).absoluteFilePath().toStdString());
  keepRecent(QFileInfo(path).absoluteFilePath());
  return true;
}

// True means the caller may replace or close the site. Save gives true only if the file was
// written: a cancelled file dialog or a failed write gives false and the site stays open. Discard
// changes nothing itself; the changes go when the caller replaces the site.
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
  // Closing the window closes the site, and a file still being read is not opened.
  if (m_opening) m_opening->cancel();
  // Cleared first, so that emptying the plan does not redraw a window about to go. The plan lives
  // on in the launcher, and starting it anew means the next window opens on a new site.
  m_plan.Changed = nullptr;
  m_plan.startNew();
  event->accept();
}

}  // namespace tarvisk
