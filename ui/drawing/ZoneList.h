#pragma once

// The zone list beside the drawing: each zone of the shown floor with the level it needs, its own
// target height, whether it is met and its share at each level of the edition, as a table a
// screen reader reads cell by cell. The name and the height are typed in their cells, the level
// chosen in its cell's list; each is one command of DrawingShapes. The figures are the drawing's
// coverage (DrawingCoverage), so they follow a camera as it is dragged.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "drawing/SiteDrawing.h"

class QTableWidget;

namespace tarvisk {

class ZoneList : public QWidget {
  Q_OBJECT

 public:
  ZoneList(SiteDrawing& drawing, QWidget* parent);

  // The zones again from the model: their rows when the zones changed, else only the figures.
  void refresh();
  QTableWidget& table() { return *m_table; }

  // A zone chosen in the list, to be chosen on the drawing too; a refused edit's why.
  std::function<void(std::size_t zone)> chosen;
  std::function<void(const QString&)> tell;

  // Columns before the levels' own.
  static constexpr int NameColumn = 0;
  static constexpr int LevelColumn = 1;
  static constexpr int HeightColumn = 2;
  static constexpr int MetColumn = 3;
  static constexpr int FirstLevelColumn = 4;

 private:
  void rebuild();
  void showFigures();
  void edited(int row, int column);

  SiteDrawing& m_drawing;
  QTableWidget* m_table;
  bool m_filling = false;
  // What the rows were made from: made again only when these change.
  std::vector<FloorZone> m_zones;
  std::size_t m_floor = 0;
  DensityStandard m_edition = DensityStandard::Iec2025;
  bool m_made = false;
  bool m_rewrite = false;
};

}  // namespace tarvisk
