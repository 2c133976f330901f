/*
 * Gives each test function its own window, built in init() and destroyed in cleanup(), so no typed
 * text or chosen item carries over to the next.
 */
#include "ShownWindowTest.h"

#include <QTest>

#include "common/Fonts.h"

namespace tarvisk {

void ShownWindowTest::initTestCase() {
  installFontSubstitutions();
}

void ShownWindowTest::init() {
  m_shown = std::make_unique<RecordedWindow>();
  m_shown->window.show();
  QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
}

void ShownWindowTest::takeTypicalRoad() {
  // Comes first, because the camera type decides what LstCamera offers.
  m_shown->form.OptCameraType.click(0);
  QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
  QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
  QTest::keyClicks(edit("Txt_ang_L"), "10");
}

void ShownWindowTest::cleanup() {
  m_shown.reset();
}

}  // namespace tarvisk
