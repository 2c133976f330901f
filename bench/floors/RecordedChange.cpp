/*
 * Runs an action on a live window and describes what it changed as a ScreenChange. Snapshots
 * before and after the first step are compared widget by widget, and a paint watcher on the whole
 * application collects what was painted during both steps. Snapshots are keyed by widget pointer,
 * so a widget found before the action must still be there after it, while one that the action
 * creates is not copied.
 */
#include "RecordedChange.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace tarvisk::bench {

namespace {

// Notes which widgets get a paint event and lets every event through. A widget painted several
// times is kept once.
class PaintWatcher : public QObject {
 public:
  std::set<QWidget*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      painted.insert(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
  }
};

// Reads the display text of the top-level rows; a cell without data becomes an empty string.
std::vector<QStringList> cells(const QAbstractItemModel& model) {
  std::vector<QStringList> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList& cellsOfRow = rows.emplace_back();
    for (int column = 0; column < model.columnCount(); ++column) {
      cellsOfRow.push_back(model.index(row, column).data().toString());
    }
  }
  return rows;
}

QStringList items(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text());
  return texts;
}

// What the screen shows of each widget that an action may change.
struct Snapshot {
  // Text, visible, enabled.
  std::map<const QLabel*, std::tuple<QString, bool, bool>> labels;
  std::map<const QLineEdit*, std::pair<QString, bool>> edits;
  // Checked, enabled.
  std::map<const QAbstractButton*, std::pair<bool, bool>> buttons;
  std::map<const QListWidget*, std::pair<QStringList, int>> lists;
  std::map<const QTableView*, std::vector<QStringList>> tables;

  // The search goes through all descendants and includes subclasses, so a QTableWidget is found as
  // a QTableView. isVisibleTo also counts a label as hidden when a parent below the window is
  // hidden.
  explicit Snapshot(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      labels[label] = {label->text(), label->isVisibleTo(&window), label->isEnabled()};
    }
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
      edits[edit] = {edit->text(), edit->isEnabled()};
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      // Other buttons, such as push buttons, are not compared.
      if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        buttons[button] = {button->isChecked(), button->isEnabled()};
      }
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
      lists[list] = {items(*list), list->currentRow()};
    }
    for (const QTableView* table : window.findChildren<QTableView*>()) {
      if (table->model()) tables[table] = cells(*table->model());
    }
  }
};

// mapTo gives the position in the window even for a nested widget: one at (5, 5) in a panel at
// (100, 40) is recorded at (105, 45).
Looks looksOf(const QWidget& widget, const QWidget& window) {
  return {QRect(widget.mapTo(&window, QPoint()), widget.size()), widget.font(), widget.palette(),
          widget.autoFillBackground()};
}

// Starts at the widget itself, so a scroll area counts as well as its viewport and anything
// deeper.
bool insideItemView(const QWidget& widget) {
  for (const QWidget* up = &widget; up; up = up->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
  }
  return false;
}

// A drawing of the program's own: a painted widget of a class that is not Qt's, holding no
// others. Qt's own widgets change only with the states that are copied; where they were painted
// without one changing, a layout moved them, which is no change on the screen.
bool isDrawing(const QWidget& widget) {
  // The name comes from the meta-object, so a class declared without Q_OBJECT reports its nearest
  // base that has it, such as QWidget, and does not pass as a drawing.
  const QString className = QString::fromLatin1(widget.metaObject()->className());
  return !className.startsWith(u'Q') && !qobject_cast<const QLabel*>(&widget) &&
         !qobject_cast<const QLineEdit*>(&widget) && !insideItemView(widget) &&
         widget.findChildren<QWidget*>().isEmpty() && widget.isVisible();
}

// The copy of the widget acted on leads its kind: the floor acts on the first.
template <typename T>
void putFirst(std::vector<T>& copies) {
  // Moves the last element to the front and keeps the order of the rest: a, b, c becomes c, a, b.
  // Call it right after the push, while the wanted copy is still last.
  std::rotate(copies.begin(), copies.end() - 1, copies.end());
}

}  // namespace

