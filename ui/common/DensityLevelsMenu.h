#pragma once

#include <utility>
#include <vector>

#include <QMenu>

#include "tips/DensityChoice.h"

class QAction;

namespace tarvisk {

// The submenu "Density levels": one checkable entry an edition, the edition chosen ticked.
// Choosing an entry chooses its edition for the whole program; the ticks follow the choice
// wherever it is made.
class DensityLevelsMenu : public QMenu {
  Q_OBJECT

 public:
  DensityLevelsMenu(DensityChoice& choice, QWidget* parent);
  DensityLevelsMenu(const DensityLevelsMenu&) = delete;
  DensityLevelsMenu& operator=(const DensityLevelsMenu&) = delete;
  ~DensityLevelsMenu() override;

 private:
  void showChoice();

  DensityChoice& m_choice;
  DensityChoice::ListenerId m_listener;
  std::vector<std::pair<DensityStandard, QAction*>> m_entries;
};

}  // namespace tarvisk
