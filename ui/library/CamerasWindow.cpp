/*
 * Shows the camera and lens library on two pages, each a table beside an editor, and carries
 * changes back to the store. Selecting a row turns the stored entry into a draft that fills the
 * boxes; Keep reads the boxes into a draft, has it checked and puts the result into a copy of the
 * library. Keeping, removing and importing all end in save, which gives the copy to the store,
 * refills the tables and reports problems. Table rows are places in the store's lists, so the two
 * must stay in the same order.
 */
#include "library/CamerasWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "files/WholeFile.h"
#include "library/ColumnMappingDialog.h"
#include "optics/PlanProjection.h"

namespace tarvisk {

namespace {

const QString TableFilter = QStringLiteral("CSV tables (*.csv *.txt)");
const QString CommaFilter = QStringLiteral("CSV, commas and decimal points (*.csv)");
const QString SemicolonFilter = QStringLiteral("CSV, semicolons and decimal commas (*.csv)");

// Spaces at either end are dropped, so " 4 " is read as "4" and a box of spaces as empty.
std::string textOf(const QLineEdit* edit) {
  return edit->text().trimmed().toStdString();
}

// The parent owns the button and is also the context of the connection, so the action is no longer
// called once the parent is gone.
QPushButton* addButton(QBoxLayout& layout, QWidget* parent, const char* name, const QString& text,
                       std::function<void()> action) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, parent, [action] { action(); });
  layout.addWidget(button);
  return button;
}

// The lens's projections in the planner's order and words.
QComboBox* projectionBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const ProjectionName& projection : ProjectionNames) {
    box->addItem(toQString(projection.caption));
  }
  return box;
}

// The index is brought into the range of ProjectionNames: -1, when nothing is selected, gives the
// first projection, and an index past the end the last.
ProjectionKind projectionIn(const QComboBox* box) {
  const auto index = static_cast<std::size_t>(std::max(0, box->currentIndex()));
  return ProjectionNames[std::min(index, ProjectionNames.size() - 1)].kind;
}

