/*
 * Builds the drawing side of the site window and wires its controls to SiteDrawing, the view, the
 * zone list and the plan loader. What a person does goes to m_drawing; refresh then copies the
 * state back into the floor box, the list, the fields and the view. Plans are read through
 * PlanLoader, whose answers arrive in callbacks, so m_loadedPlan, m_detailOf and m_planShown
 * record which plan an answer belongs to. Dialogs go through replaceable functions, which the
 * constructor sets before its first refresh.
 */
#include "drawing/DrawingPane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

#include "calculators/NumberText.h"
#include "common/QtText.h"
#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingShapes.h"
#include "files/WholeFile.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

// The placement's row in the site is stored with the list item, because the list leaves out
// placements on the drawing and its own index would point at another one.
constexpr int RowRole = Qt::UserRole;

// The list of placements not on the drawing: each may be dragged onto the view.
class OffTheDrawingList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    // Without data Qt starts no drag.
    if (items.isEmpty()) return nullptr;
    auto* dragged = new QMimeData;
    // The row travels as decimal text, so row 12 is sent as "12".
    dragged->setData(QString::fromLatin1(DrawingView::PlacementMimeType),
                     QByteArray::number(items.front()->data(RowRole).toULongLong()));
    return dragged;
  }
};

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* made = new QPushButton(text, parent);
  made->setObjectName(QString::fromLatin1(name));
  return made;
}

QString fromPath(const std::string& path) {
  return QString::fromStdString(path);
}

}  // namespace

