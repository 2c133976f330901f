#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <QPageSize>

#include "report/ReportDocument.h"
#include "report/ReportPaper.h"
#include "report/WorkProgress.h"

class QFont;
class QPagedPaintDevice;

namespace tarvisk {

// The paper's margins around every page, in millimetres.
inline constexpr QMarginsF ReportMargins(15, 15, 15, 15);

// Draws the report onto the pages of a PDF writer or a printer, laid out for whatever page the
// device has: a title page, the summary table over as many pages as it needs, then one page a
// placement with its side and top views drawn by the planner's own drawing, and a notes page for
// the status notes a placement's page had no room for. Text stays text and the
// drawings stay vectors. False when the device cannot be painted on, or when `progress` is
// cancelled before the last placement's page (a step a placement).
bool paintReport(QPagedPaintDevice& device, const ReportDocument& report,
                 const WorkProgress& progress = {});

// A text of the pages as the lines it takes in `width` of `font`: broken between words, never
// between a figure's number and its unit nor inside the unit ("116.5 px/ft" stays whole).
QStringList reportTextLines(const QFont& font, double width, const QString& text);

// The paper's size as Qt names it.
QPageSize reportPageSize(Paper paper);

// The report as the bytes of a PDF document on pages of `paper` across, its title the site's name,
// its subject and author in its XMP packet; empty when it cannot be drawn or the work is
// cancelled.
QByteArray reportPdf(const ReportDocument& report, const WorkProgress& progress = {},
                     Paper paper = Paper::A4);

}  // namespace tarvisk