QLineEdit* namedEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// Both tables are set up here: whole rows, one at a time, and no editing in the cells, since
// changes go through the boxes beside them.
QTableWidget* table(QWidget* parent, const char* name, const QString& spokenName,
                    const QStringList& headings) {
  auto* view = new QTableWidget(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setAccessibleName(spokenName);
  view->setColumnCount(static_cast<int>(headings.size()));
  view->setHorizontalHeaderLabels(headings);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of walking its cells.
  view->setTabKeyNavigation(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

// The row must exist already, because setItem adds none; callers set the row count first. The
// table owns the items and deletes those they replace.
void setRow(QTableWidget& view, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column) {
    view.setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

}  // namespace

// The store is kept by reference and must outlive the window. The window deletes itself when
// closed, so it has to be made with new.
CamerasWindow::CamerasWindow(LibraryStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store) {
  installWindowRoles();
  setObjectName(QStringLiteral("CamerasWindow"));
  setWindowTitle(toQString(CamerasTitle));
  setAttribute(Qt::WA_DeleteOnClose);
  // Messages and questions go through function members set here, so that saving and importing do
  // not open dialogs themselves and can run with other functions in their place.
  tell = [this](const QString& text) { QMessageBox::warning(this, toQString(CamerasTitle), text); };
  // The dialog is on the stack and exec waits until it is closed; its widgets are its children and
  // go with it.
  showList = [this](const QString& heading, const QString& lines) {
    QDialog dialog(this);
    dialog.setWindowTitle(toQString(CamerasTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(heading, &dialog);
    label->setWordWrap(true);
    auto* list = new QPlainTextEdit(lines, &dialog);
    list->setReadOnly(true);
    // Without this, Tab would stay in the text instead of going on to the Close button.
    list->setTabChangesFocus(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    dialog.resize(640, 400);
    dialog.exec();
  };
  askImportPath = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Import cameras"), {}, TableFilter);
  };
  askMapping = [this](const std::vector<std::string>& headings, const CsvMapping& proposed) {
    return askColumnMapping(this, headings, proposed);
  };

  // Made first, the file commands above the pages come first in the Tab order too.
  auto* files = new QHBoxLayout;
  addButton(*files, this, "CmdImport", QStringLiteral("&Import CSV…"), [this] {
    // An empty path means the file dialog was cancelled.
    if (const QString path = askImportPath(); !path.isEmpty()) importFile(path);
  });
  addButton(*files, this, "CmdExport", QStringLiteral("E&xport CSV…"), [this] {
    // The file dialog writes the filter picked into this variable, and comparing it with
    // SemicolonFilter decides the style. Any other value, also an unchanged one, exports with
    // commas.
    QString filter = CommaFilter;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export cameras"), {},
                                     CommaFilter + QStringLiteral(";;") + SemicolonFilter, &filter);
    if (path.isEmpty()) return;
    exportFile(path,
               filter == SemicolonFilter ? CsvStyle::SemicolonDecimalComma : CsvStyle::Rfc4180);
  });
  files->addStretch(1);
  auto* where = new QLabel(QStringLiteral("Kept in %1").arg(toQString(m_store.path())), this);
  where->setObjectName(QStringLiteral("LblLibraryFile"));
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  files->addWidget(where);

  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("LibraryPages"));
  pages->setAccessibleName(QStringLiteral("Cameras and lenses"));
  pages->addTab(buildCameraPage(), QStringLiteral("&Cameras"));
  pages->addTab(buildLensPage(), QStringLiteral("&Lenses"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(files);
  layout->addWidget(pages, 1);

  // The pages must be built by now, as both calls fill their widgets. The library comes first
  // because it fills the box of lenses in which showDraft looks up the draft's lens. The empty
  // draft then sets which boxes can be used.
  showLibrary();
  showDraft(CameraDraft{});
  // The default size is set just when keepWindowPlace returns false, and each side is cut to the
  // room on the screen: with room for 900 by 700, the window becomes 900 by 560.
  if (!keepWindowPlace(*this, QStringLiteral("cameras")))
    resize(QSize(1000, 560).boundedTo(screenRoom(*this)));

  // A plain window, unlike a dialog, does not close on Escape by itself.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* closeKey = new QShortcut(key, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  }
}

// Makes the camera table and its editor. The boxes are members because draft, showDraft and
// showArea read and fill them; the page is their parent and deletes them.
QWidget* CamerasWindow::buildCameraPage() {
  auto* page = new QWidget(this);
  m_cameras = table(page, "TblCameras", QStringLiteral("Cameras of the library"),
                    {QStringLiteral("Model"), QStringLiteral("Maker"), QStringLiteral("Form"),
                     QStringLiteral("Sensor"), QStringLiteral("Pixels"), QStringLiteral("Lens"),
                     QStringLiteral("Angles H / V / D")});
  connect(m_cameras, &QTableWidget::itemSelectionChanged, this, [this] {
    const auto rows = m_cameras->selectionModel()->selectedRows();
    // Clearing the selection comes here too and leaves the boxes as they are.
    if (rows.size() != 1) return;
    const auto row = static_cast<std::size_t>(rows.front().row());
    // The row is the camera's place in the store, checked against the list in case the table holds
    // more rows.
    if (row < m_store.library().cameras.size()) showDraft(draftOf(m_store.library().cameras[row]));
  });

  m_model = namedEdit(page, "TxtModel");
  m_maker = namedEdit(page, "TxtMaker");
  m_form = new QComboBox(page);
  m_form->setObjectName(QStringLiteral("CboForm"));
  // draft casts the index straight to CameraForm, so the names must stand in the order of the
  // enumeration.
  for (std::string_view form : CameraFormNames) m_form->addItem(toQString(form));
  m_format = new QComboBox(page);
  m_format->setObjectName(QStringLiteral("CboFormat"));
  // The draft keeps the format as an index into these choices, so they are added in the order
  // formatChoices gives them.
  for (const std::string& choice : formatChoices()) m_format->addItem(toQString(choice));
  m_width = namedEdit(page, "TxtSensorWidth");
  m_height = namedEdit(page, "TxtSensorHeight");
  m_area = new QLabel(page);
  m_area->setObjectName(QStringLiteral("LblArea"));
  m_across = namedEdit(page, "TxtPixelsAcross");
  m_down = namedEdit(page, "TxtPixelsDown");
  m_lensChoice = new QComboBox(page);
  m_lensChoice->setObjectName(QStringLiteral("CboLens"));
  // The order is that of LensChoice, to which draft casts the index: a new entry or a changed
  // order must be made in both places.
  m_lensChoice->addItems({QStringLiteral("Built-in lens"), QStringLiteral("A lens of the library"),
                          QStringLiteral("No lens chosen")});
  m_focal = namedEdit(page, "TxtFocalLength");
  m_focal->setPlaceholderText(QStringLiteral("4, or 2.8-12"));
  m_projection = projectionBox(page, "CboProjection");
  m_libraryLens = new QComboBox(page);
  m_libraryLens->setObjectName(QStringLiteral("CboLibraryLens"));
  m_angleH = namedEdit(page, "TxtAngleHorizontal");
  m_angleV = namedEdit(page, "TxtAngleVertical");
  m_angleD = namedEdit(page, "TxtAngleDiagonal");
  for (QLineEdit* angle : {m_angleH, m_angleV, m_angleD}) {
    angle->setPlaceholderText(QStringLiteral("from the datasheet: 106, or 106-30"));
  }
  m_anglesCheck = new QLabel(page);
  m_anglesCheck->setObjectName(QStringLiteral("LblAnglesCheck"));
  m_anglesCheck->setWordWrap(true);
  m_problem = new QLabel(page);
  m_problem->setObjectName(QStringLiteral("LblCameraProblem"));
  m_problem->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Model"), m_model);
  form->addRow(QStringLiteral("M&aker"), m_maker);
  form->addRow(QStringLiteral("&Form"), m_form);
  form->addRow(QStringLiteral("Sensor f&ormat"), m_format);
  form->addRow(QStringLiteral("Sensor &width [mm]"), m_width);
  form->addRow(QStringLiteral("Sensor &height [mm]"), m_height);
  form->addRow(QString(), m_area);
  form->addRow(QStringLiteral("&Pixels across"), m_across);
  form->addRow(QStringLiteral("Pixels &down"), m_down);
  form->addRow(QStringLiteral("Le&ns"), m_lensChoice);
  form->addRow(QStringLiteral("Focal length f [mm]"), m_focal);
  form->addRow(QStringLiteral("Pro&jection"), m_projection);
  form->addRow(QStringLiteral("Lens of the library"), m_libraryLens);
  form->addRow(QStringLiteral("Horizontal angle [°]"), m_angleH);
  form->addRow(QStringLiteral("Vertical angle [°]"), m_angleV);
  form->addRow(QStringLiteral("Diagonal angle [°]"), m_angleD);
  form->addRow(m_anglesCheck);
  form->addRow(m_problem);

  auto* commands = new QHBoxLayout;
  addButton(*commands, page, "CmdNewCamera", QStringLiteral("N&ew"), [this] {
    // With the selection cleared, clicking the camera selected before counts as a change again and
    // brings its values back into the boxes.
    m_cameras->clearSelection();
    showDraft(CameraDraft{});
    m_model->setFocus();
  });
  addButton(*commands, page, "CmdKeepCamera", QStringLiteral("&Keep"), [this] { keepCamera(); });
  addButton(*commands, page, "CmdRemoveCamera", QStringLiteral("&Remove"),
            [this] { removeCamera(); });
  commands->addStretch(1);

  auto* editor = new QVBoxLayout;
  editor->addLayout(form);
  editor->addLayout(commands);
  editor->addStretch(1);

  // The area follows the format and the pixels as they are typed, and the angles' check every
  // box it reads.
  auto follow = [this] { showArea(); };
  // Connected only now that the widgets showArea uses exist and the choices are filled; an earlier
  // signal would reach pointers not yet set.
  for (QComboBox* choice : {m_form, m_format, m_lensChoice, m_libraryLens}) {
    connect(choice, &QComboBox::currentIndexChanged, this, follow);
  }
  for (QLineEdit* box :
       {m_width, m_height, m_across, m_down, m_focal, m_angleH, m_angleV, m_angleD}) {
    connect(box, &QLineEdit::textChanged, this, follow);
  }

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(m_cameras, 3);
  layout->addLayout(editor, 2);
  return page;
}

// Works as the camera page does, with a LensDraft. Nothing is derived from these boxes while they
// are typed in, so no signal of theirs is followed.
QWidget* CamerasWindow::buildLensPage() {
  auto* page = new QWidget(this);
  m_lenses = table(page, "TblLenses", QStringLiteral("Lenses of the library"),
                   {QStringLiteral("Model"), QStringLiteral("Maker"), QStringLiteral("f [mm]"),
                    QStringLiteral("Projection")});
  connect(m_lenses, &QTableWidget::itemSelectionChanged, this, [this] {
    const auto rows = m_lenses->selectionModel()->selectedRows();
    // As with the cameras, a cleared selection leaves the boxes alone.
    if (rows.size() != 1) return;
    const auto row = static_cast<std::size_t>(rows.front().row());
    if (row < m_store.library().lenses.size()) {
      showLensDraft(lensDraftOf(m_store.library().lenses[row]));
    }
  });
  m_lensModel = namedEdit(page, "TxtLensModel");
  m_lensMaker = namedEdit(page, "TxtLensMaker");
  m_lensFocal = namedEdit(page, "TxtLensFocalLength");
  m_lensFocal->setPlaceholderText(QStringLiteral("4, or 2.8-12"));
  m_lensProjection = projectionBox(page, "CboLensProjection");
  m_lensProblem = new QLabel(page);
  m_lensProblem->setObjectName(QStringLiteral("LblLensProblem"));
  m_lensProblem->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Model"), m_lensModel);
  form->addRow(QStringLiteral("M&aker"), m_lensMaker);
  form->addRow(QStringLiteral("Focal length f [mm]"), m_lensFocal);
  form->addRow(QStringLiteral("Pro&jection"), m_lensProjection);
  form->addRow(m_lensProblem);
  auto* commands = new QHBoxLayout;
  addButton(*commands, page, "CmdNewLens", QStringLiteral("N&ew"), [this] {
    // Cleared for the same reason as on the camera page: the lens selected before can then be
    // selected again.
    m_lenses->clearSelection();
    showLensDraft(LensDraft{});
    m_lensModel->setFocus();
  });
  addButton(*commands, page, "CmdKeepLens", QStringLiteral("&Keep"), [this] { keepLens(); });
  addButton(*commands, page, "CmdRemoveLens", QStringLiteral("&Remove"), [this] { removeLens(); });
  commands->addStretch(1);
  auto* editor = new QVBoxLayout;
  editor->addLayout(form);
  editor->addLayout(commands);
  editor->addStretch(1);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(m_lenses, 3);
  layout->addLayout(editor, 2);
  return page;
}

// Refills both tables and the box of lenses from the store. It does not touch the text boxes of
// either editor, so what is being typed survives a refill.
void CamerasWindow::showLibrary() {
  const CameraLibrary& library = m_store.library();
  // Changing the rows can change the selection, and its signal would put a stored camera over the
  // draft in the boxes. The blocker lets signals through again when the method ends.
  const QSignalBlocker blocker(m_cameras);
  // The rows must keep the library's order: the selection handler and removeCamera use the row
  // number as an index into it.
  m_cameras->setSortingEnabled(false);
  m_cameras->setRowCount(static_cast<int>(library.cameras.size()));
  for (std::size_t i = 0; i < library.cameras.size(); ++i) {
    const LibraryCamera& camera = library.cameras[i];
    QStringList angles;
    // The three angles always take their places, a missing one as a dash, so that a lone vertical
    // angle is not read as the horizontal one.
    for (const auto* angle :
         {&camera.angles.horizontal, &camera.angles.vertical, &camera.angles.diagonal}) {
      angles << (*angle ? toQString(angleText(**angle)) : QStringLiteral("–"));
    }
    setRow(*m_cameras, static_cast<int>(i),
           {toQString(camera.model), toQString(camera.maker), toQString(formName(camera.form)),
            toQString(sensorText(camera)),
            QStringLiteral("%1 × %2").arg(camera.pixelsAcross).arg(camera.pixelsDown),
            toQString(lensText(library, camera)), angles.join(QStringLiteral(" / "))});
  }
  m_cameras->resizeColumnsToContents();
  // The lens table is guarded like the camera table, so that its refill does not replace the lens
  // draft.
  const QSignalBlocker lensBlocker(m_lenses);
  m_lenses->setRowCount(static_cast<int>(library.lenses.size()));
  for (std::size_t i = 0; i < library.lenses.size(); ++i) {
    const LibraryLens& lens = library.lenses[i];
    // The focal length is taken from the lens's draft, so the table shows the same text as the box
    // when the lens is selected.
    setRow(*m_lenses, static_cast<int>(i),
           {toQString(lens.model), toQString(lens.maker), toQString(lensDraftOf(lens).focalLength),
            toQString(projectionName(lens.projection).key)});
  }
  m_lenses->resizeColumnsToContents();
  // Lenses may have been added, renamed or removed, so the camera page's box of lenses has to
  // follow.
  showLensChoices();
}

// Keeps the chosen lens by its name, since its index may have moved: a lens at index 2 stands at 1
// once an earlier one is removed. If the name is gone, findText gives -1 and no lens is selected.
void CamerasWindow::showLensChoices() {
  const QString chosen = m_libraryLens->currentText();
  // Clearing and refilling would otherwise run showArea with a half-filled box.
  const QSignalBlocker blocker(m_libraryLens);
  m_libraryLens->clear();
  for (const LibraryLens& lens : m_store.library().lenses)
    m_libraryLens->addItem(toQString(lens.model));
  m_libraryLens->setCurrentIndex(m_libraryLens->findText(chosen));
}

// Brings what depends on the boxes up to date: the two derived texts and which boxes can be used.
// It changes no value in the boxes it listens to, so it does not set itself off again.
void CamerasWindow::showArea() {
  const CameraDraft shown = draft();
  const bool bySize = draftTakesSizes(shown);
  m_width->setEnabled(bySize);
  m_height->setEnabled(bySize);
  m_area->setText(toQString(draftAreaText(shown)));
  m_anglesCheck->setText(toQString(draftAnglesText(m_store.library(), shown)));
  // Focal length and projection belong to a built-in lens and the list to a lens of the library;
  // with no lens chosen all three are disabled.
  m_focal->setEnabled(shown.lens == LensChoice::BuiltIn);
  m_projection->setEnabled(shown.lens == LensChoice::BuiltIn);
  m_libraryLens->setEnabled(shown.lens == LensChoice::LibraryLens);
}

// Takes the boxes as they stand, unfinished or wrong text included, because showArea calls this at
// every keystroke; keepCamera has the draft checked by cameraOf.
CameraDraft CamerasWindow::draft() const {
  CameraDraft draft;
  draft.model = textOf(m_model);
  draft.maker = textOf(m_maker);
  // A box with nothing selected has index -1, which is read as the first entry.
  draft.form = static_cast<CameraForm>(std::max(0, m_form->currentIndex()));
  draft.format = static_cast<std::size_t>(std::max(0, m_format->currentIndex()));
  draft.sensorWidth = textOf(m_width);
  draft.sensorHeight = textOf(m_height);
  draft.pixelsAcross = textOf(m_across);
  draft.pixelsDown = textOf(m_down);
  draft.lens = static_cast<LensChoice>(std::max(0, m_lensChoice->currentIndex()));
  draft.focalLength = textOf(m_focal);
  draft.projection = projectionIn(m_projection);
  // Empty when no lens is selected in the box.
  draft.lensModel = m_libraryLens->currentText().toStdString();
  draft.angleHorizontal = textOf(m_angleH);
  draft.angleVertical = textOf(m_angleV);
  draft.angleDiagonal = textOf(m_angleD);
  return draft;
}

// Fills the boxes from a draft, of a stored camera or an empty one, and replaces what was typed
// there without asking.
void CamerasWindow::showDraft(const CameraDraft& draft) {
  m_model->setText(toQString(draft.model));
  m_maker->setText(toQString(draft.maker));
  m_form->setCurrentIndex(static_cast<int>(draft.form));
  m_format->setCurrentIndex(static_cast<int>(draft.format));
  m_width->setText(toQString(draft.sensorWidth));
  m_height->setText(toQString(draft.sensorHeight));
  m_across->setText(toQString(draft.pixelsAcross));
  m_down->setText(toQString(draft.pixelsDown));
  m_lensChoice->setCurrentIndex(static_cast<int>(draft.lens));
  m_focal->setText(toQString(draft.focalLength));
  m_projection->setCurrentIndex(static_cast<int>(projectionIndex(draft.projection)));
  // A lens the library does not have gives -1, so the box shows none instead of a wrong one.
  m_libraryLens->setCurrentIndex(m_libraryLens->findText(toQString(draft.lensModel)));
  m_angleH->setText(toQString(draft.angleHorizontal));
  m_angleV->setText(toQString(draft.angleVertical));
  m_angleD->setText(toQString(draft.angleDiagonal));
  // The message belonged to the draft that was in the boxes before.
  m_problem->clear();
  // The setters above send signals while some boxes still hold old values, and none if nothing
  // changes; this call works from the complete draft in either case.
  showArea();
}

// The one way by which this window changes the library. Callers alter a copy and move it in here,
// so the store's own library is never half changed.
void CamerasWindow::save(CameraLibrary library) {
  const auto problem = m_store.save(std::move(library));
  // Refilled before any message, and also after a problem, so the tables show what the store holds
  // while the message is read.
  showLibrary();
  if (problem) tell(toQString(*problem));
  // The path already told is remembered, so later saves do not repeat the message until the store
  // names another copy.
  if (m_store.keptCopy() != m_toldCopy) {
    m_toldCopy = m_store.keptCopy();
    tell(QStringLiteral("The file the library could not read whole is kept as %1.")
             .arg(toQString(m_toldCopy)));
  }
  // Whoever set this is told after the tables are up to date, also when saving met a problem.
  if (libraryChanged) libraryChanged();
}

// Reads the boxes, and if they do not make a camera shows why below them, leaving library and
// boxes unchanged. Otherwise the camera is put into the library, saved and selected.
bool CamerasWindow::keepCamera() {
  const DraftReading reading = cameraOf(m_store.library(), draft());
  if (!reading.camera) {
    m_problem->setText(toQString(reading.problem));
    return false;
  }
  m_problem->clear();
  CameraLibrary library = m_store.library();
  // The model is noted because the camera's row is not known after saving; the loop below finds it
  // by this name.
  const std::string model = reading.camera->model;
  putCamera(library, *reading.camera);
  save(std::move(library));
  for (std::size_t i = 0; i < m_store.library().cameras.size(); ++i) {
    if (m_store.library().cameras[i].model == model) selectCamera(i);
  }
  return true;
}

// Removes the selected camera, or does nothing without a selection. The boxes keep its values, so
// Keep can put it back.
void CamerasWindow::removeCamera() {
  const auto rows = m_cameras->selectionModel()->selectedRows();
  if (rows.size() != 1) return;
  CameraLibrary library = m_store.library();
  const auto row = static_cast<std::size_t>(rows.front().row());
  // Checked before erasing, as erasing at or past the end of a vector is undefined.
  if (row >= library.cameras.size()) return;
  library.cameras.erase(library.cameras.begin() + static_cast<std::ptrdiff_t>(row));
  save(std::move(library));
}

// A row the table does not have is ignored.
void CamerasWindow::selectCamera(std::size_t row) {
  if (row < static_cast<std::size_t>(m_cameras->rowCount()))
    m_cameras->selectRow(static_cast<int>(row));
}

// The values go in by position, so their order must match the members of LensDraft.
LensDraft CamerasWindow::lensDraft() const {
  return {textOf(m_lensModel), textOf(m_lensMaker), textOf(m_lensFocal),
          projectionIn(m_lensProjection)};
}

void CamerasWindow::showLensDraft(const LensDraft& draft) {
  m_lensModel->setText(toQString(draft.model));
  m_lensMaker->setText(toQString(draft.maker));
  m_lensFocal->setText(toQString(draft.focalLength));
  m_lensProjection->setCurrentIndex(static_cast<int>(projectionIndex(draft.projection)));
  m_lensProblem->clear();
}

// Works like keepCamera, but does not select the lens afterwards. Saving also refreshes the box of
// lenses on the camera page.
bool CamerasWindow::keepLens() {
  const LensDraftReading reading = lensOf(lensDraft());
  if (!reading.lens) {
    m_lensProblem->setText(toQString(reading.problem));
    return false;
  }
  m_lensProblem->clear();
  CameraLibrary library = m_store.library();
  putLens(library, *reading.lens);
  save(std::move(library));
  return true;
}

void CamerasWindow::removeLens() {
  const auto rows = m_lenses->selectionModel()->selectedRows();
  if (rows.size() != 1) return;
  const auto row = static_cast<std::size_t>(rows.front().row());
  if (row >= m_store.library().lenses.size()) return;
  CameraLibrary library = m_store.library();
  // The lens is removed by its model and the removal can be refused. The reason is then shown on
  // the page, and the altered copy is dropped without reaching the store.
  if (const auto problem = removeLibraryLens(library, library.lenses[row].model)) {
    m_lensProblem->setText(toQString(*problem));
    return;
  }
  save(std::move(library));
}

// Reads the file, splits it into a grid, has the columns matched and adds the cameras to the
// library. Each step can end the import, and until save the store is untouched. False means that
// nothing was imported; except when the mapping is cancelled, a message says why.
bool CamerasWindow::importFile(const QString& path) {
  // The name is turned into the bytes the file system uses, and the limit keeps a huge file from
  // being read whole.
  const FileReading file = readWholeFile(QFile::encodeName(path).toStdString(), CsvFileLimit);
  if (!file.bytes) {
    tell(file.overLimit ? QStringLiteral("The table %1 is over 20 MB, far larger than any maker's "
                                         "table; it is not read.")
                              .arg(path)
                        : QStringLiteral("The table %1 cannot be read: %2.")
                              .arg(path, toQString(file.problem)));
    return false;
  }
  const CsvParsing parsing = parseCsv(*file.bytes);
  if (!parsing.grid) {
    tell(toQString(parsing.problem));
    return false;
  }
  // The proposal is made from the file's headings and the columns the library holds, and the
  // answer replaces it. An empty answer is a cancel and needs no message.
  const auto mapping = askMapping(parsing.grid->headings,
                                  mappingFor(parsing.grid->headings, m_store.library().csvColumns));
  if (!mapping) return false;
  // The answer is checked before any row is read with it.
  if (const auto problem = mappingProblem(*mapping)) {
    tell(toQString(*problem));
    return false;
  }
  CameraLibrary library = m_store.library();
  CsvImport imported = importCameras(*parsing.grid, *mapping, library);
  // Only the cameras are moved out of the import; its refused rows and those to check are still
  // needed for the report below.
  const ImportSummary summary = addImported(library, std::move(imported.cameras), *mapping);
  // Refused rows do not stop the others: what could be read is saved, and the report names the
  // rest.
  save(std::move(library));
  const QString said =
      toQString(importSummaryText(summary, imported.refused.size(), imported.toCheck.size()));
  // A plain message is enough when no row needs attention; otherwise the summary heads a list of
  // rows that can be scrolled.
  if (imported.refused.empty() && imported.toCheck.empty()) {
    tell(said);
  } else {
    QStringList lines;
    // Refused rows come first and those to check after them, one to a line.
    for (const RefusedRow& row : imported.refused) lines << toQString(row.text());
    for (const RefusedRow& row : imported.toCheck) lines << toQString(row.text());
    showList(said, lines.join(QLatin1Char('\n')));
  }
  return true;
}

// Writes the library as the store holds it, so a draft not yet kept is left out. False means the
// file could not be written, and the reason has been told.
bool CamerasWindow::exportFile(const QString& path, CsvStyle style) {
  if (const auto problem = writeWholeFile(QFile::encodeName(path).toStdString(),
                                          exportCameras(m_store.library(), style))) {
    tell(QStringLiteral("The cameras could not be exported to %1: %2.")
             .arg(path, toQString(*problem)));
    return false;
  }
  return true;
}

}  // namespace tarvisk
