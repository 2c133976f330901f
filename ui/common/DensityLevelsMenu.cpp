/*
 * Builds one checkable entry for each density standard and keeps the ticks in step with a shared
 * DensityChoice. A click only writes to the choice; the listener registered in the constructor
 * then reads it back and sets the ticks. The destructor removes that listener, which captures
 * this.
 */
#include "common/DensityLevelsMenu.h"

#include <QAction>
#include <QActionGroup>

#include "common/QtText.h"

namespace tarvisk {

DensityLevelsMenu::DensityLevelsMenu(DensityChoice& choice, QWidget* parent)
    : QMenu(toQString(DensityLevelsMenuCaption), parent),
      m_choice(choice),
      m_listener(choice.addListener([this] { showChoice(); })) {
  setObjectName(QStringLiteral("DensityLevels"));
  auto* editions = new QActionGroup(this);
  editions->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const DensityStandard standard : DensityStandards) {
    QAction* entry = addAction(toQString(densityEdition(standard).name));
    entry->setCheckable(true);
    editions->addAction(entry);
    // Unlike toggled, triggered is not emitted by setChecked(), so showChoice() never calls
    // choose() again.
    connect(entry, &QAction::triggered, this, [this, standard] { m_choice.choose(standard); });
    m_entries.emplace_back(standard, entry);
  }
  showChoice();
}

DensityLevelsMenu::~DensityLevelsMenu() {
  m_choice.removeListener(m_listener);
}

void DensityLevelsMenu::showChoice() {
  for (const auto& [standard, entry] : m_entries) {
    entry->setChecked(standard == m_choice.standard());
  }
}

}  // namespace tarvisk
