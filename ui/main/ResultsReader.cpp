/*
 * Shows the calculators' results as text in one window that is built once and refilled at each
 * request. The menu action and the shortcut both lead to open(), which notes the focused frame and
 * widget, sets title and text, and then shows the window. Closing only hides it, and eventFilter()
 * answers that Hide by handing the focus back through m_returnTo.
 */
#include "main/ResultsReader.h"

#include <utility>

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "main/ResultsReading.h"

namespace tarvisk {

ResultsReader::ResultsReader(const FrmMain& form, QWidget& window,
                             std::function<const Frame*()> focusedFrame)
    : QObject(&window),
      m_form(form),
      m_window(window),
      m_focusedFrame(std::move(focusedFrame)),
      m_read(new QAction(toQString(ReadResultsCommand), this)),
      m_reading(new QWidget(&window, Qt::Window)),
      m_text(new QPlainTextEdit(m_reading)) {
  m_read->setShortcut(shortcut());
  m_read->setShortcutVisibleInContextMenu(true);
  connect(m_read, &QAction::triggered, this, &ResultsReader::open);
  auto* key = new QShortcut(shortcut(), &window);
  key->setContext(Qt::WindowShortcut);
  connect(key, &QShortcut::activated, this, &ResultsReader::open);

  installWindowRoles();
  m_reading->setObjectName(QStringLiteral("FrmReadResults"));
  // Not the calculator's fixed face, which it would inherit: the desktop's own.
  m_reading->setFont(QGuiApplication::font());
  // Width and height are limited separately: room for 480 by 800 would give 480 by 420.
  m_reading->resize(QSize(520, 420).boundedTo(screenRoom(*m_reading)));
  keepWindowPlace(*m_reading, QStringLiteral("read-results"));
  m_text->setObjectName(QStringLiteral("TxtResults"));
  m_text->setReadOnly(true);
  // setReadOnly() sets interaction flags of its own, so these must come after it; selection by
  // keyboard is what gives the caret.
  m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(m_reading);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_text);
  auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), m_reading);
  connect(closeKey, &QShortcut::activated, m_reading, &QWidget::close);
  m_reading->installEventFilter(this);
}

void ResultsReader::open() {
  const Frame* focused = m_focusedFrame();
  m_returnTo = m_window.focusWidget();
  // The frame is named only if it has a reading; no focused frame, or one without a reading, gives
  // the general caption.
  const QString caption =
      toQString(focused && resultsReading(m_form, *focused) ? focused->caption()
                                                            : std::string("All calculators"));
  m_reading->setWindowTitle(toQString(ReadResultsCommand) + QStringLiteral(": ") + caption);
  m_text->setAccessibleName(toQString(ReadResultsCommand) + QStringLiteral(", ") + caption);
  m_text->setPlainText(toQString(focusedReading(m_form, focused)));
  m_text->moveCursor(QTextCursor::Start);
  m_reading->show();
  m_reading->raise();
  m_reading->activateWindow();
  m_text->setFocus(Qt::OtherFocusReason);
}

bool ResultsReader::eventFilter(QObject* watched, QEvent* event) {
  // Closed, the reading gives the focus back to the box it was opened from.
  if (watched == m_reading && event->type() == QEvent::Hide) {
    // The window is activated first, since a widget gets the keyboard only in the active window.
    // m_returnTo is a QPointer and turns null if its widget was deleted meanwhile.
    m_window.activateWindow();
    if (m_returnTo) m_returnTo->setFocus(Qt::ActiveWindowFocusReason);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvisk
