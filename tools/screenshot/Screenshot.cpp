// Builds the window as the program does, walks the typical road through its widgets (the box
// cameras, "KT-B610", "KT-VZ31/8S", then 10 typed as the angle calculator's distance) and
// writes what the window shows into the PNG named first on the command line. A second PNG, if
// named, gets the angle calculator with the planning tip of the 1/3-type scene width shown over
// it; a third, the mounting planner opened with its shortcut, with 8 mm typed as its focal length;
// a fourth, the site window with the sample site opened from the file named after it; a fifth,
// the site's drawing with its plan.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>
#include <QToolTip>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "program/TarviskWindow.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace {

template <typename W>
W& widget(QWidget& window, const char* name) {
  auto* found = window.findChild<W*>(QString::fromLatin1(name));
  if (!found) {
    std::fprintf(stderr, "the window has no %s\n", name);
    std::exit(1);
  }
  return *found;
}

bool save(const QPixmap& picture, const char* path) {
  if (picture.save(QString::fromLocal8Bit(path))) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

// The tooltip as Qt shows it when the pointer rests on the cell, painted over the window where it
// appears; the band of the window across the frame around the cell is cut out with the tip.
QPixmap tipOverFrame(QWidget& window, const char* cellName, const char* frameName) {
  auto& cell = widget<QLabel>(window, cellName);
  QToolTip::showText(cell.mapToGlobal(cell.rect().center()), cell.toolTip(), &cell);
  QApplication::processEvents();
  QWidget* tip = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
  }
  if (!tip) {
    std::fprintf(stderr, "%s shows no tooltip\n", cellName);
    std::exit(1);
  }
  QPixmap shot = window.grab();
  const QPoint tipAt = window.mapFromGlobal(tip->mapToGlobal(QPoint(0, 0)));
  {
    QPainter painter(&shot);
    tip->render(&painter, tipAt);
  }
  const auto& frame = widget<QWidget>(window, frameName);
  const QRect frameRect(frame.mapTo(&window, QPoint(0, 0)), frame.size());
  constexpr int Margin = 6;
  const QRect band(0, frameRect.top(), shot.width(), frameRect.height());
  const QRect shown = band.united(QRect(tipAt, tip->size()))
                          .adjusted(0, -Margin, 0, Margin)
                          .intersected(shot.rect());
  return shot.copy(shown);
}

// The planner opened from the main window, the zoom lens at its longest.
QPixmap plannerAtLongestFocalLength(QWidget& window) {
  QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  QWidget* planner = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("PlannerWindow") && top->isVisible()) planner = top;
  }
  if (!planner || !QTest::qWaitForWindowExposed(planner)) {
    std::fprintf(stderr, "the shortcut opens no planner\n");
    std::exit(1);
  }
  auto& focalLength = widget<QLineEdit>(*planner, "TxtFocalLength");
  focalLength.selectAll();
  QTest::keyClicks(&focalLength, QStringLiteral("8.0"));
  QApplication::processEvents();
  return planner->grab();
}

// The sample site opened as `tarvisk FILE` opens it.
QPixmap siteWindowOf(tarvisk::TarviskWindow& tarvisk, const char* sitePath) {
  if (!tarvisk.siteLauncher().openFile(QString::fromLocal8Bit(sitePath))) {
    std::fprintf(stderr, "cannot open the site %s\n", sitePath);
    std::exit(1);
  }
  QWidget& site = tarvisk.siteLauncher().open();
  if (!QTest::qWaitForWindowExposed(&site)) std::exit(1);
  // Wide enough for every column, as a user would drag the window and the split beside the
  // drawing to read the whole table.
  const auto& table = widget<QTableView>(site, "TblPlacements");
  const int tableWidth =
      table.verticalHeader()->width() + table.horizontalHeader()->length() + 2 * table.frameWidth();
  auto& split = widget<QSplitter>(site, "SplTableAndDrawing");
  const QByteArray splitAsOpened = split.saveState();
  const int drawingWidth = 420;
  site.resize(site.width() - split.width() + tableWidth + split.handleWidth() + drawingWidth, 300);
  QApplication::processEvents();
  split.setSizes({tableWidth, drawingWidth});
  QApplication::processEvents();
  const QPixmap shown = site.grab();
  // The drawing's picture is taken with the split as the window opened.
  split.restoreState(splitAsOpened);
  return shown;
}

// The sample site's drawing once its plan is read, the front door chosen.
QPixmap drawingOf(tarvisk::TarviskWindow& tarvisk) {
  tarvisk::SiteWindow& site = *tarvisk.siteLauncher().window();
  site.resize(1500, 760);
  tarvisk::DrawingPane& pane = site.drawing();
  for (int wait = 0; wait < 500 && !pane.planShown(); ++wait) QTest::qWait(10);
  if (!pane.planShown()) {
    std::fprintf(stderr, "the sample site's plan does not show\n");
    std::exit(1);
  }
  site.selectRow(0);
  QApplication::processEvents();
  pane.view().fitPlan();
  QApplication::processEvents();
  return pane.grab();
}

// A desktop-sized screen, so that the planner and the site window open at the size they open at
// on a desktop rather than squeezed into the offscreen platform's default 800 x 800.
bool useDesktopScreen(QTemporaryFile& config) {
  if (!config.open()) return false;
  config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1920,"height":1200,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 7 || argc == 5) {
    std::fprintf(stderr,
                 "usage: %s WINDOW.png [TIP.png [PLANNER.png [SITE.png SITE.tarvisk "
                 "[DRAWING.png]]]]\n",
                 argv[0]);
    return 2;
  }
  QTemporaryFile screenConfig;
  if (!useDesktopScreen(screenConfig)) return 1;
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();

  tarvisk::TarviskWindow tarvisk;
  QWidget& window = tarvisk.window();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  if (!tarvisk::takeTypicalRoad(window)) {
    std::fprintf(stderr, "the window does not offer the typical road\n");
    return 1;
  }

  if (!save(window.grab(), argv[1])) return 1;
  if (argc >= 3 && !save(tipOverFrame(window, "Lbl_angle_3(1)", "FraAngle"), argv[2])) return 1;
  if (argc >= 4 && !save(plannerAtLongestFocalLength(window), argv[3])) return 1;
  if (argc >= 6 && !save(siteWindowOf(tarvisk, argv[5]), argv[4])) return 1;
  if (argc == 7 && !save(drawingOf(tarvisk), argv[6])) return 1;
  return 0;
}