DrawingPane::DrawingPane(SitePlan& plan, QWidget* parent)
    : QWidget(parent),
      m_plan(plan),
      m_drawing(plan),
      m_view(new DrawingView(m_drawing, this)),
      m_loader(new PlanLoader(this)),
      m_floors(new QComboBox(this)),
      m_off(new OffTheDrawingList(this)),
      m_placeAtCentre(button(this, "CmdPlaceAtCentre", toQString(PlaceAtCentreCommand))),
      m_x(new QLineEdit(this)),
      m_y(new QLineEdit(this)),
      m_heading(new QLineEdit(this)),
      m_scaleNote(new QLabel(this)),
      m_zones(new ZoneList(m_drawing, this)) {
  setObjectName(QStringLiteral("DrawingPane"));
  setAccessibleName(QStringLiteral("Drawing of the site"));
  tell = [this](const QString& text) { QMessageBox::warning(this, toQString(DrawingTitle), text); };
  // A cancelled dialog gives a null string, which editDoors takes as leaving the doors alone.
  askText = [this](const QString& caption, const QString& label, const QString& text) {
    bool ok = false;
    const QString typed = QInputDialog::getText(this, caption, label, QLineEdit::Normal, text, &ok);
    return ok ? typed : QString();
  };
  askPlanPath = [this] {
    return QFileDialog::getOpenFileName(
        this, QStringLiteral("Plan of the floor"), {},
        QStringLiteral("Plans (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.svg *.pdf)"));
  };
  askReplace = [this](const QStringList& names) {
    return QMessageBox::question(
               this, QStringLiteral("Save a copy with its plans"),
               QStringLiteral("The folder holds %1 already. Replace them with the copy?")
                   .arg(names.join(QStringLiteral(", ")))) == QMessageBox::Yes;
  };
  askFolder = [this] {
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Folder for the copy"));
  };

  m_floors->setObjectName(QStringLiteral("CboFloor"));
  m_floors->setAccessibleName(QStringLiteral("Floor"));
  // The activated signal comes from a person's choice and not from setCurrentIndex, so showFloors
  // can refill the box without switching floors. The index serves as the floor's index because the
  // box is filled in the order of floorNames().
  connect(m_floors, &QComboBox::activated, this, [this](int index) {
    m_drawing.chooseFloor(static_cast<std::size_t>(index));
    refresh(std::nullopt);
  });
  // A tool bar, so that a narrow window folds its commands away instead of growing.
  auto* commands = new QToolBar(this);
  commands->setObjectName(QStringLiteral("BarDrawing"));
  commands->setAccessibleName(QStringLiteral("Drawing commands"));
  auto* floorLabel = new QLabel(QStringLiteral("Fl&oor: "), this);
  floorLabel->setBuddy(m_floors);
  commands->addWidget(floorLabel);
  commands->addWidget(m_floors);
  // Adds an action to the bar under an object name. The tips below find their actions by that
  // name, so a command must be added before the loop over the tips runs.
  const auto command = [this, commands](const char* name, const QString& text,
                                        std::function<void()> action) {
    QAction* made = commands->addAction(text);
    made->setObjectName(QString::fromLatin1(name));
    connect(made, &QAction::triggered, this, std::move(action));
  };
  command("CmdAddFloor", QStringLiteral("Add floor"), [this] { m_drawing.addFloor(); });
  command("CmdReplacePlan", toQString(ReplacePlanCommand), [this] { replacePlan(); });
  command("CmdSetScale", toQString(SetScaleCommand), [this] { setScale(); });
  command("CmdNorth", QStringLiteral("North…"), [this] { setNorth(); });
  // The shapes' commands; the drawing takes a key for each (its tip names it).
  command("CmdDrawWall", toQString(DrawWallCommand),
          [this] { m_view->startDrawing(ShapeKind::Wall); });
  command("CmdDrawObstacle", toQString(DrawObstacleCommand),
          [this] { m_view->startDrawing(ShapeKind::Obstacle); });
  command("CmdDrawZone", toQString(DrawZoneCommand),
          [this] { m_view->startDrawing(ShapeKind::Zone); });
  command("CmdAddDoor", QStringLiteral("Door"), [this] {
    // A chosen wall already says where the door belongs, so its doors are typed at once; otherwise
    // the view waits for a click on a wall.
    const auto shape = m_drawing.shapes().chosen();
    if (shape && shape->kind == ShapeKind::Wall) {
      editDoors(shape->index);
    } else {
      m_view->pickDoor();
    }
  });
  command("CmdRemoveShape", QStringLiteral("Remove shape"), [this] {
    if (const auto shape = m_drawing.shapes().chosen()) m_drawing.shapes().removeShape(*shape);
  });
  // Made by hand instead of through the command helper, because it is a switch: toggled hands over
  // whether the map is now shown, where triggered would just run an action.
  m_levelMap = commands->addAction(QStringLiteral("Level map"));
  m_levelMap->setObjectName(QStringLiteral("CmdLevelMap"));
  m_levelMap->setCheckable(true);
  connect(m_levelMap, &QAction::toggled, this, [this](bool shown) { m_view->showLevelMap(shown); });
  const std::pair<const char*, const char*> tips[] = {
      {"CmdDrawWall", "Draw a wall point by point (W on the drawing)"},
      {"CmdDrawObstacle", "Draw an obstacle, a pillar or a rack, around its edge (O)"},
      {"CmdDrawZone", "Draw a zone that must be seen, around its edge (Z)"},
      {"CmdAddDoor", "Click on a wall to put a door in it; with a wall chosen, type its doors (D)"},
      {"CmdRemoveShape", "Remove the chosen wall, obstacle or zone (Delete)"},
      {"CmdLevelMap", "Colour the plan by the best level any camera gives there (L)"}};
  for (const auto& [name, tip] : tips) {
    // A name that matches no action is passed over.
    if (QAction* action = commands->findChild<QAction*>(QString::fromLatin1(name))) {
      action->setToolTip(QString::fromUtf8(tip));
    }
  }
  command("CmdCopyPicture", QStringLiteral("Copy picture"), [this] { copyPicture(); });
  command("CmdSaveCopyWithPlans", QStringLiteral("Save a copy with its plans…"),
          [this] { saveCopyWithPlans(); });

  m_off->setObjectName(QStringLiteral("LstNotOnTheDrawing"));
  m_off->setAccessibleName(QStringLiteral("Placements not on the drawing"));
  m_off->setDragEnabled(true);
  // The site window may be made as low as its table allows: the list scrolls.
  m_off->setMinimumHeight(24);
  // The index is -1 when the list has no current item, and item(-1) would give a null pointer. The
  // site's row comes from the item's data, not from the index.
  connect(m_off, &QListWidget::currentRowChanged, this, [this](int index) {
    if (index < 0) return;
    const auto row = static_cast<std::size_t>(m_off->item(index)->data(RowRole).toULongLong());
    if (chosen) chosen(row);
  });
  connect(m_placeAtCentre, &QPushButton::clicked, this, [this] {
    const QListWidgetItem* item = m_off->currentItem();
    if (!item) return;
    // The row is read before the placement moves: placing it changes the site, and a refresh that
    // rebuilds the list deletes the item.
    const auto row = static_cast<std::size_t>(item->data(RowRole).toULongLong());
    m_drawing.placeAtCentre(row, m_view->centre());
    m_drawing.choose(row);
    if (chosen) chosen(row);
  });
  m_x->setObjectName(QStringLiteral("TxtDrawingX"));
  m_y->setObjectName(QStringLiteral("TxtDrawingY"));
  m_heading->setObjectName(QStringLiteral("TxtHeading"));
  m_x->setAccessibleName(QStringLiteral("x across [m]"));
  m_y->setAccessibleName(QStringLiteral("y down [m]"));
  m_heading->setAccessibleName(QStringLiteral("Heading [°]"));
  // Signalled on Enter and when the field loses focus, so a half-typed number is not sent on at
  // each key.
  connect(m_x, &QLineEdit::editingFinished, this, [this] { typePosition(); });
  connect(m_y, &QLineEdit::editingFinished, this, [this] { typePosition(); });
  connect(m_heading, &QLineEdit::editingFinished, this, [this] { typeHeading(); });

  auto* side = new QVBoxLayout;
  auto* offLabel = new QLabel(QStringLiteral("Not on the drawin&g:"), this);
  offLabel->setBuddy(m_off);
  side->addWidget(offLabel);
  side->addWidget(m_off, 1);
  side->addWidget(m_placeAtCentre);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&x across [m]:"), m_x);
  fields->addRow(QStringLiteral("&y down [m]:"), m_y);
  fields->addRow(QStringLiteral("Head&ing [°]:"), m_heading);
  side->addLayout(fields);
  m_scaleNote->setObjectName(QStringLiteral("LblScale"));
  m_scaleNote->setWordWrap(true);
  side->addWidget(m_scaleNote);

  auto* drawn = new QWidget(this);
  auto* body = new QHBoxLayout(drawn);
  body->setContentsMargins(0, 0, 0, 0);
  body->addWidget(m_view, 1);
  body->addLayout(side);
  // The zone list under the drawing, as high as a person drags it.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("SplitDrawingZones"));
  split->addWidget(drawn);
  split->addWidget(m_zones);
  // The list may be dragged shut, so that it asks the window for no height of its own.
  split->setCollapsible(0, false);
  split->setCollapsible(1, true);
  // An explicit minimum replaces the list's own size hint. It is 1 because Qt treats a minimum of
  // 0 as not set.
  m_zones->setMinimumHeight(1);
  // Height gained is shared about four to one: of 100 pixels more, the drawing gets some 80.
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(commands);
  layout->addWidget(split, 1);

  // The pane is brought up to date before the choice is passed outside. If the table answers by
  // calling choose with the same row, that call finds nothing new and returns, which ends the
  // exchange. Clearing the choice is not passed on.
  m_view->chosen = [this](std::optional<std::size_t> row) {
    m_drawing.choose(row);
    m_view->refresh();
    showChosen();
    if (row && chosen) chosen(*row);
  };
  m_view->openInPlanner = [this](std::size_t row) {
    if (openInPlanner) openInPlanner(row);
  };
  // Asked when the view wants part of the plan in finer detail. This makes sense only once the
  // whole plan is shown, and for the kinds that can be drawn again in parts.
  m_view->wantsDetail = [this](const PlanDetail& detail) {
    if (!m_planShown || !drawnAgainInParts(m_drawing.planKind())) return;
    // Noted now and compared when the picture arrives, since the floor or its plan may change
    // while the detail is being drawn.
    m_detailOf = m_loadedPlan;
    m_loader->loadDetail(fromPath(m_drawing.planPath()), m_drawing.shownFloor().planPage, detail);
  };
  m_loader->detailReady = [this](const PlanDetailPicture& picture) {
    // A detail of a plan no longer shown is dropped.
    if (m_planShown && m_detailOf == m_loadedPlan)
      m_view->showDetail(picture.image, picture.detail);
  };
  m_view->refused = [this](const QString& why) { tell(why); };
  m_view->shapesChanged = [this] { m_zones->refresh(); };
  m_view->editDoors = [this](std::size_t wall) { editDoors(wall); };
  m_zones->tell = [this](const QString& why) { tell(why); };
  m_zones->chosen = [this](std::size_t zone) {
    m_drawing.shapes().choose(ShapeRef{ShapeKind::Zone, zone});
    m_view->refreshShapes();
  };
  // A null image means the plan could not be shown, and it also clears the view. A problem takes
  // precedence over a warning, so one reading brings up at most one message.
  m_loader->ready = [this](const PlanPicture& picture) {
    m_planShown = !picture.image.isNull();
    m_view->showPlan(picture.image, picture.units);
    if (!picture.problem.isEmpty()) {
      tell(toQString(m_drawing.missingPlanMessage(picture.problem.toStdString())));
    } else if (!picture.warning.isEmpty()) {
      tell(picture.warning);
    }
  };
  // Comes last because it may start reading a plan, and the answer needs the callbacks set above.
  refresh(std::nullopt);
}