// Step 0 must make the change to be recorded; step 1 follows with no snapshot after it. Needs a
// running QApplication, and actedOn must be the edit or list itself, since it is compared by
// pointer.
ScreenChange recordChange(QWidget& window, const QWidget& actedOn,
                          const std::function<void(int step)>& act, Arrangement arrangement) {
  // Pending layouts and paints are finished first, so they are neither taken for part of the
  // change nor seen by the watcher.
  QApplication::processEvents();
  const Snapshot before(window);
  PaintWatcher watcher;
  qApp->installEventFilter(&watcher);
  act(0);
  QApplication::processEvents();
  const Snapshot after(window);
  // Only the paints of this step are recorded, but the looks below are read after it, so they show
  // the window as this step leaves it.
  act(1);
  QApplication::processEvents();
  qApp->removeEventFilter(&watcher);

  ScreenChange change;
  change.arrangement = arrangement;
  change.acting = qobject_cast<const QLineEdit*>(&actedOn) ? Acting::Typing : Acting::Clicking;
  change.windowSize = window.size();
  for (const auto& [label, shown] : before.labels) {
    // at throws if the label is gone from the second snapshot; the other kinds are looked up the
    // same way.
    const auto& then = after.labels.at(label);
    const bool changes = shown != then;
    // A grid also gets the visible labels that do not change, because they take part in its
    // layout. With fixed places they would make no difference and are dropped.
    if (!changes && (arrangement != Arrangement::Grid || !std::get<1>(shown))) continue;
    change.labels.push_back({looksOf(*label, window),
                             label->alignment(),
                             label->frameStyle(),
                             label->textFormat(),
                             label->wordWrap(),
                             {std::get<0>(shown), std::get<0>(then)},
                             {std::get<1>(shown), std::get<1>(then)},
                             {std::get<2>(shown), std::get<2>(then)}});
  }
  for (const auto& [edit, shown] : before.edits) {
    const auto& then = after.edits.at(edit);
    // The acted-on edit is kept even if it did not change, since the floor needs it to type into.
    if (shown == then && edit != &actedOn) continue;
    change.edits.push_back({looksOf(*edit, window),
                            edit->alignment(),
                            edit->hasFrame(),
                            {shown.first, then.first},
                            {shown.second, then.second}});
    // The map is ordered by pointer, so the acted-on edit can turn up anywhere among the others.
    if (edit == &actedOn) putFirst(change.edits);
  }
  for (const auto& [button, shown] : before.buttons) {
    const auto& then = after.buttons.at(button);
    if (shown == then) continue;
    const ButtonKind kind =
        qobject_cast<const QCheckBox*>(button) ? ButtonKind::Check : ButtonKind::Radio;
    change.buttons.push_back({looksOf(*button, window),
                              kind,
                              button->text(),
                              {shown.first, then.first},
                              {shown.second, then.second}});
  }
  for (const auto& [list, shown] : before.lists) {
    const auto& then = after.lists.at(list);
    // Unlike the edits, the acted-on list is copied only if its items or row changed, so step 0
    // has to move the row for the floor to have its list to click.
    if (shown == then) continue;
    change.lists.push_back(
        {looksOf(*list, window), {shown.first, then.first}, {shown.second, then.second}});
    if (list == &actedOn) putFirst(change.lists);
  }

  for (const auto& [table, shown] : before.tables) {
    const auto& then = after.tables.at(table);
    if (shown == then) continue;
    change.tables.push_back(
        {looksOf(*table, window), table->model()->columnCount(), {shown, then}});
  }
  for (QWidget* widget : watcher.painted) {
    // The watcher sees every window of the application, so widgets of other windows are dropped
    // here. Only the place of a drawing is kept, as the floor merely fills it.
    if (widget->window() == &window && isDrawing(*widget)) {
      change.fills.push_back(looksOf(*widget, window).geometry);
    }
  }
  return change;
}

}  // namespace tarvisk::bench
