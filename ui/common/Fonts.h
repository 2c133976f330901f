#pragma once

#include <QFont>

namespace tarvisk {

// The window asks for the Windows Japanese gothics by name. Where they are missing, Qt takes the
// first installed of the substitutes: the metric-compatible IPA faces, then other Japanese
// gothics, then the platform's fixed-pitch font. Call once after the QApplication exists.
void installFontSubstitutions();

QFont windowFont();      // every control's font
QFont valueFont();       // result values
QFont equalsSignFont();  // the "=" of the illumination frame
QFont makerFont();       // the maker's name

}  // namespace tarvisk
