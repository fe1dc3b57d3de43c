// The artwork drawn sharp at the device pixel ratio of the screen. ctest runs this program
// once for each ratio, 1, 1.25, 1.5 and 2, through QT_SCALE_FACTOR: the pictures must keep
// their logical places and sizes and put every pixel of their artwork on one device pixel.
#include "windows/form10.h"
#include "app/startup.h"
#include "windows/frm_sudut.h"
#include "windows/frm_vertikal.h"
#include "forms/svg_raster.h"
#include "support.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr QRgb kWhite = 0xffffffff;

// The colours met along a row or a column of device pixels, each run of one colour with
// its length.
struct Run {
  QRgb colour;
  int length;
};

std::vector<Run> Runs(const QImage& image, QPoint from, QPoint to) {
  auto sign = [](int d) { return (d > 0) - (d < 0); };
  const QPoint step(sign(to.x() - from.x()), sign(to.y() - from.y()));
  std::vector<Run> runs;
  for (QPoint p = from;; p += step) {
    const QRgb colour = image.pixel(p) | 0xff000000;
    if (runs.empty() || runs.back().colour != colour) {
      runs.push_back({colour, 1});
    } else {
      ++runs.back().length;
    }
    if (p == to) break;
  }
  return runs;
}

QString Describe(const std::vector<Run>& runs) {
  QStringList parts;
  for (const Run& run : runs) {
    parts << QStringLiteral("%1×%2").arg(run.colour, 6, 16).arg(run.length);
  }
  return parts.join(QLatin1String(", "));
}

// The device pixel of a point in logical pixels of the window.
QPoint Device(QPointF logical, qreal ratio) {
  return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

}  // namespace

