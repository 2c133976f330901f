/*
 * Gives each calculator frame one copy action, which its context menu, its boxes' edit menus and
 * the window's shortcut all trigger. offerOn records the frame's widget and action in m_frames;
 * offerInBoxes and the shortcut search that list, so offerOn has to run for a frame before either
 * can serve it. Each copy asks for the results sheet anew.
 */
#include "ResultsCopy.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

#include "PlannerLauncher.h"
#include "QtText.h"
#include "ResultSheets.h"
#include "TextBoxEdit.h"

namespace tarvisk {

ResultsCopy::ResultsCopy(const FrmMain& form, QWidget& window)
    : QObject(&window), m_form(form), m_window(window) {
  auto* copyShortcut = new QShortcut(shortcut(), &window);
  copyShortcut->setContext(Qt::WindowShortcut);
  connect(copyShortcut, &QShortcut::activated, this, &ResultsCopy::copyFocusedFrame);
}

void ResultsCopy::offerOn(QGroupBox& widget, const Frame& frame) {
  if (!holdsCalculator(m_form, frame)) return;
  auto* copyAction = new QAction(toQString(CopyResultsCommand), &widget);
  // The menus show this key beside the entry, while a press of it is handled by the window's
  // QShortcut.
  copyAction->setShortcut(shortcut());
  copyAction->setShortcutVisibleInContextMenu(true);
  // The frame is held by reference, so it must live as long as the action can be triggered.
  connect(copyAction, &QAction::triggered, this, [this, &frame] { copy(frame); });
  m_frames.push_back({&widget, copyAction});

  // A click on a label or between the controls reaches the frame.
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&widget, &QWidget::customContextMenuRequested, this,
          [this, &widget, copyAction](QPoint at) {
            auto* menu = new QMenu(&widget);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(copyAction);
            appendPlanMounting(*menu, m_window);
            menu->popup(widget.mapToGlobal(at));
          });
}

void ResultsCopy::offerInBoxes() {
  for (const CalculatorFrame& frame : m_frames) {
    for (TextBoxEdit* box : frame.widget->findChildren<TextBoxEdit*>()) {
      box->addMenuAction(frame.copyAction);
    }
  }
}

void ResultsCopy::copy(const Frame& frame) {
  // Without a sheet the clipboard keeps what it had.
  if (const auto sheet = resultsSheet(m_form, frame)) {
    QGuiApplication::clipboard()->setText(toQString(*sheet));
  }
}

void ResultsCopy::copyFocusedFrame() {
  // Climbs from the focused widget to the nearest recorded frame; with no focus, or with the focus
  // outside those frames, nothing is copied.
  for (const QWidget* widget = m_window.focusWidget(); widget; widget = widget->parentWidget()) {
    const auto found =
        std::find_if(m_frames.begin(), m_frames.end(),
                     [&](const CalculatorFrame& frame) { return frame.widget == widget; });
    if (found != m_frames.end()) {
      found->copyAction->trigger();
      return;
    }
  }
}

}  // namespace tarvisk
