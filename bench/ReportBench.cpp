// A site report of 100 placements exported as a PDF, as `tarvisk --export-report` does after
// reading the file: each placement loaded into the planner for its figures and its page, the
// title page, the summary table over its pages and the hundred placement pages with their side
// views drawn, and the whole written out as the bytes of a PDF document.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

#include <string>

#include "Catalogue.h"
#include "report/ReportPages.h"
#include "report/SiteReport.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"

namespace tarvisk::bench {
namespace {

// Placements as a real site mixes them: catalogue and own cameras, faces, plates and overviews
// near and far, some with a typed tilt, each with a task.
Site hundredPlacements() {
  Site site;
  site.name = "Benchmark site";
  for (int i = 0; i < 100; ++i) {
    Placement placement;
    placement.name = "Camera " + std::to_string(i + 1);
    if (i % 2 == 0) placement.plan.camera = {"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
    placement.plan.focalLength = 2.8 + (i % 5);
    placement.plan.cameraHeight = 3 + (i % 4);
    placement.plan.targetHeight = i % 3 == 0 ? 0.5 : 1.6;
    placement.plan.targetDistance = 2 + i % 25;
    if (i % 7 == 0) placement.plan.tilt = 20 + i % 15;
    placement.plan.task.levelToMeet = i % 3 == 0 ? "Characterise" : "Discern";
    site.placements.push_back(placement);
  }
  return site;
}

void BM_ReportExport100(benchmark::State& state) {
  LoadCameraTable();
  LoadLensTable();
  const Site site = hundredPlacements();
  PlacementPlanner planner;
  for (auto _ : state) {
    const QByteArray pdf = reportPdf(siteReport(site, planner, "2026-12-31"));
    if (pdf.isEmpty()) state.SkipWithError("the report was not written");
    benchmark::DoNotOptimize(pdf.constData());
  }
}
BENCHMARK(BM_ReportExport100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char* argv[]) {
  // The platform the command line exports on.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
