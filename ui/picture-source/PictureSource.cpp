// Build-time tool: turns the program's SVG pictures into C++ source, so that the program draws
// them without reading or parsing anything at run time.
//   diagram SVG WIDTH HEIGHT OUT.cpp   the diagram's outlines as painter calls, and the diagram
//                                      drawn into a box of WIDTH x HEIGHT as pixels
//   icon SVG OUT.cpp SIZE...           the icon drawn at each SIZE as pixels

#include <cstdint>
#include <cstdio>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include "CallRecorder.h"

namespace {

int fail(const QString& why) {
  std::fprintf(stderr, "tarvisk_picture_source: %s\n", qPrintable(why));
  return 1;
}

// The image's pixels as a table of 32-bit words, eight to a line.
std::string pixelTable(const char* name, const QImage& image) {
  std::string text = std::string("alignas(16) const std::uint32_t ") + name + "[] = {";
  int written = 0;
  char word[16];
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      text += written++ % 8 == 0 ? "\n   " : "";
      std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(row[x]));
      text += word;
    }
  }
  return text + "\n};\n";
}

std::string header(const QString& svg) {
  return "// Made at build time from " + QFileInfo(svg).fileName().toStdString() +
         " by tarvisk_picture_source; do not edit.\n\n#include \"fast/CompiledPictures.h\"\n\n";
}

bool write(const QString& path, const std::string& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(text.data(), static_cast<qint64>(text.size())) ==
             static_cast<qint64>(text.size());
}

QImage drawn(QSvgRenderer& svg, QSize size, QImage::Format format, Qt::GlobalColor background) {
  QImage image(size, format);
  image.fill(background);
  QPainter painter(&image);
  svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

int diagram(const QString& svgPath, QSize box, const QString& out) {
  QSvgRenderer svg(svgPath);
  if (!svg.isValid() || box.isEmpty()) return fail(QStringLiteral("cannot read ") + svgPath);

  const QSizeF size = svg.viewBoxF().size();
  tarvisk::picturesource::CallRecorder recorder(size.toSize());
  {
    QPainter painter(&recorder);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
  }
  if (!recorder.failure().isEmpty()) return fail(recorder.failure());

  // The box's own background must never show through, or the pixels would hold one colour of it.
  const QImage picture = drawn(svg, box, QImage::Format_RGB32, Qt::white);
  if (picture != drawn(svg, box, QImage::Format_RGB32, Qt::black)) {
    return fail(QStringLiteral("the diagram does not cover its box"));
  }

  std::string text = header(svgPath);
  text +=
      "#include <QBrush>\n#include <QColor>\n#include <QLineF>\n#include <QPainter>\n"
      "#include <QPen>\n#include <QPointF>\n#include <QRectF>\n#include <QTransform>\n\n"
      "namespace tarvisk {\n\n";
  text += "const QSizeF DiagramOutlineSize(" +
          QString::number(size.width(), 'g', 17).toStdString() + ", " +
          QString::number(size.height(), 'g', 17).toStdString() + ");\n\n";
  text += "void drawDiagramOutlines(QPainter& painter, const QTransform& toTarget) {\n" +
          recorder.statements().toStdString() + "}\n\n";
  text += "const QSize DiagramPictureSize(" + std::to_string(box.width()) + ", " +
          std::to_string(box.height()) + ");\n\n";
  text += pixelTable("DiagramPicturePixels", picture);
  text += "\n}  // namespace tarvisk\n";
  return write(out, text) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

int icon(const QString& svgPath, const QStringList& sizes, const QString& out) {
  QSvgRenderer svg(svgPath);
  if (!svg.isValid() || sizes.isEmpty()) return fail(QStringLiteral("cannot read ") + svgPath);

  std::string text = header(svgPath) + "namespace tarvisk {\n\nnamespace {\n\n";
  std::string pictures;
  for (const QString& given : sizes) {
    const int size = given.toInt();
    if (size <= 0) return fail(QStringLiteral("not a size: ") + given);
    const std::string name = "Icon" + std::to_string(size);
    // Over transparency: where the picture leaves it, the icon shows what lies behind.
    text += pixelTable(name.c_str(), drawn(svg, QSize(size, size),
                                           QImage::Format_ARGB32_Premultiplied, Qt::transparent)) +
            "\n";
    pictures += "    {" + std::to_string(size) + ", " + name + "},\n";
  }
  text += "constexpr IconPicture Pictures[] = {\n" + pictures + "};\n\n}  // namespace\n\n";
  text += "const std::span<const IconPicture> WindowIconPictures(Pictures);\n\n";
  text += "}  // namespace tarvisk\n";
  return write(out, text) ? 0 : fail(QStringLiteral("cannot write ") + out);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() == 6 && args[1] == QLatin1String("diagram")) {
    return diagram(args[2], QSize(args[3].toInt(), args[4].toInt()), args[5]);
  }
  if (args.size() >= 5 && args[1] == QLatin1String("icon")) {
    return icon(args[2], args.mid(4), args[3]);
  }
  std::fprintf(stderr,
               "usage: %s diagram SVG WIDTH HEIGHT OUT.cpp\n"
               "       %s icon SVG OUT.cpp SIZE...\n",
               argv[0], argv[0]);
  return 2;
}
