/*
 * Gives assistive technology roles for certain planner widgets through a factory that Qt asks for
 * an object's interface, matching on class name and object name, and raises the alert for a
 * changed notice.
 */
#include "planner/PlannerAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "planner/SideView.h"

namespace tarvisk {

namespace {

// A label read by its accessible name, the text it shows, in the role given.
class RoleLabelAccessible : public QAccessibleWidget {
 public:
  RoleLabelAccessible(QWidget* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}
};

QAccessibleInterface* plannerInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1StringView(SideView::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  const QString name = widget->objectName();
  // The suffix is the one `PlannerWindow::options` puts on its rows; changing it in one place
  // alone loses the grouping role.
  if (className == QLatin1StringView("QWidget") && name.endsWith(QLatin1StringView("Options")))
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  if (className == QLatin1StringView("QLabel") && name == QLatin1StringView("LblStatus"))
    return new RoleLabelAccessible(widget, QAccessible::StatusBar);
  if (className == QLatin1StringView("QLabel") && name == QLatin1StringView("LblNotice"))
    return new RoleLabelAccessible(widget, QAccessible::AlertMessage);
  // Null leaves the object to Qt's other factories, so unmatched widgets keep their usual roles.
  return nullptr;
}

}  // namespace

void installPlannerAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(plannerInterface);
    return true;
  }();
  (void)installed;
}

void announceNotice(QWidget& notice) {
  QAccessibleEvent alert(&notice, QAccessible::Alert);
  // `showModel` sets the label's text and accessible name before this, so a reader answering the
  // alert finds the new words.
  QAccessible::updateAccessibility(&alert);
}

}  // namespace tarvisk
