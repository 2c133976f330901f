/*
 * Makes the site's report or table in memory, then either writes it to a path or hands the bytes
 * back with a reason for failure. The direct writers run without progress, while the byte makers
 * pass the caller's progress on and can stop early. Both routes date the report with today's local
 * date.
 */
#include "report/SiteExports.h"

#include <QDate>
#include <QFile>

#include "common/QtText.h"
#include "files/WholeFile.h"

#include "report/ReportPages.h"
#include "report/SiteReport.h"

namespace tarvisk {

namespace {

std::string today() {
  return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

QString written(const QString& path, std::string_view bytes) {
  const auto problem = writeWholeFile(QFile::encodeName(path).toStdString(), bytes);
  return problem ? toQString(*problem) : QString();
}

}  // namespace

QString writeSiteReport(const Site& site, const QString& path, const std::string& sitePath,
                        Paper paper) {
  const QByteArray pdf = reportPdf(siteReport(site, today(), sitePath), {}, paper);
  if (pdf.isEmpty()) return QStringLiteral("the report could not be drawn");
  // The view borrows the buffer of `pdf` without copying, so `pdf` must live until the write is
  // done.
  return written(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

QString writeSiteTable(const Site& site, CsvStyle style, const QString& path) {
  return written(path, csvText(siteCsvTable(site), style));
}

ExportBytes siteReportBytes(const Site& site, const WorkProgress& progress,
                            const std::string& sitePath, Paper paper) {
  const std::size_t steps = site.placements.size();
  // Two steps a placement: its figures, then its page.
  const WorkProgress figures{progress.cancelled, [&progress, steps](std::size_t done, std::size_t) {
                               progress.step(done, 2 * steps);
                             }};
  const WorkProgress pages{progress.cancelled, [&progress, steps](std::size_t done, std::size_t) {
                             progress.step(steps + done, 2 * steps);
                           }};
  const std::optional<ReportDocument> report = siteReport(site, today(), figures, sitePath);
  if (!report) return {};
  const QByteArray pdf = reportPdf(*report, pages, paper);
  // An empty PDF can mean cancelled or not drawable, so cancellation is asked first; otherwise a
  // cancelled export would come back with a problem to show.
  if (progress.stopped()) return {};
  if (pdf.isEmpty()) return {std::nullopt, QStringLiteral("the report could not be drawn")};
  return {pdf.toStdString(), {}};
}

ExportBytes siteTableBytes(const Site& site, CsvStyle style, const WorkProgress& progress) {
  const std::optional<CsvTable> table = siteCsvTable(site, progress);
  if (!table) return {};
  return {csvText(*table, style), {}};
}

}  // namespace tarvisk
