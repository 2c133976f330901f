#include "report/SiteExports.h"

#include <QDate>
#include <QSaveFile>

#include "report/ReportPages.h"
#include "report/ReportPrinting.h"
#include "report/SiteReport.h"

namespace tarvisk {

namespace {

std::string today() {
  return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return file.errorString();
  }
  return {};
}

QString writeSiteReport(const Site& site, PlacementPlanner& planner, const QString& path) {
  const QByteArray pdf = reportPdf(siteReport(site, planner, today()));
  if (pdf.isEmpty()) return QStringLiteral("The report could not be drawn.");
  return writeWholeFile(path, pdf);
}

QString writeSiteTable(const Site& site, PlacementPlanner& planner, CsvStyle style,
                       const QString& path) {
  return writeWholeFile(path,
                        QByteArray::fromStdString(csvText(siteCsvTable(site, planner), style)));
}

bool printSiteReport(const Site& site, PlacementPlanner& planner, QWidget* parent) {
  return printReport(siteReport(site, planner, today()), parent);
}

}  // namespace tarvisk