// Starts reading the shown floor's plan unless that plan is already shown or on its way. The key
// joins path and page, so page 2 of /plans/ground.pdf becomes "/plans/ground.pdf#2", and another
// page of the same file counts as another plan.
void DrawingPane::loadPlan() {
  const std::string path = m_drawing.planPath();
  const QString key =
      fromPath(path) + QLatin1Char('#') + QString::number(m_drawing.shownFloor().planPage);
  // Full refreshes come through here too; without this test each of them would read the file
  // again.
  if (key == m_loadedPlan) return;
  // Set before reading starts, so that a refresh during the reading does not start a second one.
  m_loadedPlan = key;
  m_planShown = false;
  // The old plan goes at once, so that it does not lie under another floor's placements while the
  // new one is read. A floor without a plan stops after this with an empty view.
  m_view->showPlan({}, {});
  if (path.empty()) return;
  m_loader->load(fromPath(path), m_drawing.planKind(), m_drawing.shownFloor().planPage);
}

// With a row, just that placement is redrawn, and the floors and the plan are left alone. Without
// one, everything is rebuilt. The fields, the spoken description and the zones are renewed either
// way.
void DrawingPane::refresh(std::optional<std::size_t> onlyRow) {
  if (onlyRow) {
    m_view->refreshRow(*onlyRow);
    // A placement put on the drawing or taken off it leaves or joins the list.
    if (static_cast<std::size_t>(m_off->count()) != m_drawing.offTheDrawing().size()) {
      showOffTheDrawing();
    }
  } else {
    showFloors();
    loadPlan();
    m_view->refresh();
    showOffTheDrawing();
  }
  showChosen();
  showDescription();
  m_zones->refresh();
}

