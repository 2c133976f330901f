/*
 * Builds a menu whose entries set the shared density choice when triggered and read it back each
 * time the menu is about to show.
 */
#include "DensityLevelsMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "QtText.h"

namespace tarvisk {

QMenu* densityLevelsMenu(DensityChoice& choice, QWidget* parent) {
  auto* menu = new QMenu(QString::fromUtf8(DensityLevelsCommand), parent);
  auto* editions = new QActionGroup(menu);
  for (const DensityStandard standard : DensityStandards) {
    QAction* entry = menu->addAction(toQString(densityEdition(standard).name));
    entry->setCheckable(true);
    editions->addAction(entry);
    QObject::connect(entry, &QAction::triggered, menu,
                     [&choice, standard] { choice.choose(standard); });
    // setChecked raises toggled, not triggered, so marking the current entry does not choose it
    // again.
    QObject::connect(menu, &QMenu::aboutToShow, entry, [&choice, entry, standard] {
      entry->setChecked(choice.standard() == standard);
    });
  }
  return menu;
}

}  // namespace tarvisk
