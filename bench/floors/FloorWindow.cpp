/*
 * Builds a window of plain Qt widgets from a ScreenChange and moves it between the two recorded
 * states. The constructor makes each widget in state 0, then a typed text or a changed list row
 * picks a state and showState writes that state's values into the widgets. The widget vectors run
 * parallel to the vectors of the change, so both must keep the same order and length. The window
 * holds only a reference to the change, which must outlive it unaltered.
 */
#include "FloorWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>

namespace tarvisk::bench {

namespace {

// A drawing at its floor: it only fills itself.
class Fill : public QWidget {
 public:
  // Qt skips erasing the background of an opaque widget, so paintEvent has to cover the whole
  // rect, as it does.
  explicit Fill(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
  }
};

// Writes only the cells whose text differs, so equal cells cost no update. Rows that setRowCount
// adds have no items yet, hence the null check; the table owns the items it is given.
void setCells(QTableWidget& table, const std::vector<QStringList>& rows) {
  table.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table.rowCount(); ++row) {
    const QStringList& cells = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < cells.size(); ++column) {
      QTableWidgetItem* item = table.item(row, column);
      if (!item) {
        table.setItem(row, column, new QTableWidgetItem(cells[column]));
      } else if (item->text() != cells[column]) {
        item->setText(cells[column]);
      }
    }
  }
}

}  // namespace

FloorWindow::FloorWindow(const ScreenChange& change) : m_change(change) {
  if (change.arrangement == Arrangement::Grid) m_grid = new QGridLayout(this);
  int row = 0;
  for (const CopiedEdit& copied : change.edits) {
    auto* edit = new QLineEdit(copied.text[0], this);
    edit->setAlignment(copied.alignment);
    edit->setFrame(copied.frame);
    edit->setEnabled(copied.enabled[0]);
    place(*edit, copied.looks, row++, 0);
    m_edits.push_back(edit);
  }
  for (const CopiedList& copied : change.lists) {
    auto* list = new QListWidget(this);
    list->addItems(copied.items[0]);
    // Set before the signal below is connected, so building the window does not run showState.
    list->setCurrentRow(copied.current[0]);
    place(*list, copied.looks, row++, 0);
    m_lists.push_back(list);
  }
  if (QLineEdit* acting = typedEdit()) {
    const CopiedEdit& copied = change.edits.front();
    // textEdited comes from the user's edits and not from setText. With texts "4.0" and "4.05",
    // typing 5 gives state 1 and the backspace gives state 0; a text that matches neither also
    // counts as state 0. The lambda refers to the copy inside the change, not to a local.
    connect(acting, &QLineEdit::textEdited, this,
            [this, &copied](const QString& text) { showState(text == copied.text[1] ? 1 : 0); });
  }
  if (QListWidget* acting = clickedList()) {
    const CopiedList& copied = change.lists.front();
    connect(acting, &QListWidget::currentRowChanged, this,
            [this, &copied](int current) { showState(current == copied.current[1] ? 1 : 0); });
  }
  for (std::size_t i = 0; i < change.labels.size(); ++i) {
    const CopiedLabel& copied = change.labels[i];
    auto* label = new QLabel(copied.text[0], this);
    label->setTextFormat(copied.textFormat);
    label->setAlignment(copied.alignment);
    label->setFrameStyle(copied.frameStyle);
    label->setWordWrap(copied.wordWrap);
    // Labels go two to a row in columns 1 and 2: label 3 lands in the second label row, column 2.
    place(*label, copied.looks, row + static_cast<int>(i / 2), 1 + static_cast<int>(i % 2));
    label->setVisible(copied.visible[0]);
    label->setEnabled(copied.enabled[0]);
    m_labels.push_back(label);
  }
  // Rounded up, so that 5 labels take 3 rows and the buttons start below the last one.
  row += static_cast<int>((change.labels.size() + 1) / 2);
  for (const CopiedButton& copied : change.buttons) {
    QAbstractButton* button = copied.kind == ButtonKind::Check
                                  ? static_cast<QAbstractButton*>(new QCheckBox(copied.text, this))
                                  : new QRadioButton(copied.text, this);
    // Radio buttons with one parent exclude each other by default: checking one would clear
    // another, and the checked one could not be cleared by setChecked(false). Each must take its
    // own recorded state.
    button->setAutoExclusive(false);
    button->setChecked(copied.checked[0]);
    button->setEnabled(copied.enabled[0]);
    place(*button, copied.looks, row++, 0);
    m_buttons.push_back(button);
  }
  for (const CopiedTable& copied : change.tables) {
    auto* table = new QTableWidget(0, copied.columns, this);
    setCells(*table, copied.rows[0]);
    place(*table, copied.looks, row++, 0);
    m_tables.push_back(table);
  }
  for (const QRect& rect : change.fills) {
    auto* fill = new Fill(this);
    // The column counts the fills made so far, so the first gets 3 and the second 4. In a grid,
    // place only sizes the fill; the next line adds it, with a row span of -1 to reach the bottom
    // edge.
    place(*fill, Looks{rect, font(), palette(), false}, 0, 3 + static_cast<int>(m_fills.size()));
    if (m_grid) m_grid->addWidget(fill, 0, 3 + static_cast<int>(m_fills.size()), -1, 1);
    m_fills.push_back(fill);
  }
  // The empty row after the last widget takes the spare height, so the rows above are not pulled
  // apart.
  if (m_grid) m_grid->setRowStretch(row, 1);
  resize(change.windowSize);
}

