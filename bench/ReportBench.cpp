// A site report of 100 placements exported as a PDF, as `tarvisk --export-report` does after
// reading the file: each placement loaded into the planner for its figures and its page, the
// title page, the summary table over its pages and the hundred placement pages with their side
// views drawn, and the whole written out as the bytes of a PDF document.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

#include "Catalogue.h"
#include "SiteCases.h"
#include "report/ReportPages.h"
#include "report/SiteReport.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"

namespace tarvisk::bench {
namespace {

void BM_ReportExport100(benchmark::State& state) {
  LoadCameraTable();
  LoadLensTable();
  const Site site = mixedSite(100);
  for (auto _ : state) {
    const QByteArray pdf = reportPdf(siteReport(site, "2026-12-31"));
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
