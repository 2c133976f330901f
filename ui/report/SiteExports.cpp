#include "report/SiteExports.h"

#include <QDate>
#include <QFile>

#include "common/QtText.h"
#include "files/WholeFile.h"

#include "report/ReportPages.h"
#include "report/ReportPrinting.h"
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

QString writeSiteReport(const Site& site, const QString& path) {
  const QByteArray pdf = reportPdf(siteReport(site, today()));
  if (pdf.isEmpty()) return QStringLiteral("the report could not be drawn");
  return written(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

QString writeSiteTable(const Site& site, CsvStyle style,
                       const QString& path) {
  return written(path, csvText(siteCsvTable(site), style));
}

bool printSiteReport(const Site& site, QWidget* parent) {
  return printReport(siteReport(site, today()), parent);
}

}  // namespace tarvisk
