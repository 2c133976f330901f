/*
 * Registers substitutes for two Japanese gothic families and builds the window's fonts from them.
 * Both steps take the family names from the same two helpers, so the substitutes are filed under
 * the names the fonts ask for. The value and equals-sign fonts start from windowFont(), so a new
 * family there reaches both.
 */
#include "common/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tarvisk {

namespace {

QString gothicFamily() {
  return QStringLiteral("ＭＳ ゴシック");
}
QString uiGothicFamily() {
  return QStringLiteral("MS UI Gothic");
}

}  // namespace

void installFontSubstitutions() {
  const QString fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  QFont::insertSubstitutions(
      gothicFamily(), {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                       QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic"), fixedPitch});
  // Proportional faces come before their fixed-pitch relatives, IPAPGothic before IPAGothic.
  QFont::insertSubstitutions(uiGothicFamily(),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                              QStringLiteral("TakaoPGothic"), QStringLiteral("VL Gothic"),
                              QStringLiteral("TakaoGothic"), fixedPitch});
}

QFont windowFont() {
  return QFont(gothicFamily(), 9);
}

QFont valueFont() {
  QFont font = windowFont();
  font.setBold(true);
  return font;
}

QFont equalsSignFont() {
  QFont font = windowFont();
  // The QFont constructor takes whole points only; a fractional size needs this setter.
  font.setPointSizeF(15.75);
  return font;
}

QFont makerFont() {
  QFont font(uiGothicFamily());
  font.setPointSizeF(9.75);
  font.setBold(true);
  return font;
}

}  // namespace tarvisk
