/*
 * Tells assistive tools how to read bound labels, the main window, the group boxes inside it and
 * the diagram. Once the factory is installed, Qt calls it with a class name and an object; it
 * returns a new interface for a type it handles, or null to leave the object to Qt's other
 * factories. The interfaces keep no copy of text or children: each call reads the widget as it is
 * then.
 */
#include "main/AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLatin1StringView>
#include <QList>
#include <QMenu>
#include <QMetaObject>
#include <QRect>
#include <QString>

#include "common/BoundLabel.h"
#include "main/DiagramView.h"
#include "main/MainWindow.h"
#include "main/RuleLineView.h"

namespace tarvisk {

namespace {

class BoundLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit BoundLabelAccessible(BoundLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // With two base classes, the text part sits at its own address in the object. The cast must
    // come before the conversion to void*, or the caller would use the wrong part.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The captions that name the label, then what it shows, if anything, its lines run together.
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const QString captions = widget()->accessibleName();
    const QString value = shown().simplified();
    // Captions "Width" and value "3 m" give "Width: 3 m"; with one of them empty the other stands
    // alone, without the colon.
    if (captions.isEmpty() || value.isEmpty()) return captions.isEmpty() ? value : captions;
    return captions + QStringLiteral(": ") + value;
  }

  QString text(int startOffset, int endOffset) const override {
    // The end offset is exclusive: 2 and 5 give the characters at 2, 3 and 4. Offsets count in the
    // label's unsimplified text, as characterCount does, not in the name built above.
    return shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(shown().size()); }

  // A label offers no caret and no selection.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // The cast is unchecked; it holds because the factory makes this interface for BoundLabel
  // objects only.
  QString shown() const { return static_cast<const BoundLabel*>(widget())->text(); }
};

// The window and its frames, whose children are read without the grid lines drawn among them.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* container, QAccessible::Role role)
      : QAccessibleWidget(container, role) {}

  // A frame is named by its caption, as Qt names a group box.
  QString text(QAccessible::Text kind) const override {
    const auto* frame = qobject_cast<const QGroupBox*>(widget());
    // A name set explicitly on the frame wins over its title. For the main window the cast gives
    // null and Qt's own answer is used.
    if (kind == QAccessible::Name && frame && widget()->accessibleName().isEmpty()) {
      return frame->title();
    }
    return QAccessibleWidget::text(kind);
  }

  // childCount, child and indexOfChild must all use contents(), or an index from one would mean
  // another widget in the next.
  int childCount() const override { return static_cast<int>(contents().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = contents();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An object that is no widget casts to null, which the list never holds, so the answer is -1,
    // as for a child left out of it.
    return static_cast<int>(contents().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The children Qt reads, less the grid lines: no window, menu or focus frame among them.
  QList<QWidget*> contents() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // A dialog can be a QObject child of the main window and still be a window of its own, hence
      // the isWindow test.
      if (child && !child->isWindow() && !qobject_cast<RuleLineView*>(child) &&
          !qobject_cast<QMenu*>(child) && !qobject_cast<QFocusFrame*>(child)) {
        shown.append(child);
      }
    }
    return shown;
  }
};

// Matches the exact class name, not its bases. Qt asks for an object's own class first and then
// for each base class in turn, so subclasses still get here.
bool is(const QString& className, const QMetaObject& type) {
  return className == QLatin1StringView(type.className());
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (is(className, BoundLabel::staticMetaObject))
    return new BoundLabelAccessible(static_cast<BoundLabel*>(object));
  if (is(className, MainWindow::staticMetaObject))
    return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Window);
  if (is(className, QGroupBox::staticMetaObject)) {
    auto* frame = static_cast<QWidget*>(object);
    // A group box in another window falls through to null and keeps Qt's standard interface.
    if (qobject_cast<MainWindow*>(frame->window()))
      return new ContainerAccessible(frame, QAccessible::Grouping);
  }
  if (is(className, DiagramView::staticMetaObject))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  // Qt caches the interface it makes for an object, so this has to run before these widgets are
  // first queried.
  QAccessible::installFactory(windowInterface);
}

}  // namespace tarvisk
