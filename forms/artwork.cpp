#include "forms/artwork.h"

#include "forms/svg_raster.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QXmlStreamReader>

namespace forms {
namespace {

// The raster that the build made of ":/assets/NAME.svg" as ":/assets/NAME" + suffix, or a
// null image where it made none.
QImage BuildRaster(const QString& resource, const QString& suffix) {
  const QResource raster(resource.chopped(resource.endsWith(QLatin1String(".svg")) ? 4 : 0) +
                         suffix);
  return raster.isValid() ? RasterFromStore(raster.uncompressedData()) : QImage();
}

// The artwork's own size: the width and height in pixels that its SVG's root element names,
// read without reading the drawing; Qt Svg's reading of the whole file where the root
// gives them otherwise.
QSize SvgSize(const QString& resource) {
  QFile file(resource);
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader svg(&file);
    if (svg.readNextStartElement() && svg.name() == u"svg") {
      bool wide = false;
      bool high = false;
      const QSize size(svg.attributes().value(QLatin1String("width")).toInt(&wide),
                       svg.attributes().value(QLatin1String("height")).toInt(&high));
      if (wide && high) return size;
    }
  }
  return QImageReader(resource, "svg").size();
}

// An icon drawn from its artwork at whatever size it is asked for. It names no sizes of
// its own, as an SVG icon does: the desktop asks for the sizes it shows.
class ArtworkIconEngine : public QIconEngine {
 public:
  explicit ArtworkIconEngine(const QString& resource) : artwork_(resource) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    QPixmap& pixmap = pixmaps_[quint64(size.width()) << 32 | quint32(size.height())];
    if (pixmap.isNull() && !size.isEmpty()) pixmap = QPixmap::fromImage(artwork_.Render(size));
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    artwork_.Draw(*painter, rect);
  }

  QIconEngine* clone() const override { return new ArtworkIconEngine(*this); }
  bool isNull() override { return false; }

 private:
  Artwork artwork_;
  QHash<quint64, QPixmap> pixmaps_;
};

}  // namespace

QSize Artwork::NaturalSize() const {
  if (!natural_.isValid()) natural_ = SvgSize(resource_);
  return natural_;
}

QImage Artwork::Render(const QSize& pixels) const {
  const QSize natural = NaturalSize();
  QString suffix = QStringLiteral("-%1x%2.raster").arg(pixels.width()).arg(pixels.height());
  if (pixels == natural) suffix = QStringLiteral(".raster");
  if (pixels == natural * 2) suffix = QStringLiteral("@2x.raster");
  const QImage raster = BuildRaster(resource_, suffix);
  if (!raster.isNull()) return raster;
  const QImage rendered = RenderSvg(resource_, pixels);
  if (rendered.isNull()) qWarning("The artwork %s could not be rendered", qPrintable(resource_));
  return rendered;
}

void Artwork::Draw(QPainter& painter, const QRect& target) {
  // The target's corners fall on device pixel edges rounded to the nearest; the image is
  // then placed with a plain shift, so that no pixel of it is resampled.
  const QTransform toDevice = painter.deviceTransform();
  const QRectF device = toDevice.mapRect(QRectF(target));
  const QPoint topLeft(qRound(device.left()), qRound(device.top()));
  const QSize pixels(qRound(device.right()) - topLeft.x(), qRound(device.bottom()) - topLeft.y());
  if (pixels.isEmpty()) return;
  if (drawn_.size() != pixels) drawn_ = Render(pixels);
  painter.save();
  painter.setWorldTransform(QTransform::fromTranslate(topLeft.x(), topLeft.y()) *
                            toDevice.inverted() * painter.worldTransform());
  painter.drawImage(QPoint(0, 0), drawn_);
  painter.restore();
}

QImage RenderPicture(const QString& resource) {
  const Artwork artwork(resource);
  return artwork.Render(artwork.NaturalSize());
}

QIcon WindowIcon(const QStringList& images) {
  if (images.size() == 1) {
    // Shared by every window with the same icon, so that each size is drawn once; let go
    // with the application, before the program's static objects.
    static QHash<QString, QIcon> icons;
    if (icons.isEmpty()) qAddPostRoutine([] { icons.clear(); });
    QIcon& icon = icons[images.front()];
    if (icon.isNull()) icon = QIcon(new ArtworkIconEngine(images.front()));
    return icon;
  }
  QIcon icon;
  for (const QString& image : images) icon.addPixmap(QPixmap::fromImage(RenderPicture(image)));
  return icon;
}

}  // namespace forms
