#pragma once

#include <QDataStream>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace forms {

// SVG artwork rendered into exactly `pixels`, its view box stretched over the whole image,
// on a transparent ground; a null image if it cannot be rendered. Qt Svg renders it
// through its image plugin, which is loaded only when a picture is first rendered. The
// build's rasters (tools/rasterise.cpp) and the pictures that the program renders while it
// runs are made by this one function, so that they agree pixel for pixel.
inline QImage RenderSvg(const QString& file, const QSize& pixels) {
  QImageReader reader(file, "svg");
  reader.setScaledSize(pixels);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The build's rasters are stored as their width, height and pixel format followed by the
// image's own pixels, in the byte order of the machine that builds and runs the program:
// drawing one costs no decoding, and the resource compiler compresses the stored pixels. A
// picture without a transparent pixel is stored without alpha, which draws as a plain copy.
inline QByteArray StoredRaster(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bool opaque = true;
  for (int y = 0; opaque && y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    opaque = std::all_of(line, line + pixels.width(), [](QRgb p) { return qAlpha(p) == 255; });
  }
  if (opaque) pixels = pixels.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << quint32(pixels.width()) << quint32(pixels.height()) << quint32(pixels.format());
  for (int y = 0; y < pixels.height(); ++y) {
    out.writeRawData(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                     int(pixels.width() * sizeof(QRgb)));
  }
  return bytes;
}

// The image of a stored raster, or a null image if the bytes hold none.
inline QImage RasterFromStore(const QByteArray& bytes) {
  constexpr qsizetype kHeader = 12;
  QDataStream in(bytes);
  quint32 width = 0;
  quint32 height = 0;
  quint32 format = 0;
  in >> width >> height >> format;
  const qsizetype line = qsizetype(width) * sizeof(QRgb);
  if (in.status() != QDataStream::Ok || bytes.size() != kHeader + line * height ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format(format));
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(image.scanLine(y), bytes.constData() + kHeader + y * line, line);
  }
  return image;
}

}  // namespace forms
