#include <cstddef>
#include <cstdint>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include "RandomSession.h"
#include "ShownWindowTest.h"
#include "WindowInvariants.h"

namespace tarvisk {

namespace {

// TARVISK_RANDOM_SEED=<number> replays the session of another seed.
constexpr std::uint32_t DefaultSeed = 20240611;
constexpr int SessionLength = 3000;
// How many of the last actions a fault report lists.
constexpr std::size_t TrailLength = 12;

}  // namespace

// A long random session of keys, clicks, pastes and committed text on the real widgets. After
// every action the model keeps the window's invariants and the widgets show exactly what the
// model holds. Message boxes are recorded and answered at once.
class RandomSessionTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void widgetsAndModelStayInStepThroughARandomSession() {
    std::uint32_t seed = DefaultSeed;
    if (!qEnvironmentVariableIsEmpty("TARVISK_RANDOM_SEED")) {
      bool valid = false;
      seed = qEnvironmentVariable("TARVISK_RANDOM_SEED").toUInt(&valid);
      QVERIFY2(valid, "TARVISK_RANDOM_SEED is not a number");
    }
    RandomSession session(m_shown->form, m_shown->window, seed);
    QVERIFY2(session.missing().isEmpty(), qPrintable(session.missing().join(u' ')));
    if (auto fault = session.fault()) QFAIL(qPrintable(QStringLiteral("at load: ") + *fault));

    QElapsedTimer clock;
    clock.start();
    QStringList trail;
    for (int index = 0; index < SessionLength; ++index) {
      trail << QStringLiteral("%1: %2").arg(index).arg(session.act());
      if (trail.size() > static_cast<qsizetype>(TrailLength)) trail.removeFirst();
      QApplication::processEvents();

      std::optional<QString> fault;
      if (auto broken = checkInvariants(m_shown->form)) fault = QString::fromStdString(*broken);
      if (!fault) fault = session.fault();
      if (fault) {
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
                             .arg(seed)
                             .arg(index)
                             .arg(*fault, trail.join(QStringLiteral("\n  ")))));
      }
    }
    qInfo("seed %u: %d actions, %zu messages answered, %lld ms", seed, SessionLength,
          m_shown->messages.shown.size(), static_cast<long long>(clock.elapsed()));
  }

 private:
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::RandomSessionTest)
#include "RandomSessionTest.moc"
