#include "ResultsCopy.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

#include "QtText.h"
#include "ResultSheets.h"

namespace tarvisk {

ResultsCopy::ResultsCopy(const FrmMain& form, QWidget& window)
    : QObject(&window), m_form(form), m_window(window) {
  auto* copyShortcut = new QShortcut(shortcut(), &window);
  copyShortcut->setContext(Qt::WindowShortcut);
  connect(copyShortcut, &QShortcut::activated, this, &ResultsCopy::copyFocusedFrame);
}

void ResultsCopy::offerOn(QGroupBox& widget, const Frame& frame) {
  if (!resultsSheet(m_form, frame)) return;
  m_frames.emplace_back(&widget, &frame);
  // A click on a label or between the controls reaches the frame; a box keeps its edit menu.
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&widget, &QWidget::customContextMenuRequested, this,
          [this, &widget, &frame](const QPoint& at) { showMenu(widget, frame, at); });
}

void ResultsCopy::showMenu(QGroupBox& widget, const Frame& frame, const QPoint& at) {
  auto* menu = new QMenu(&widget);
  menu->setObjectName(QStringLiteral("CopyResultsMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copyAction = menu->addAction(toQString(CopyResultsCommand));
  copyAction->setShortcut(shortcut());
  copyAction->setShortcutVisibleInContextMenu(true);
  connect(copyAction, &QAction::triggered, this, [this, &frame] { copy(frame); });
  menu->popup(widget.mapToGlobal(at));
}

void ResultsCopy::copy(const Frame& frame) {
  if (const auto sheet = resultsSheet(m_form, frame)) {
    QGuiApplication::clipboard()->setText(toQString(*sheet));
  }
}

void ResultsCopy::copyFocusedFrame() {
  for (const QWidget* widget = m_window.focusWidget(); widget; widget = widget->parentWidget()) {
    const auto found = std::find_if(m_frames.begin(), m_frames.end(),
                                    [&](const auto& entry) { return entry.first == widget; });
    if (found != m_frames.end()) {
      copy(*found->second);
      return;
    }
  }
}

}  // namespace tarvisk
