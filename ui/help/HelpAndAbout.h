#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace tarvisk {

class AboutDialog;
class HelpWindow;

// The help window, opened with F1 anywhere in the calculator or another window it is offered in,
// and the About window, opened from the calculator's menus. One of each at a time: asking again
// brings it to the front. Neither is modal; both close with the calculator.
class HelpAndAbout : public QObject {
  Q_OBJECT

 public:
  static QKeySequence helpKey() { return QKeySequence(Qt::Key_F1); }

  explicit HelpAndAbout(QWidget& window);

  // The menus' "Help", with its key, and "About Tarvisk".
  QAction& helpAction() { return *m_helpEntry; }
  QAction& aboutAction() { return *m_about; }

  // F1 anywhere in `window` opens the help too.
  void offerIn(QWidget& window);

  void showHelp();
  void showAbout();

 private:
  QWidget& m_window;
  QAction* m_helpEntry;
  QAction* m_about;
  QPointer<HelpWindow> m_help;
  QPointer<AboutDialog> m_aboutDialog;
};

}  // namespace tarvisk