// Takes over a choice made in the table. A placement on another floor brings that floor up, which
// needs the full refresh for its plan and placements. One that is not on the drawing has no
// position and leaves the shown floor as it is.
void DrawingPane::choose(std::optional<std::size_t> row) {
  // Also stops the echo when the choice came from the drawing in the first place.
  if (m_drawing.chosen() == row) return;
  m_drawing.choose(row);
  if (row) {
    const auto at = m_drawing.position(*row);
    if (at && at->floor != m_drawing.floor()) {
      m_drawing.chooseFloor(at->floor);
      refresh(std::nullopt);
      return;
    }
  }
  m_view->refresh();
  showChosen();
}

void DrawingPane::showFloors() {
  const QSignalBlocker blocker(m_floors);
  m_floors->clear();
  for (const std::string& name : m_drawing.floorNames()) m_floors->addItem(toQString(name));
  m_floors->setCurrentIndex(static_cast<int>(m_drawing.floor()));
  // The note shows only while the scale is missing.
  m_scaleNote->setVisible(!m_drawing.scaled());
  m_scaleNote->setText(m_drawing.scaled()
                           ? QString()
                           : QStringLiteral("The plan's scale is not set: \"%1\" with two points "
                                            "a known distance apart.")
                                 .arg(toQString(SetScaleCommand)));
}

// Refills the list from the placements without a position. Signals are blocked because clearing
// the list and setting its current row would otherwise run the handler for a person's choice and
// select a placement nobody picked.
void DrawingPane::showOffTheDrawing() {
  const QSignalBlocker blocker(m_off);
  m_off->clear();
  const auto& placements = m_plan.site().placements;
  for (std::size_t row : m_drawing.offTheDrawing()) {
    auto* item = new QListWidgetItem(QString::number(placements[row].number) + QLatin1Char(' ') +
                                         toQString(placements[row].name),
                                     m_off);
    // Stored as qulonglong, the type the readers ask for with toULongLong.
    item->setData(RowRole, QVariant::fromValue<qulonglong>(row));
  }
  m_placeAtCentre->setEnabled(m_off->count() > 0);
  // The first entry is made current so that the button for placing at the centre has an item to
  // work on.
  if (m_off->count() > 0) m_off->setCurrentRow(0);
}

