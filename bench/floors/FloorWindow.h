#pragma once

#include <array>
#include <vector>

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QGridLayout;
class QTableWidget;

namespace tarvisk::bench {

// What an action changes on the screen, in the two states it moves between: the state before it
// and the state after it. Each widget is given with its place in the window and its looks, so a
// window of plain Qt widgets can make the same change.
struct Looks {
  QRect geometry;  // in the window's coordinates
  QFont font;
  QPalette palette;
  bool autoFillBackground = false;
};

struct CopiedLabel {
  Looks looks;
  Qt::Alignment alignment;
  int frameStyle = 0;
  Qt::TextFormat textFormat = Qt::PlainText;
  bool wordWrap = false;
  std::array<QString, 2> text;
  std::array<bool, 2> visible{true, true};
  std::array<bool, 2> enabled{true, true};
};

struct CopiedEdit {
  Looks looks;
  Qt::Alignment alignment;
  bool frame = true;
  std::array<QString, 2> text;
  std::array<bool, 2> enabled{true, true};
};

enum class ButtonKind { Check, Radio };

struct CopiedButton {
  Looks looks;
  ButtonKind kind = ButtonKind::Check;
  QString text;
  std::array<bool, 2> checked{false, false};
  std::array<bool, 2> enabled{true, true};
};

struct CopiedList {
  Looks looks;
  std::array<QStringList, 2> items;
  std::array<int, 2> current{-1, -1};
};

struct CopiedTable {
  Looks looks;
  int columns = 0;
  std::array<std::vector<QStringList>, 2> rows;
};

// How the floor arranges its widgets: where the measured window placed them, or in a grid layout
// that runs again as its labels change, as a resizable window's does.
enum class Arrangement { Placed, Grid };

// The action: a key typed into the first edit, or a click on the first list.
enum class Acting { Typing, Clicking };

struct ScreenChange {
  Arrangement arrangement = Arrangement::Placed;
  Acting acting = Acting::Typing;
  QSize windowSize;
  std::vector<CopiedEdit> edits;
  std::vector<CopiedList> lists;
  std::vector<CopiedLabel> labels;
  std::vector<CopiedButton> buttons;
  std::vector<CopiedTable> tables;
  // Drawings that paint themselves anew after every action.
  std::vector<QRect> fills;
};

// The floor: the smallest window of plain Qt widgets that makes the same change as the measured
// action, with the same widgets in the same places and looks. The first edit or list takes the
// same action (a key, a click); its new text or row picks the state, which the floor shows by
// setting the texts, items and visibility that differ and repainting its drawings.
class FloorWindow : public QWidget {
 public:
  explicit FloorWindow(const ScreenChange& change);

  // Where the action goes.
  QLineEdit* typedEdit() const;
  QListWidget* clickedList() const;

 private:
  void showState(int state);
  void place(QWidget& widget, const Looks& looks, int row, int column);

  const ScreenChange& m_change;
  QGridLayout* m_grid = nullptr;
  int m_shown = 0;
  std::vector<QLineEdit*> m_edits;
  std::vector<QListWidget*> m_lists;
  std::vector<QLabel*> m_labels;
  std::vector<QAbstractButton*> m_buttons;
  std::vector<QTableWidget*> m_tables;
  std::vector<QWidget*> m_fills;
};

}  // namespace tarvisk::bench