class TestArtwork : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    StartUp();
    ratio = qApp->devicePixelRatio();
    qInfo("device pixel ratio %g", ratio);
  }
  void cleanup() { CloseAllWindows(); }

  // What the build drew is what the artwork shows when it is rendered while the program
  // runs, pixel for pixel: every picture at its natural size (as Qt Svg reads it) and at
  // twice it, and the program's icon at the sizes of the desktop's icon theme.
  void rastersAreTheArtwork_data() {
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("pixels");
    for (const QString& name : QDir(":/assets").entryList({"*.svg"})) {
      const QString svg = ":/assets/" + name;
      const QSize natural = QImageReader(svg).size();
      QVERIFY(!natural.isEmpty());
      QCOMPARE(forms::Artwork(svg).NaturalSize(), natural);  // as Qt Svg reads it
      QTest::newRow(qPrintable(name)) << svg << natural;
      QTest::newRow(qPrintable(name + " @2x")) << svg << natural * 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      QTest::newRow(qPrintable(QStringLiteral("program icon %1").arg(size)))
          << ":/assets/form10-icon.svg" << QSize(size, size);
    }
  }
  void rastersAreTheArtwork() {
    QFETCH(QString, svg);
    QFETCH(QSize, pixels);
    const QImage raster = forms::Artwork(svg).Render(pixels);
    QCOMPARE(raster.size(), pixels);
    QCOMPARE(raster.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             forms::RenderSvg(svg, pixels));
  }

  // The main window's picture covers the device pixels of its logical place, and shows the
  // artwork rendered at exactly that many pixels, unresampled.
  void mainPictureOnePixelForEachDevicePixel() {
    auto* main = new Form10;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QWidget* image = main->controls().Find("Image1");
    QCOMPARE(image->size(), QSize(242, 228));
    QImage shot = main->grab().toImage();
    QCOMPARE(shot.size(), main->size() * ratio);
    shot.setDevicePixelRatio(1);
    const QPointF corner(image->mapTo(main, QPoint(0, 0)));
    const QRectF place(corner * ratio, QSizeF(242, 228) * ratio);
    const QPoint topLeft(qRound(place.left()), qRound(place.top()));
    const QRect device(topLeft, QPoint(qRound(place.right()) - 1, qRound(place.bottom()) - 1));
    QCOMPARE(shot.copy(device).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             forms::RenderSvg(":/assets/form10-picture.svg", device.size()));
  }

  // Across an edge of a diagram the colour changes within one device pixel: the artwork is
  // not an enlarged smaller picture, whose edges would spread over two or three pixels.
  void diagramEdgesStaySharp_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPointF>("from");  // logical pixels in the window, on the first colour
    QTest::addColumn<QPointF>("to");    // on the second
    QTest::addColumn<QRgb>("first");
    QTest::addColumn<QRgb>("second");
    // The vertical section's grey ground strip, from the white above it (picture rows 247
    // and 248) into its top edge at row 249; Image1 lies at (96, 48) in the window.
    QTest::newRow("vertical section, ground strip") << "Frm_Vertikal" << QPointF(250.5, 295.5)
                                                    << QPointF(250.5, 300.5) << kWhite
                                                    << QRgb(0xffb4b4b4);
  }
  void diagramEdgesStaySharp() {
    QFETCH(QRgb, first);
    QFETCH(QRgb, second);
    const std::vector<Run> runs = ScanRow();
    const QString seen = Describe(runs);
    QVERIFY2(runs.size() == 2 || (runs.size() == 3 && runs[1].length == 1), qPrintable(seen));
    QVERIFY2(runs.front().colour == first && runs.back().colour == second, qPrintable(seen));
  }

  // A mark is as thick in device pixels as it is drawn, times the ratio: its full pixels and
  // the share of ink in the one pixel of mixed colour that it may have on either side add up
  // to its width. (The ink's share of a mixed pixel is read from its green, which the white
  // ground has full and the inks have next to none of.)
  void marksStayAsThinAsDrawn_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPointF>("from");  // logical pixels in the window, on white
    QTest::addColumn<QPointF>("to");    // on white beyond the mark
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<double>("width");   // in logical pixels
    QTest::addColumn<double>("within");  // device pixels
    // The distance S of the vertical section, a red line 3 pixels wide at row 320, drawn
    // over the diagram without smoothing: its edges fall on whole device pixels.
    QTest::newRow("vertical section, S") << "Frm_Vertikal" << QPointF(250.5, 315.5)
                                         << QPointF(250.5, 324.5) << QRgb(0xffff0000) << 3.0
                                         << 0.5;
    // The red arrow h of the strike distance diagram: 3 of its 663 pixels, stretched to the
    // control's 647.
    QTest::newRow("strike distance, arrow h") << "Frm_Sudut" << QPointF(218.5, 334.5)
                                              << QPointF(232.5, 334.5) << QRgb(0xffe01010)
                                              << 3.0 * 647 / 663 << 0.25;
    // Its ground line, 2 of its 487 pixels high, stretched to the control's 447.
    QTest::newRow("strike distance, ground line") << "Frm_Sudut" << QPointF(170.5, 424.5)
                                                  << QPointF(170.5, 436.5) << QRgb(0xff000000)
                                                  << 2.0 * 447 / 487 << 0.25;
  }
  void marksStayAsThinAsDrawn() {
    QFETCH(QRgb, ink);
    QFETCH(double, width);
    QFETCH(double, within);
    const std::vector<Run> runs = ScanRow();
    const QString seen = Describe(runs);
    QVERIFY2(runs.front().colour == kWhite && runs.back().colour == kWhite, qPrintable(seen));
    const auto mark =
        std::find_if(runs.begin(), runs.end(), [&](const Run& r) { return r.colour == ink; });
    QVERIFY2(mark != runs.end(), qPrintable(seen));
    QVERIFY2(mark - runs.begin() <= 2 && runs.end() - mark <= 3, qPrintable(seen));
    double thickness = 0;
    for (auto run = runs.begin() + 1; run + 1 != runs.end(); ++run) {
      QVERIFY2(run == mark || run->length == 1, qPrintable(seen));
      thickness += run->length * (255.0 - qGreen(run->colour)) / (255.0 - qGreen(ink));
    }
    QVERIFY2(std::abs(thickness - width * ratio) <= within,
             qPrintable(QStringLiteral("%1 device pixels thick: %2").arg(thickness).arg(seen)));
  }

  // The program's icon, and the main window's, is drawn from its artwork at whatever size
  // the desktop asks for, not enlarged from a smaller image.
  void programIconAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
      QTest::newRow(qPrintable(QString::number(size))) << size;
    }
  }
  void programIconAtEverySize() {
    QFETCH(int, size);
    const QImage image = Form10::Icon().pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             forms::RenderSvg(":/assets/form10-icon.svg", QSize(size, size)));
    auto* main = new Form10;
    QCOMPARE(main->windowIcon().cacheKey(), Form10::Icon().cacheKey());
    delete main;
  }

 private:
  // The colours along the current row's line, from `from` to `to`, in its window as it
  // first opens.
  std::vector<Run> ScanRow() {
    QFETCH(QString, window);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    return Runs(Shot(window), Device(from, ratio), Device(to, ratio));
  }

  // A picture of a calculator window as it first opens, in device pixels.
  QImage Shot(const QString& window) {
    std::unique_ptr<QWidget> shown;
    if (window == "Frm_Vertikal") shown = std::make_unique<Frm_Vertikal>();
    if (window == "Frm_Sudut") shown = std::make_unique<Frm_Sudut>();
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown.get())) return {};
    return shown->grab().toImage();
  }

  qreal ratio = 1;
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
