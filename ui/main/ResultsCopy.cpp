/*
 * Puts result sheets on the clipboard, asked for from a calculator frame's context menu, the edit
 * menus of its boxes or the window's shortcut. Each route ends in place(), which sets the
 * clipboard text and shows a brief sign near a given point. The menu routes take that point from
 * m_menuAt, which is set when a menu is asked for; the shortcut works it out from the focus.
 * offerOn() fills m_frames, and offerInBoxes() and focusedFrame() read it, so the frames are
 * offered first.
 */
#include "main/ResultsCopy.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include "common/QtText.h"
#include "common/TextBoxEdit.h"

namespace tarvisk {

namespace {

constexpr int SignMilliseconds = 1200;
// Down and to the right of the pointer, where the sign does not hide what was clicked.
constexpr QPoint SignOffset(12, 16);

}  // namespace

ResultsCopy::ResultsCopy(const FrmMain& form, QWidget& window)
    : QObject(&window),
      m_form(form),
      m_window(window),
      m_copyAll(new QAction(toQString(CopyAllCommand), this)),
      m_copyAllDecimalComma(new QAction(toQString(CopyAllDecimalCommaCommand), this)),
      m_sign(new QLabel(toQString(CopiedSign), &window, Qt::ToolTip)),
      m_signTime(new QTimer(this)) {
  auto* copyShortcut = new QShortcut(shortcut(), &window);
  copyShortcut->setContext(Qt::WindowShortcut);
  connect(copyShortcut, &QShortcut::activated, this, &ResultsCopy::copyFocusedFrame);
  connect(m_copyAll, &QAction::triggered, this, [this] { copyAll(DecimalMark::Point); });
  connect(m_copyAllDecimalComma, &QAction::triggered, this,
          [this] { copyAll(DecimalMark::Comma); });

  m_sign->setObjectName(QStringLiteral("CopiedSign"));
  m_sign->setAttribute(Qt::WA_ShowWithoutActivating);
  m_sign->setForegroundRole(QPalette::ToolTipText);
  m_sign->setBackgroundRole(QPalette::ToolTipBase);
  m_sign->setAutoFillBackground(true);
  m_sign->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_sign->setMargin(3);
  m_signTime->setSingleShot(true);
  m_signTime->setInterval(SignMilliseconds);
  connect(m_signTime, &QTimer::timeout, m_sign, &QWidget::hide);
}

// The lambda and m_frames keep the addresses of both arguments, so `widget` and `frame` must live
// as long as the window uses this object. A frame without a calculator is left out of m_frames,
// and focusedFrame() never returns it.
void ResultsCopy::offerOn(QGroupBox& widget, const Frame& frame) {
  if (!holdsCalculator(m_form, frame)) return;
  auto* copyAction = new QAction(toQString(CopyResultsCommand), &widget);
  copyAction->setShortcut(shortcut());
  copyAction->setShortcutVisibleInContextMenu(true);
  // A frame without a sheet gives an empty string, which still goes through place().
  connect(copyAction, &QAction::triggered, this,
          [this, &frame] { place(resultsSheet(m_form, frame).value_or(std::string()), m_menuAt); });
  m_frames.push_back({&widget, &frame, copyAction});

  // A click on a label or between the controls reaches the frame.
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  // The frame's own entries are fixed here, from the record just pushed; m_laterEntries is read
  // when the menu opens, so groups added after this call still appear.
  connect(&widget, &QWidget::customContextMenuRequested, this,
          [this, &widget, entries = copyEntries(m_frames.back())](QPoint at) {
            m_menuAt = widget.mapToGlobal(at);
            auto* menu = new QMenu(&widget);
            // Only the menu goes on closing: adding an action to a menu does not hand over its
            // ownership, so the entries serve the next menu too.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addActions(entries);
            menu->addActions(m_laterEntries);
            menu->popup(m_menuAt);
          });
}

void ResultsCopy::offerInBoxes() {
  for (const CalculatorFrame& frame : m_frames) {
    for (TextBoxEdit* box : frame.widget->findChildren<TextBoxEdit*>()) {
      for (QAction* entry : copyEntries(frame)) box->addMenuAction(entry);
      for (QAction* entry : m_laterEntries) box->addMenuAction(entry);
      // Lets eventFilter() note the menu position before the box handles the event.
      box->installEventFilter(this);
    }
  }
}

void ResultsCopy::addMenuGroup(const QList<QAction*>& group) {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  m_laterEntries.append(separator);
  m_laterEntries.append(group);
}

bool ResultsCopy::eventFilter(QObject* watched, QEvent* event) {
  // A box's edit menu is its own; the copy only needs to know where it was asked for.
  if (event->type() == QEvent::ContextMenu) {
    m_menuAt = static_cast<QContextMenuEvent*>(event)->globalPos();
  }
  return QObject::eventFilter(watched, event);
}

QList<QAction*> ResultsCopy::copyEntries(const CalculatorFrame& frame) const {
  return {frame.copyAction, m_copyAll, m_copyAllDecimalComma};
}

void ResultsCopy::copyAll(DecimalMark mark) {
  place(allResultsSheet(m_form, mark), m_menuAt);
}

const Frame* ResultsCopy::focusedFrame() const {
  // Climbs from the focus towards the window, so the innermost registered frame wins.
  for (const QWidget* widget = m_window.focusWidget(); widget; widget = widget->parentWidget()) {
    const auto found =
        std::find_if(m_frames.begin(), m_frames.end(),
                     [&](const CalculatorFrame& frame) { return frame.widget == widget; });
    if (found != m_frames.end()) return found->frame;
  }
  return nullptr;
}

void ResultsCopy::copyFocusedFrame() {
  QWidget* focus = m_window.focusWidget();
  // Without a focus widget the sign appears by the centre of the window.
  const QWidget& near = focus ? *focus : m_window;
  place(copyKeySheet(m_form, focusedFrame()), near.mapToGlobal(near.rect().center()));
}

void ResultsCopy::place(const std::string& sheet, QPoint near) {
  QGuiApplication::clipboard()->setText(toQString(sheet));
  m_sign->adjustSize();
  m_sign->move(near + SignOffset);
  m_sign->show();
  // Starting a running timer begins it anew: after copies at 0 and 1000 ms the sign goes at 2200
  // ms, not at 1200.
  m_signTime->start();
}

}  // namespace tarvisk
