#include "common/LabelMirror.h"

#include <QMetaObject>

#include "common/BoundLabel.h"
#include "common/ControlViews.h"

namespace tarvisk {

LabelMirror::LabelMirror(QObject* parent) : QObject(parent) {}

Control::Observer LabelMirror::bind(BoundLabel& widget, const Label& label) {
  const std::size_t index = m_bound.size();
  m_bound.push_back({&widget, &label, false});
  return [this, index](Aspect aspect) {
    switch (aspect) {
      case Aspect::Caption:
      case Aspect::Enabled: markChanged(index); break;
      default: showLabel(*m_bound[index].widget, *m_bound[index].label, aspect); break;
    }
  };
}

void LabelMirror::showChanged() {
  m_showPosted = false;
  for (const std::size_t index : m_changed) {
    Bound& bound = m_bound[index];
    bound.changed = false;
    // Neither call repaints a widget that already shows what it is given.
    showLabel(*bound.widget, *bound.label, Aspect::Caption);
    showLabel(*bound.widget, *bound.label, Aspect::Enabled);
  }
  m_changed.clear();
}

void LabelMirror::markChanged(std::size_t index) {
  Bound& bound = m_bound[index];
  if (!bound.changed) {
    bound.changed = true;
    m_changed.push_back(index);
  }
  // Queued, it runs after the action and before the window repaints what changed.
  if (!m_showPosted) {
    m_showPosted = true;
    QMetaObject::invokeMethod(this, &LabelMirror::showChanged, Qt::QueuedConnection);
  }
}

}  // namespace tarvisk
