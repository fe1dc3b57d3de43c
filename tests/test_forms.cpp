/*
 * Checks that WrapAtBlanks breaks row-label text into lines only at blanks. Each row gives the
 * text, the string whose measured width sets the label width, and the expected lines. The test
 * measures both in the same Garamond 8.25 font, so a line fits exactly when it is no wider than
 * `fits`.
 */
#include "app/startup.h"
#include "forms/build.h"

#include <QTest>

class TestForms : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { StartUp(); }

  // The label is as wide as the text `fits` in the font of the row labels, so the cases
  // hold whatever the glyphs measure.
  void labelsWrapAtBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("hyphenated word kept whole") << "toko barang-barang berharga" << "toko barang-"
                                                << QStringList{"toko", "barang-barang", "berharga"};
    QTest::newRow("hyphenated word fits") << "toko barang-barang berharga" << "toko barang-barang"
                                          << QStringList{"toko barang-barang", "berharga"};
    QTest::newRow("double blank inside a line") << "toko,  industri kecil" << "toko,  industri"
                                                << QStringList{"toko,  industri", "kecil"};
    QTest::newRow("blanks at a break dropped") << "toko,  industri kecil" << "toko,"
                                               << QStringList{"toko,", "industri", "kecil"};
    // "Tower/Finial" is wider than "Tower/", yet it stays whole on its own line: no break is made
    // at "/".
    QTest::newRow("word wider than the label alone") << "Tower/Finial (m)" << "Tower/"
                                                     << QStringList{"Tower/Finial", "(m)"};
    // The final blank is kept even though "meledak " is wider than the label.
    QTest::newRow("trailing blank kept") << "meledak " << "meledak" << QStringList{"meledak "};
  }
  void labelsWrapAtBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(forms::ToQFont(forms::Garamond(8.25)));
    // Both the width and the wrapping use the same metrics, so the cases do not depend on absolute
    // glyph sizes.
    QCOMPARE(forms::WrapAtBlanks(text, metrics, metrics.horizontalAdvance(fits)), lines);
  }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