// Fills the three fields from the chosen placement. With nothing chosen, or a placement that is
// off the drawing, there is no position, and the fields are emptied and disabled.
void DrawingPane::showChosen() {
  const std::optional<std::size_t> row = m_drawing.chosen();
  const auto at = row ? m_drawing.position(*row) : std::nullopt;
  for (QLineEdit* field : {m_x, m_y, m_heading}) field->setEnabled(at.has_value());
  const QSignalBlocker bx(m_x), by(m_y), bh(m_heading);
  // Positions are shown to the centimetre: 3.14159 becomes 314.159, rounds to 314 and shows as
  // 3.14. Headings keep one decimal, so 47.26 shows as 47.3.
  m_x->setText(at ? toQString(numberText(std::round(at->x * 100) / 100)) : QString());
  m_y->setText(at ? toQString(numberText(std::round(at->y * 100) / 100)) : QString());
  m_heading->setText(at ? toQString(numberText(std::round(at->heading * 10) / 10)) : QString());
}

// Puts the drawing into words for assistive technology, which cannot read the painted view: the
// drawing first, then its shapes if there are any, then what the coverage reports as hidden.
void DrawingPane::showDescription() {
  std::string text = m_drawing.description();
  if (const std::string shapes = m_drawing.shapes().description(); !shapes.empty()) {
    text += " " + shapes;
  }
  for (const std::string& hidden : m_drawing.coverage().hidden()) text += " " + hidden;
  m_view->setAccessibleDescription(toQString(text));
}

// Walls are counted from 0 in the code and from 1 in the title, so index 0 is Wall 1. The text
// "2.5 0.9" means a door from 2.5 m to 3.4 m along the wall.
void DrawingPane::editDoors(std::size_t wall) {
  const QString typed = askText(
      QStringLiteral("Doors of Wall %1").arg(wall + 1),
      QStringLiteral("Each door: where it begins along the wall and its width [m], as \"2.5 "
                     "0.9\"; doors separated by \";\" (empty: none):"),
      toQString(m_drawing.shapes().doorsText(wall)));
  // Null is a cancelled dialog. An empty text goes on, since it stands for no doors.
  if (typed.isNull()) return;
  if (const auto problem = m_drawing.shapes().typeDoors(wall, typed.toStdString())) {
    tell(toQString(*problem));
  }
}

// Both coordinates are handed over together, whichever field was edited. If they are refused, the
// fields go back to the position still in force; if accepted, the site's change brings the
// refresh.
void DrawingPane::typePosition() {
  const auto row = m_drawing.chosen();
  if (!row) return;
  if (const auto problem =
          m_drawing.typePosition(*row, m_x->text().toStdString(), m_y->text().toStdString())) {
    tell(toQString(*problem));
    showChosen();
  }
}

void DrawingPane::typeHeading() {
  const auto row = m_drawing.chosen();
  if (!row) return;
  if (const auto problem = m_drawing.typeHeading(*row, m_heading->text().toStdString())) {
    tell(toQString(*problem));
    showChosen();
  }
}

// Asks for a picture and, for a PDF, the page to use; other kinds have a single page and keep 1.
// Cancelling either dialog leaves the present plan in place.
void DrawingPane::replacePlan() {
  const QString path = askPlanPath();
  if (path.isEmpty()) return;
  int page = 1;
  if (planKind(path.toStdString()) == PlanKind::Pdf) {
    // Checked before the page is asked for, so nobody answers a question that leads nowhere.
    if (!readsPdfPlans()) {
      tell(
          QStringLiteral("This Tarvisk was built without PDF plans; save the plan as a PNG or "
                         "SVG picture."));
      return;
    }
    const QString typed = askText(QStringLiteral("Plan of the floor"),
                                  QStringLiteral("Page of the PDF:"), QStringLiteral("1"));
    if (typed.isEmpty()) return;
    bool ok = false;
    page = typed.toInt(&ok);
    // Text such as "2.5" or "two" fails the conversion, and 0 or a negative number converts but is
    // no page.
    if (!ok || page < 1) {
      tell(QStringLiteral("Type the page as a whole number from 1."));
      return;
    }
  }
  // The absolute path keeps its meaning when the working directory changes.
  m_drawing.replacePlan(QFileInfo(path).absoluteFilePath().toStdString(), page);
}

