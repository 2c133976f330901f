#include "ShownWindowTest.h"

#include <QTest>

#include "Fonts.h"

namespace tarvisk {

void ShownWindowTest::initTestCase() {
  installFontSubstitutions();
}

void ShownWindowTest::init() {
  m_shown = std::make_unique<RecordedWindow>();
  m_shown->window.show();
  QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
}

void ShownWindowTest::cleanup() {
  m_shown.reset();
}

}  // namespace tarvisk