// Relies on the acted-on edit being first in the change. Null when the action is a click or there
// are no edits.
QLineEdit* FloorWindow::typedEdit() const {
  return m_change.acting == Acting::Typing && !m_edits.empty() ? m_edits.front() : nullptr;
}

QListWidget* FloorWindow::clickedList() const {
  return m_change.acting == Acting::Clicking && !m_lists.empty() ? m_lists.front() : nullptr;
}

// Without a grid the recorded geometry is used and row and column are ignored. In a grid, labels
// get no fixed size, so a new text can change their size hint and run the layout again.
void FloorWindow::place(QWidget& widget, const Looks& looks, int row, int column) {
  widget.setFont(looks.font);
  widget.setPalette(looks.palette);
  widget.setAutoFillBackground(looks.autoFillBackground);
  if (!m_grid) {
    widget.setGeometry(looks.geometry);
    return;
  }
  // The layout places it; a drawing keeps the size it has in the measured window.
  if (qobject_cast<QLabel*>(&widget) == nullptr) widget.setFixedSize(looks.geometry.size());
  // Columns from 3 up belong to the fills, which the constructor adds itself because they span
  // rows.
  if (column < 3) m_grid->addWidget(&widget, row, column);
}

// The state must be 0 or 1, as it indexes the two-element arrays. Asking for the state already
// shown does nothing, not even repaint the fills.
void FloorWindow::showState(int state) {
  if (state == m_shown) return;
  m_shown = state;
  const auto index = static_cast<std::size_t>(state);
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    const CopiedLabel& copied = m_change.labels[i];
    if (m_labels[i]->text() != copied.text[index]) m_labels[i]->setText(copied.text[index]);
    m_labels[i]->setVisible(copied.visible[index]);
    m_labels[i]->setEnabled(copied.enabled[index]);
  }
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    m_edits[i]->setEnabled(m_change.edits[i].enabled[index]);
    // The typed edit has its new text already; the others are written.
    if (m_edits[i] != typedEdit() && m_edits[i]->text() != m_change.edits[i].text[index]) {
      m_edits[i]->setText(m_change.edits[i].text[index]);
    }
  }
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    m_buttons[i]->setChecked(m_change.buttons[i].checked[index]);
    m_buttons[i]->setEnabled(m_change.buttons[i].enabled[index]);
  }
  for (std::size_t i = 0; i < m_lists.size(); ++i) {
    const CopiedList& copied = m_change.lists[i];
    QListWidget& list = *m_lists[i];
    // Rebuilt only if the two states hold different items. Clearing loses the current row, so the
    // row is set afterwards.
    if (copied.items[0] != copied.items[1]) {
      list.clear();
      list.addItems(copied.items[index]);
    }
    if (list.currentRow() != copied.current[index]) list.setCurrentRow(copied.current[index]);
  }
  for (std::size_t i = 0; i < m_tables.size(); ++i)
    setCells(*m_tables[i], m_change.tables[i].rows[index]);
  // The fills have no state to compare, so they are repainted at every change of state; update
  // only schedules the paint for the event loop.
  for (QWidget* fill : m_fills) fill->update();
}

}  // namespace tarvisk::bench
