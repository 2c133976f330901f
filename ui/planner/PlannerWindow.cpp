#include "planner/PlannerWindow.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Announcer.h"
#include "common/DensityLevelsMenu.h"
#include "common/QtText.h"
#include "common/TextBoxEdit.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "engine/MountingFigures.h"
#include "main/ResultSheets.h"
#include "planner/PlannerAccessible.h"
#include "planner/PlannerReading.h"
#include "planner/SideView.h"
#include "planner/TopView.h"

namespace tarvisk {

namespace {

constexpr const char* CopyPictureCommand = "Copy picture";
// A copied picture's size in logical pixels, drawn at the screen's pixel ratio and at least 2x.
constexpr QSize PictureSize(1600, 900);
constexpr qreal MinimumPictureRatio = 2;
constexpr qreal PictureMargin = 16;
constexpr qreal PictureFontScale = 1.5;
constexpr qreal TopViewShare = 0.35;
// The size the planner asks for, within the screen's room for windows.
constexpr QSize OpeningSize(1440, 780);
// What the window manager's frame may take around it.
constexpr QSize FrameAllowance(16, 48);
// The status messages seen at once; more scroll.
constexpr int StatusLinesShown = 3;
// Long enough to read a short sentence twice.
constexpr int NoticeMilliseconds = 4000;

}  // namespace

PlannerWindow::PlannerWindow(MountingPlanner& planner, DensityChoice& densityChoice,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_planner(planner),
      m_densityChoice(densityChoice),
      m_sideView(new SideView(planner, this)),
      m_topView(new TopView(planner, *m_sideView, this)),
      m_noticeTime(new QTimer(this)) {
  installPlannerAccessibleInterfaces();
  installWindowRoles();
  setObjectName(QStringLiteral("PlannerWindow"));
  m_announcer = new Announcer(*this, [this] { return toQString(plannerAnnouncement(m_planner)); });
  m_sideView->setAccessibleName(QStringLiteral("Side view"));
  setWindowTitle(toQString(PlannerTitle));
  setAttribute(Qt::WA_DeleteOnClose);

  // The figures beside the side view, the split movable: the drawing grows with the window.
  auto* figures = new QWidget(this);
  auto* rows = new QVBoxLayout(figures);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* columns = new QHBoxLayout;
  columns->addWidget(buildInputs(), 0, Qt::AlignTop);
  columns->addWidget(buildFigures(), 0, Qt::AlignTop);
  rows->addLayout(columns);
  rows->addWidget(buildTask(), 0, Qt::AlignTop);
  // On a screen with less room than they need, the inputs and figures scroll.
  auto* scrolled = new QScrollArea(this);
  scrolled->setObjectName(QStringLiteral("PlannerFigures"));
  scrolled->setAccessibleName(QStringLiteral("Inputs and figures"));
  scrolled->setFrameShape(QFrame::NoFrame);
  scrolled->setWidgetResizable(true);
  scrolled->setWidget(figures);
  auto* split = new QSplitter(this);
  split->setChildrenCollapsible(false);
  split->addWidget(scrolled);
  split->addWidget(buildViews());
  split->setStretchFactor(1, 1);
  split->setSizes({figures->sizeHint().width(), m_sideView->sizeHint().width()});

  auto* notice = shown(m_planner.LblNotice);
  notice->setWordWrap(true);
  // The line is kept while empty, so a notice never moves what is below it.
  notice->setMinimumHeight(notice->fontMetrics().lineSpacing());
  m_noticeTime->setObjectName(QStringLiteral("NoticeTime"));
  m_noticeTime->setSingleShot(true);
  m_noticeTime->setInterval(NoticeMilliseconds);
  connect(m_noticeTime, &QTimer::timeout, this, [this] {
    m_planner.clearNotice();
    showModel();
  });
  m_planner.Noticed = [this] {
    showModel();
    m_noticeTime->start();
  };

  auto* status = buildStatusList();

  auto* layout = new QVBoxLayout(this);
  buildCommands();
  auto* menuBar = new QMenuBar(this);
  m_planMenu = buildMenu(menuBar);
  menuBar->addMenu(m_planMenu)->setText(QStringLiteral("&Plan"));
  menuBar->addMenu(buildEditMenu(menuBar))->setText(QStringLiteral("&Edit"));
  layout->setMenuBar(menuBar);
  m_openPlacement = new QWidget(this);
  m_openPlacement->setObjectName(QStringLiteral("OpenPlacement"));
  auto* openRow = new QHBoxLayout(m_openPlacement);
  openRow->setContentsMargins(0, 0, 0, 0);
  m_openPlacementLine = new QLabel(m_openPlacement);
  m_openPlacementLine->setObjectName(QStringLiteral("LblOpenPlacement"));
  m_openPlacementLine->setTextFormat(Qt::PlainText);
  m_openPlacementLine->setWordWrap(true);
  auto* closePlacement = new QPushButton(QStringLiteral("Close placement"), m_openPlacement);
  closePlacement->setObjectName(QStringLiteral("CmdClosePlacement"));
  connect(closePlacement, &QPushButton::clicked, this, [this] { m_planner.closePlan(); });
  openRow->addWidget(m_openPlacementLine, 1);
  openRow->addWidget(closePlacement);
  m_openPlacement->setVisible(false);
  layout->addWidget(m_openPlacement);
  layout->addWidget(split, 1);
  layout->addWidget(notice);
  layout->addWidget(status);

  m_planner.Changed = [this] { showModel(); };
  showModel();
  // The planner opens on its first box that takes a figure.
  for (const Edit& e : m_edits) {
    if (e.widget->isEnabled()) {
      e.widget->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // Wide and tall enough for every input and figure without scrolling, where the screen has the
  // room.
  const QSize unscrolled = layout->sizeHint() - scrolled->sizeHint() + figures->sizeHint();
  resize(OpeningSize.expandedTo(unscrolled).boundedTo(screenRoom()));
  keepWindowPlace(*this, QStringLiteral("planner"));
}

// A window larger than the screen's room for windows opens partly off it, at any scale.
QSize PlannerWindow::screenRoom() const {
  const QWidget* near = parentWidget() ? parentWidget() : this;
  const QScreen* shownOn = near->screen();
  if (!shownOn) return OpeningSize;
  return shownOn->availableGeometry().size() - FrameAllowance;
}

PlannerWindow::~PlannerWindow() {
  m_planner.Changed = nullptr;
  m_planner.Noticed = nullptr;
  m_planner.clearNotice();
  for (const Edit& e : m_edits) e.entry->box().setObserver({});
  m_planner.stop();
}

QWidget* PlannerWindow::buildInputs() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* camera = new QGroupBox(QStringLiteral("Camera"), column);
  auto* cameraLayout = new QVBoxLayout(camera);
  cameraLayout->addWidget(
      options(m_planner.OptCameraSource, m_cameraSource, QStringLiteral("Camera to plan for")));
  auto* chosen = shown(m_planner.LblChosenCamera);
  chosen->setWordWrap(true);
  cameraLayout->addWidget(chosen);
  auto* cameraChoices = new QHBoxLayout;
  for (const auto& [name, text, hook] :
       {std::tuple{"CmdFromLibrary", QStringLiteral("From the &library…"), &chooseFromLibrary},
        std::tuple{"CmdWhichCamera", QStringLiteral("&Which camera…"), &chooseForTask}}) {
    auto* button = new QPushButton(text, camera);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [hook = hook] {
      if (*hook) (*hook)();
    });
    cameraChoices->addWidget(button);
  }
  cameraChoices->addStretch(1);
  cameraLayout->addLayout(cameraChoices);
  m_corridor = new QCheckBox(toQString(m_planner.ChkCorridor.caption()), camera);
  m_corridor->setObjectName(toQString(m_planner.ChkCorridor.name()));
  connect(m_corridor, &QCheckBox::clicked, this, [this] { m_planner.ChkCorridor.click(); });
  cameraLayout->addWidget(m_corridor);
  auto* sensor = new QFormLayout;
  for (PlannerEntry* entry : {&m_planner.TxtSensorWidth, &m_planner.TxtSensorHeight,
                              &m_planner.TxtPixels, &m_planner.TxtFocalLength}) {
    sensor->addRow(toQString(entry->caption()), edit(*entry));
  }
  cameraLayout->addLayout(sensor);
  cameraLayout->addWidget(buildLens(camera));
  layout->addWidget(camera);

  auto* mounting = new QGroupBox(QStringLiteral("Mounting"), column);
  auto* mountingLayout = new QFormLayout(mounting);
  for (PlannerEntry* entry :
       {&m_planner.TxtCameraHeight, &m_planner.TxtTargetHeight, &m_planner.TxtTargetDistance}) {
    mountingLayout->addRow(toQString(entry->caption()), edit(*entry));
  }
  mountingLayout->addRow(options(m_planner.OptAim, m_aim, QStringLiteral("Aim")));
  mountingLayout->addRow(toQString(m_planner.TxtTilt.caption()), edit(m_planner.TxtTilt));
  layout->addWidget(mounting);
  layout->addStretch(1);
  return column;
}

// An own camera's lens: its projection, and the datasheet's angles a fitted one comes from.
QWidget* PlannerWindow::buildLens(QWidget* parent) {
  LensInputs& lens = m_planner.Lens;
  m_lens = new QGroupBox(toQString(lens.FraLens.caption()), parent);
  m_lens->setObjectName(toQString(lens.FraLens.name()));
  auto* layout = new QFormLayout(m_lens);
  m_projection = choice(lens.CboProjection);
  layout->addRow(toQString(lens.CboProjection.caption()), m_projection);
  m_datasheet = new QGroupBox(toQString(lens.FraDatasheet.caption()), m_lens);
  m_datasheet->setObjectName(toQString(lens.FraDatasheet.name()));
  auto* angles = new QFormLayout(m_datasheet);
  for (PlannerEntry* entry : lens.entries()) {
    angles->addRow(toQString(entry->caption()), edit(*entry));
  }
  layout->addRow(m_datasheet);
  auto* fit = shown(lens.LblLens);
  fit->setWordWrap(true);
  layout->addRow(fit);
  return m_lens;
}

void PlannerWindow::showLens() {
  const LensInputs& lens = m_planner.Lens;
  m_lens->setVisible(lens.FraLens.visible());
  m_datasheet->setVisible(lens.FraDatasheet.visible());
  m_projection->setEnabled(lens.CboProjection.enabled());
}

QWidget* PlannerWindow::buildFigures() {
  auto* column = new QWidget(this);
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  // Each value keeps the room of the widest text it shows, so typing never moves the split. Of a
  // fixed size, at the left of its cell, where its text stood, a new value does not run the
  // layout again.
  const QFontMetrics metrics = column->fontMetrics();
  const QSize figureSize(metrics.horizontalAdvance(toQString(WidestFigure)), metrics.height());
  const QSize stretchSize(metrics.horizontalAdvance(toQString(WidestStretch)), metrics.height());
  for (const FigureLine& line : m_planner.figures()) {
    auto* caption = new QLabel(toQString(line.heading), column);
    grid->addWidget(caption, row, 0);
    QLabel* value = shown(*line.value);
    named(*value, *caption);
    value->setFixedSize(figureSize);
    grid->addWidget(value, row++, 1, Qt::AlignLeft);
  }
  auto* heading = shown(m_planner.LblLevelsHeading);
  heading->setWordWrap(true);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  grid->addWidget(heading, row++, 0, 1, 2);
  for (std::size_t level = 0; level < MountingPlanner::LevelRows; ++level) {
    QLabel* name = shown(m_planner.LblLevelName[level]);
    grid->addWidget(name, row, 0);
    QLabel* stretch = shown(m_planner.LblLevelStretch[level]);
    named(*stretch, *name);
    stretch->setFixedSize(stretchSize);
    grid->addWidget(stretch, row, 1, Qt::AlignLeft);
    grid->addWidget(shown(m_planner.Task.LblLevelFrames[level]), row++, 2, Qt::AlignLeft);
  }
  grid->setRowStretch(row, 1);
  return column;
}

// Every message on a line of its own, in a box of a fixed height that scrolls when more apply
// than it shows, so that the window never changes size.
QWidget* PlannerWindow::buildStatusList() {
  auto* status = shown(m_planner.LblStatus);
  status->setWordWrap(true);
  status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* box = new QScrollArea(this);
  box->setObjectName(QStringLiteral("StatusList"));
  box->setAccessibleName(QStringLiteral("Status messages"));
  box->setWidget(status);
  box->setWidgetResizable(true);
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QMargins margins = box->contentsMargins();
  box->setFixedHeight(StatusLinesShown * status->fontMetrics().lineSpacing() + margins.top() +
                      margins.bottom() + 2 * status->margin() + 2);
  return box;
}

QLineEdit* PlannerWindow::edit(PlannerEntry& entry) {
  auto* widget = new TextBoxEdit(entry.box(), this);
  widget->setObjectName(toQString(entry.name()));
  // Room for the longest text it takes, so the side view gets the width the window gains.
  widget->setFixedWidth(widget->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
  // A drop would bring in text that no key or paste filter has seen.
  widget->setAcceptDrops(false);
  // A line edit keeps Escape from the window's shortcut; here it closes the planner.
  widget->installEventFilter(this);
  m_announcer->watch(*widget);
  for (Aspect aspect : EveryAspect) widget->showModel(aspect);
  entry.box().setObserver([widget](Aspect aspect) { widget->showModel(aspect); });
  m_edits.push_back({&entry, widget});
  return widget;
}

// A figure is read as the main window's cells are, "Near edge at target height: 3.5 m", and is
// tied to its caption.
void PlannerWindow::named(QLabel& value, QLabel& caption) {
  caption.setBuddy(&value);
  m_named.push_back({&value, &caption});
}

QLabel* PlannerWindow::shown(const Label& label) {
  auto* widget = new QLabel(this);
  widget->setObjectName(toQString(label.name()));
  // Plain text needs no document: "Copy results" is how the figures leave the window.
  widget->setTextFormat(Qt::PlainText);
  m_shown.push_back({&label, widget});
  return widget;
}

template <std::size_t N>
QWidget* PlannerWindow::options(OptionGroup<N>& group, Options<N>& bound, const QString& title) {
  auto* row = new QWidget(this);
  // Named for assistive technology, which reads the pair as one group of radio buttons.
  row->setObjectName(toQString(group[0].name()).section(QLatin1Char('('), 0, 0) +
                     QStringLiteral("Options"));
  row->setAccessibleName(title);
  auto* layout = new QVBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QButtonGroup(row);
  buttons->setExclusive(false);
  bound.group = &group;
  for (std::size_t i = 0; i < N; ++i) {
    auto* button = new QRadioButton(toQString(group[i].caption()), row);
    button->setObjectName(toQString(group[i].name()));
    // Auto-exclusive is what makes it a radio button to assistive technology; the group,
    // which is not exclusive, overrides it, so the model alone decides which option holds.
    button->setAutoExclusive(true);
    connect(button, &QRadioButton::clicked, this, [&group, i] { group.click(i); });
    layout->addWidget(button);
    buttons->addButton(button);
    bound.buttons[i] = button;
  }
  return row;
}

QAction* PlannerWindow::command(QString text, const QKeySequence& key) {
  auto* action = new QAction(text, this);
  if (!key.isEmpty()) {
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
  }
  return action;
}

void PlannerWindow::buildCommands() {
  m_copyResults = command(toQString(CopyResultsCommand), copyKey());
  connect(m_copyResults, &QAction::triggered, this, [this] { copyResults(DecimalMark::Point); });
  m_copyResultsComma = command(toQString(CopyResultsDecimalCommaCommand));
  connect(m_copyResultsComma, &QAction::triggered, this,
          [this] { copyResults(DecimalMark::Comma); });
  m_readFigures = command(QStringLiteral("Read figures"), readKey());
  connect(m_readFigures, &QAction::triggered, this,
          [this] { m_announcer->announce(toQString(plannerFiguresReading(m_planner))); });
  addAction(m_readFigures);
  m_copyPicture = command(QString::fromUtf8(CopyPictureCommand));
  connect(m_copyPicture, &QAction::triggered, this, &PlannerWindow::copyPicture);
  m_takeFocalLength = command(toQString(TakeFocalLengthCommand));
  connect(m_takeFocalLength, &QAction::triggered, this,
          [this] { m_planner.takeFocalLengthFromWindow(); });
  m_close = command(QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
  connect(m_close, &QAction::triggered, this, &QWidget::close);
  m_closeSeparator = new QAction(this);
  m_closeSeparator->setSeparator(true);
  // In a box the line edit takes these keys itself and hands them to the box; the entries act on
  // the box that has the focus.
  m_undo = command(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(m_undo, &QAction::triggered, this, [this] {
    if (PlannerEntry* entry = focusedEntry()) entry->box().undo();
  });
  m_redo = command(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  connect(m_redo, &QAction::triggered, this, [this] {
    if (PlannerEntry* entry = focusedEntry()) entry->box().redo();
  });

  auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

PlannerEntry* PlannerWindow::focusedEntry() const {
  const QWidget* focus = focusWidget();
  for (const Edit& e : m_edits) {
    if (e.widget == focus) return e.entry;
  }
  return nullptr;
}

void PlannerWindow::offerEditCommands() {
  PlannerEntry* entry = focusedEntry();
  m_undo->setEnabled(entry && entry->box().canUndo());
  m_redo->setEnabled(entry && entry->box().canRedo());
}

QMenu* PlannerWindow::buildMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addActions({m_copyResults, m_copyResultsComma, m_copyPicture, m_readFigures});
  menu->addSeparator();
  menu->addAction(m_takeFocalLength);
  menu->addSeparator();
  menu->addMenu(new DensityLevelsMenu(m_densityChoice, menu));
  menu->addActions(m_laterEntries);
  menu->addActions({m_closeSeparator, m_close});
  return menu;
}

QMenu* PlannerWindow::buildEditMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addActions({m_undo, m_redo});
  connect(menu, &QMenu::aboutToShow, this, &PlannerWindow::offerEditCommands);
  return menu;
}

void PlannerWindow::addMenuGroup(const QList<QAction*>& group) {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  m_laterEntries.append(separator);
  m_laterEntries.append(group);
  m_planMenu->insertAction(m_closeSeparator, separator);
  m_planMenu->insertActions(m_closeSeparator, group);
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PlannerWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = buildMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void PlannerWindow::copyResults(DecimalMark mark) {
  auto* sheet = new QMimeData;
  sheet->setText(toQString(m_planner.resultsSheet(mark)));
  sheet->setHtml(toQString(m_planner.resultsHtml(mark)));
  QGuiApplication::clipboard()->setMimeData(sheet);
  m_planner.giveNotice(CopiedSign);
}

QImage PlannerWindow::picture() const {
  const qreal ratio = std::max<qreal>(MinimumPictureRatio, devicePixelRatioF());
  QImage image(PictureSize * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // The side view is a drawing on its own light ground, whatever the palette: so is its picture.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = this->font();
  font.setPointSizeF(font.pointSizeF() * PictureFontScale);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRectF page(QPointF(0, 0), QSizeF(PictureSize));
  const QRectF captionArea = page.adjusted(PictureMargin, PictureMargin, -PictureMargin, 0);
  const QString caption = toQString(m_planner.pictureCaption());
  const QRectF captionBox =
      painter.boundingRect(captionArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
  painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
  const QRectF drawing = page.adjusted(0, captionBox.bottom() + PictureMargin, 0, 0);
  if (const auto& plan = m_planner.sideView()) {
    // The top view under the side view, to the same scale along the ground, as on the screen.
    const auto& top = m_planner.Task.topView();
    const QRectF side = top ? drawing.adjusted(0, 0, 0, -drawing.height() * TopViewShare) : drawing;
    drawSideView(painter, side, *plan, palette(), this->font());
    if (top) {
      ShapedTexts texts(this->font(), painter.device());
      const GroundScale scale =
          sideViewGroundScale(QRectF(0, 0, side.width(), side.height()), *plan, texts);
      drawTopView(
          painter,
          QRectF(side.left(), side.bottom(), side.width(), drawing.bottom() - side.bottom()), *top,
          scale.left, scale.pixelsPerMetre, this->font());
    }
  } else {
    painter.drawText(drawing, Qt::AlignCenter, toQString(m_planner.LblStatus.caption()));
  }
  return image;
}

void PlannerWindow::copyPicture() {
  QGuiApplication::clipboard()->setImage(picture());
  m_planner.giveNotice(CopiedSign);
}

// Tab stops at a group's selected option only, as in any group of radio buttons; the arrow keys
// go on to the others. A group with none selected is entered at its first option.
template <std::size_t N>
void PlannerWindow::showOptions(Options<N>& options) {
  bool anySelected = false;
  for (std::size_t i = 0; i < N; ++i) anySelected = anySelected || (*options.group)[i].value();
  for (std::size_t i = 0; i < N; ++i) {
    const OptionButton& option = (*options.group)[i];
    QRadioButton& button = *options.buttons[i];
    button.setChecked(option.value());
    button.setEnabled(option.enabled());
    button.setVisible(option.visible());
    const bool tabStop = anySelected ? option.value() : i == 0;
    button.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    const QString text = toQString(option.caption());
    if (button.text() != text) button.setText(text);
  }
}

void PlannerWindow::showModel() {
  setWindowTitle(toQString(m_planner.title()));
  const QString openLine = toQString(m_planner.openPlanLine());
  if (m_openPlacementLine && m_openPlacementLine->text() != openLine) {
    m_openPlacementLine->setText(openLine);
    m_openPlacement->setVisible(!openLine.isEmpty());
  }
  for (const Edit& e : m_edits) e.widget->setEnabled(e.entry->enabled());
  for (const Shown& s : m_shown) {
    const QString text = toQString(s.label->caption());
    if (s.widget->text() != text) {
      s.widget->setText(text);
      if (s.label == &m_planner.LblStatus || s.label == &m_planner.LblNotice)
        s.widget->setAccessibleName(text);
      if (s.label == &m_planner.LblNotice && !text.isEmpty()) announceNotice(*s.widget);
    }
    s.widget->setVisible(s.label->visible());
  }
  showOptions(m_cameraSource);
  showOptions(m_aim);
  showLens();
  m_corridor->setChecked(m_planner.ChkCorridor.ticked());
  m_cameraSource.buttons[MountingPlanner::ChosenCamera]->setToolTip(
      toQString(m_planner.chosenCameraToolTip()));
  showTask();
  for (const auto& [value, caption] : m_named) {
    const QString name = caption->text() + QStringLiteral(": ") + value->text();
    if (value->accessibleName() != name) value->setAccessibleName(name);
  }
  const QString description = toQString(m_planner.sideViewDescription());
  if (m_sideView->accessibleDescription() != description)
    m_sideView->setAccessibleDescription(description);
  m_sideView->update();
}

}  // namespace tarvisk
