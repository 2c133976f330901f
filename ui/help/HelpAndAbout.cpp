/*
 * Opens the help and About windows on request, from menu actions or the help key, and keeps at
 * most one of each. Both are children of the window given to the constructor, as is this object.
 */
#include "help/HelpAndAbout.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

#include "common/QtText.h"
#include "common/WindowKeys.h"
#include "help/AboutDialog.h"
#include "help/HelpWindow.h"
#include "help/ProgramInfo.h"

namespace tarvisk {

namespace {

// Showing alone would leave a window that is already open behind others, so it is also raised and
// given the keyboard.
void bringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

HelpAndAbout::HelpAndAbout(QWidget& window)
    : QObject(&window),
      m_window(window),
      m_helpEntry(new QAction(QStringLiteral("Help"), this)),
      m_about(new QAction(toQString(AboutCommand), this)) {
  offerIn(window);
  m_helpEntry->setObjectName(QStringLiteral("Help"));
  showKeyInMenus(*m_helpEntry, helpKey());
  connect(m_helpEntry, &QAction::triggered, this, &HelpAndAbout::showHelp);
  connect(m_about, &QAction::triggered, this, &HelpAndAbout::showAbout);
}

void HelpAndAbout::offerIn(QWidget& window) {
  // The shortcut belongs to the window it serves and goes with it.
  auto* helpShortcut = new QShortcut(helpKey(), &window);
  helpShortcut->setContext(Qt::WindowShortcut);
  connect(helpShortcut, &QShortcut::activated, this, &HelpAndAbout::showHelp);
}

void HelpAndAbout::showHelp() {
  // Closing deletes the window and the QPointer turns null, so the next request builds a new one.
  if (!m_help) {
    m_help = new HelpWindow(&m_window);
    m_help->setAttribute(Qt::WA_DeleteOnClose);
  }
  bringToFront(*m_help);
}

void HelpAndAbout::showAbout() {
  if (!m_aboutDialog) {
    m_aboutDialog = new AboutDialog(&m_window);
    m_aboutDialog->setAttribute(Qt::WA_DeleteOnClose);
  }
  bringToFront(*m_aboutDialog);
}

}  // namespace tarvisk
