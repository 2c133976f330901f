#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "planner/PlannerWindow.h"
#include "planner/SideView.h"
#include "planner/TopView.h"

namespace tarvisk {

namespace {

// The widest texts the task's figures show in ordinary plans; a label keeps that room whatever it
// shows, so that typing moves nothing in the window.
constexpr const char* WidestTaskFigure = "10.4 mm: shorter than the lens's 3.8 to 8.0 mm";
constexpr const char* WidestFrames = "none: the target stands still";

// Of a fixed size, at the left of its place, a label whose text changes asks for no layout, so a
// key re-measures nothing.
void keepWidth(QWidget& widget, const QString& widest) {
  const QFontMetrics metrics = widget.fontMetrics();
  widget.setFixedSize(static_cast<int>(metrics.horizontalAdvance(widest)) + 4, metrics.height());
}

}  // namespace

QWidget* PlannerWindow::buildTask() {
  PlannerTask& task = m_planner.Task;
  TaskInputs& in = task.Inputs;
  auto* column = new QWidget(this);
  auto* layout = new QHBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  // A figure and the button that takes it into the plan, on one line.
  auto withButton = [this, column](const Label& figure, PlannerButton& taken) {
    auto* line = new QWidget(column);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(shown(figure));
    row->addStretch(1);
    QPushButton* widget = button(taken);
    // Room for its longest caption, the same whatever it says.
    widget->setText(QStringLiteral("Use the focal length"));
    widget->setFixedWidth(widget->sizeHint().width());
    row->addWidget(widget);
    return line;
  };
  auto heading = [&task](const Label& figure) {
    for (const PlannerTask::FigureLabel& f : task.figures()) {
      if (f.value == &figure) return toQString(f.heading);
    }
    return QString();
  };

  auto* level = new QGroupBox(QStringLiteral("Task"), column);
  auto* levelLayout = new QFormLayout(level);
  levelLayout->addRow(toQString(in.CboLevelToMeet.caption()), choice(in.CboLevelToMeet));
  levelLayout->addRow(heading(task.LblLevelMet), shown(task.LblLevelMet));
  levelLayout->addRow(heading(task.LblFocalLengthNeeded),
                      withButton(task.LblFocalLengthNeeded, task.CmdUseFocalLength));
  levelLayout->addRow(heading(task.LblFarthest), shown(task.LblFarthest));
  levelLayout->addRow(toQString(in.TxtViewStart.caption()), edit(in.TxtViewStart));
  levelLayout->addRow(heading(task.LblStartTilt), withButton(task.LblStartTilt, task.CmdTakeTilt));
  levelLayout->addRow(heading(task.LblViewWithTilt), shown(task.LblViewWithTilt));
  layout->addWidget(level, 0, Qt::AlignTop);

  auto* people = new QGroupBox(QStringLiteral("People, motion, offset"), column);
  auto* peopleLayout = new QFormLayout(people);
  peopleLayout->addRow(toQString(in.TxtPersonHeight.caption()), edit(in.TxtPersonHeight));
  peopleLayout->addRow(heading(task.LblHeadToFeet), shown(task.LblHeadToFeet));
  peopleLayout->addRow(toQString(in.CboSpeedChoice.caption()), choice(in.CboSpeedChoice));
  // The box and its unit in the row's own layout, not a widget of their own, so that the caption
  // beside them is their sibling and names the box to assistive technology.
  auto* speedRow = new QHBoxLayout;
  QLineEdit* speed = edit(in.TxtSpeed);
  QComboBox* unit = choice(in.CboSpeedUnit);
  speedRow->addWidget(speed);
  speedRow->addWidget(unit);
  speedRow->addStretch(1);
  auto* speedCaption = new QLabel(toQString(in.TxtSpeed.caption()), people);
  speedCaption->setBuddy(speed);
  // On Linux Qt reads a list's name from the label it is the buddy of, never from its accessible
  // name; the unit needs no caption on the screen, so its label is there but hidden.
  auto* unitCaption = new QLabel(toQString(in.CboSpeedUnit.caption()), people);
  unitCaption->setBuddy(unit);
  unitCaption->hide();
  peopleLayout->addRow(speedCaption, speedRow);
  for (PlannerEntry* entry : {&in.TxtShutter, &in.TxtFrameRate, &in.TxtBlurLimit}) {
    peopleLayout->addRow(toQString(entry->caption()), edit(*entry));
  }
  peopleLayout->addRow(heading(task.LblBlur), shown(task.LblBlur));
  peopleLayout->addRow(heading(task.LblLongestShutter), shown(task.LblLongestShutter));
  peopleLayout->addRow(toQString(in.TxtOffset.caption()), edit(in.TxtOffset));
  peopleLayout->addRow(heading(task.LblOffset), shown(task.LblOffset));
  layout->addWidget(people, 0, Qt::AlignTop);
  for (const PlannerTask::FigureLabel& figure : task.figures()) {
    auto* widget = findChild<QLabel*>(toQString(figure.value->name()));
    keepWidth(*widget, QString::fromUtf8(WidestTaskFigure));
  }
  for (const Label& frames : task.LblLevelFrames) {
    keepWidth(*findChild<QLabel*>(toQString(frames.name())), QString::fromUtf8(WidestFrames));
  }
  return column;
}

QWidget* PlannerWindow::buildViews() {
  m_views = new QWidget(this);
  m_views->setObjectName(QStringLiteral("PlannerViews"));
  auto* layout = new QVBoxLayout(m_views);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // One above the other at the same width, so the top view keeps the side view's metres.
  layout->addWidget(m_sideView, 3);
  layout->addWidget(m_topView, 2);
  return m_views;
}

QComboBox* PlannerWindow::choice(PlannerChoice& choice) {
  auto* widget = new QComboBox(this);
  widget->setObjectName(toQString(choice.name()));
  widget->setAccessibleName(toQString(choice.caption()));
  connect(widget, &QComboBox::activated, this,
          [&choice](int index) { choice.choose(static_cast<std::size_t>(index)); });
  m_choices.push_back({&choice, widget});
  return widget;
}

QPushButton* PlannerWindow::button(PlannerButton& button) {
  auto* widget = new QPushButton(this);
  widget->setObjectName(toQString(button.name()));
  connect(widget, &QPushButton::clicked, this, [&button] { button.click(); });
  m_buttons.push_back({&button, widget});
  return widget;
}

void PlannerWindow::showTask() {
  for (const Choice& c : m_choices) {
    QStringList items;
    for (const std::string& item : c.choice->items()) items.append(toQString(item));
    bool same = c.widget->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = c.widget->itemText(i) == items[i];
    if (!same) {
      c.widget->clear();
      c.widget->addItems(items);
    }
    c.widget->setCurrentIndex(static_cast<int>(c.choice->index()));
  }
  for (const Button& b : m_buttons) {
    b.widget->setText(toQString(b.button->caption()));
    b.widget->setEnabled(b.button->enabled());
  }
  m_topView->setAccessibleDescription(toQString(m_planner.Task.topViewDescription()));
  m_topView->update();
}

}  // namespace tarvisk
