#include "common/WindowRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tarvisk {

namespace {

// Asked class by class from the most derived; a class with an interface of its own (a dialog, a
// menu, the main window) has been answered before the walk comes down to QWidget.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (className != QLatin1StringView("QWidget")) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || widget->windowType() != Qt::Window) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(windowInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace tarvisk