// Returns before the scale is set: the view collects two points first and then calls the function
// given here, which asks for the distance between them. An empty answer drops the points and
// leaves the scale unchanged.
void DrawingPane::setScale() {
  // Keys pressed while picking should reach the drawing, not the tool bar.
  m_view->setFocus();
  m_view->pickScalePoints([this](PlanPoint from, PlanPoint to) {
    const QString distance =
        askText(toQString(SetScaleCommand), QStringLiteral("Distance between the two points [m]:"),
                QString());
    if (distance.isEmpty()) return;
    if (const auto problem = m_drawing.setScale(from, to, distance.toStdString())) {
      tell(toQString(*problem));
    }
  });
  m_view->viewport()->update();
}

void DrawingPane::setNorth() {
  // The dialog starts from the present north, or from an empty text where none is set.
  const auto north = m_drawing.shownFloor().north;
  const QString typed =
      askText(QStringLiteral("North"),
              QStringLiteral("North, degrees clockwise from the plan's up (empty: none):"),
              north ? toQString(numberText(*north)) : QString());
  if (const auto problem = m_drawing.setNorth(typed.trimmed().toStdString())) {
    tell(toQString(*problem));
  }
}

void DrawingPane::copyPicture() {
  // Twice the screen's pixels, sharp enough for a document.
  QApplication::clipboard()->setImage(m_view->picture(2));
}

// Writes the site and its plans side by side into one folder. handOverCopy supplies the site to
// write and, for each plan, the source file and its name in the folder. The first failure is told
// and ends the work; files written before it stay.
void DrawingPane::saveCopyWithPlans() {
  const QString folder = askFolder();
  if (folder.isEmpty()) return;
  const HandOverCopy copy = handOverCopy(m_plan.site(), m_plan.path());
  // A saved site keeps its file name. One not yet saved is named after the site, or "Site" if that
  // is empty too, with the site suffix added.
  const QString siteName =
      m_plan.path().empty()
          ? (m_plan.site().name.empty() ? QStringLiteral("Site") : toQString(m_plan.site().name)) +
                toQString(SiteFileSuffix)
          : QFileInfo(fromPath(m_plan.path())).fileName();
  const QDir into(folder);
  // Files the folder holds already are replaced only when the person says so.
  QStringList there;
  // Clashes are gathered first and asked about in a single question, before anything is written,
  // so a refusal leaves the folder untouched.
  for (const HandOverCopy::Plan& plan : copy.plans) {
    if (into.exists(toQString(plan.name))) there << toQString(plan.name);
  }
  if (into.exists(siteName)) there << siteName;
  if (!there.isEmpty() && !askReplace(there)) return;
  for (const HandOverCopy::Plan& plan : copy.plans) {
    // Reading and writing share a limit of 1024 × 1024 × 1024 bytes, which is 1 GiB for each plan.
    const FileReading read = readWholeFile(plan.source, 1024u * 1024u * 1024u);
    if (!read.bytes) {
      tell(QStringLiteral("The plan %1 could not be copied: %2.")
               .arg(fromPath(plan.source), toQString(read.problem)));
      return;
    }
    const QString target = into.filePath(toQString(plan.name));
    // encodeName turns the name into the bytes the platform's file system expects.
    if (const auto problem = writeWholeFile(QFile::encodeName(target).toStdString(), *read.bytes,
                                            1024u * 1024u * 1024u)) {
      tell(QStringLiteral("The plan could not be saved to %1: %2.")
               .arg(target, toQString(*problem)));
      return;
    }
  }
  // The site goes last, so that it is written only after its plans have been copied.
  const QString target = into.filePath(siteName);
  if (const auto problem = writeWholeFile(QFile::encodeName(target).toStdString(),
                                          writeSite(copy.site), SiteFileLimit)) {
    tell(QStringLiteral("The site could not be saved to %1: %2.").arg(target, toQString(*problem)));
  }
}

}  // namespace tarvisk
