// Built and run at build time: renders SVG artwork into rasters, as the program would
// render it, so that the program draws ready pixels in place of parsing SVG while it starts.
//   rasterise [--font FILE]... SVG OUTPUT SCALE        the natural size times SCALE
//   rasterise [--font FILE]... SVG OUTPUT WIDTHxHEIGHT  that many pixels (an icon's sizes)
// OUTPUT is a PNG file if its name ends in .png (the icons to install), else a raster stored
// for the program's resources (forms/svg_raster.h).
// The fonts are those that the program registers before it draws anything, so that text in
// the artwork finds the same faces.
#include "forms/svg_raster.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  while (args.size() > 1 && args.front() == QLatin1String("--font")) {
    if (QFontDatabase::addApplicationFont(args[1]) < 0) {
      std::fprintf(stderr, "rasterise: cannot load the font %s\n", qPrintable(args[1]));
      return 1;
    }
    args = args.mid(2);
  }
  if (args.size() != 3) {
    std::fputs("usage: rasterise [--font FILE]... SVG OUTPUT SCALE|WIDTHxHEIGHT\n", stderr);
    return 2;
  }
  const QStringList sides = args[2].split(u'x');
  const QSize pixels = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt())
                                         : QImageReader(args[0], "svg").size() * args[2].toInt();
  const QImage image = pixels.isEmpty() ? QImage() : forms::RenderSvg(args[0], pixels);
  if (image.isNull()) {
    std::fprintf(stderr,
                 "rasterise: cannot render %s at %s (is Qt Svg's image plugin installed?)\n",
                 qPrintable(args[0]), qPrintable(args[2]));
    return 1;
  }
  // Writes the PNG file or the stored raster; what went wrong is the file's own error, or
  // the PNG writer's.
  QFile output(args[1]);
  QString error;
  if (!output.open(QIODevice::WriteOnly)) {
    error = output.errorString();
  } else if (args[1].endsWith(QLatin1String(".png"))) {
    QImageWriter png(&output, "png");
    if (!png.write(image)) error = png.errorString();
  } else if (output.write(forms::StoredRaster(image)) < 0 || !output.flush()) {
    error = output.errorString();
  }
  if (!error.isEmpty()) {
    std::fprintf(stderr, "rasterise: cannot write %s: %s\n", qPrintable(args[1]),
                 qPrintable(error));
    return 1;
  }
  return 0;
}
