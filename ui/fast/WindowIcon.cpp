/*
 * Builds the window icon from pixel arrays compiled into the program.
 */
#include "fast/WindowIcon.h"

#include <QImage>
#include <QPixmap>

#include "fast/CompiledPictures.h"

namespace tarvisk {

QIcon compiledWindowIcon() {
  QIcon icon;
  for (const IconPicture& picture : WindowIconPictures) {
    // QImage wraps the array without copying it; a row takes size * 4 bytes, so 128 for a picture
    // 32 pixels wide.
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels),
                                             picture.size, picture.size, picture.size * 4,
                                             QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace tarvisk
