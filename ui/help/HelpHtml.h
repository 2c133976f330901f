#pragma once

#include <QString>

#include "help/HelpDocument.h"

namespace tarvisk {

// The help as the rich text of the help window: headings, paragraphs, lists of terms and ruled
// tables in the subset of HTML that Qt's text widgets show.
QString helpHtml(const HelpDocument& help);

}  // namespace tarvisk
