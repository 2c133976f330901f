#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>

#include "report/ReportDocument.h"

class QPagedPaintDevice;

namespace tarvisk {

// The paper's margins around every page, in millimetres.
inline constexpr QMarginsF ReportMargins(15, 15, 15, 15);

// Draws the report onto the pages of a PDF writer or a printer, laid out for whatever page the
// device has: a title page, the summary table over as many pages as it needs, then one page a
// placement with its side view drawn by the planner's own drawing. Text stays text and the
// drawings stay vectors. False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const ReportDocument& report);

// The report as the bytes of a PDF document on A4 pages across, named after the site.
QByteArray reportPdf(const ReportDocument& report);

}  // namespace tarvisk
