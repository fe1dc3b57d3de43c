#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace forms {

// A picture of the program's SVG artwork, drawn sharp at the device pixel ratio of what it
// is painted on (1, 1.25, 1.5, 2, ...), at the same places and sizes in logical pixels. The
// build made rasters of every picture at its natural size and at twice it; where the
// device pixels asked for are exactly those, the raster is drawn as it is, and for any
// other size the SVG is rendered at that size. Nothing is read or rendered before the
// first drawing.
class Artwork {
 public:
  explicit Artwork(QString resource = {}) : resource_(std::move(resource)) {}

  bool isNull() const { return resource_.isEmpty(); }

  // The artwork's own size in logical pixels.
  QSize NaturalSize() const;

  // The artwork stretched over `target` (in the painter's logical coordinates), in as many
  // device pixels as the target covers, each pixel of the image on one device pixel.
  void Draw(QPainter& painter, const QRect& target);
  // The artwork at its natural size with its top-left corner at `at`.
  void Draw(QPainter& painter, const QPoint& at) { Draw(painter, QRect(at, NaturalSize())); }

  // The artwork as an image of exactly `pixels`.
  QImage Render(const QSize& pixels) const;

 private:
  QString resource_;
  mutable QSize natural_;
  QImage drawn_;  // the image drawn last, kept for the next painting at its size
};

// The artwork at its natural pixel size.
QImage RenderPicture(const QString& resource);

// A window's icon from its images. One image is scalable: each size that the desktop asks
// for is drawn from the artwork at that size. Several images are one drawing for each size
// (a 16-pixel and a 32-pixel one), so that the title bar and the task bar each show the
// image drawn for their size.
QIcon WindowIcon(const QStringList& images);

}  // namespace forms
