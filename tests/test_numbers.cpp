#include "lightning/failure.h"
#include "lightning/numbers.h"

#include <QTest>

#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

class TestNumbers : public QObject {
  Q_OBJECT
 private slots:
  void toNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> none;
    struct Case { const char* locale; const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"en_US", "42.274142080173", 42.274142080173},
        {"en_US", "  16.8872526495204", 16.8872526495204},
        {"en_US", "  -10.5356781117879  ", -10.5356781117879},
        {"en_US", "  0", 0.0},
        {"en_US", "1e+20", 1e20},
        {"en_US", "", none},
        {"en_US", "   ", none},
        {"en_US", "abc", none},
        {"en_US", "1,5", none},        // a group separator, never fifteen
        {"en_US", "1,000", none},
        {"en_US", "inf", none},
        {"en_US", "nan", none},
        {"en_US", "1e400", none},
        {"en_US", "-", none},
        {"en_US", "\t5", none},
        {"en_US", "5\n", none},
        {"id_ID", "42,274142080173", 42.274142080173},
        {"id_ID", "  -10,5356781117879", -10.5356781117879},
        {"id_ID", "1.5", none},        // a group separator there
        {"id_ID", "1.000", none},
    };
    for (const Case& c : cases) {
      QTest::addRow("%s '%s'", c.locale, c.text)
          << QString::fromLatin1(c.locale) << QString::fromLatin1(c.text) << c.value;
    }
  }
  void toNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QCOMPARE(lightning::ToNumber(text, QLocale(locale)), value);
    if (!value) {
      try {
        lightning::ReadNumber(text, QLocale(locale));
        QFAIL("no conversion failure");
      } catch (const lightning::Failure& f) {
        QCOMPARE(f.kind(), lightning::FailureKind::Conversion);
      }
    }
  }

  void toText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("Rs for 10 kA") << "en_US" << 42.27414208017296 << "42.274142080173";
    QTest::newRow("6.7") << "en_US" << 6.7 << "6.7";
    QTest::newRow("0") << "en_US" << 0.0 << "0";
    QTest::newRow("Rs for 100 kA") << "en_US" << 266.7318042708429 << "266.731804270843";
    QTest::newRow("no group separator") << "en_US" << 1255.77 << "1255.77";
    QTest::newRow("negative") << "en_US" << -10.53567811178786 << "-10.5356781117879";
    QTest::newRow("Indonesian") << "id_ID" << 1255.77 << "1255,77";
    QTest::newRow("Indonesian Rs") << "id_ID" << 42.27414208017296 << "42,274142080173";
  }
  void toText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(lightning::ToText(value, QLocale(locale)), text);
  }

  void angleText() {
    QCOMPARE(lightning::AngleText(0, QLocale("en_US")), QString("  0"));
    QCOMPARE(lightning::AngleText(62.59590946087481, QLocale("en_US")), QString("  62.5959094608748"));
  }

  // Every text written reads back, with or without two leading blanks, as the number
  // rounded to the digits shown.
  void roundTrip() {
    const double values[] = {0.0, -0.0, 6.7, 42.27414208017296, -10.53567811178786, 1e-5,
                             1.5e-300, 4.9e-324, 123456789012345678.0, 1e20, -2.7e247,
                             1.7976931348623157e308, 90.04565, 1.0 / 3.0};
    for (const char* name : {"en_US", "id_ID", "de_DE", "fr_FR"}) {
      const QLocale locale(QString::fromLatin1(name));
      for (double v : values) {
        const QString text = lightning::ToText(v, locale);
        for (const QString& t : {text, QStringLiteral("  ") + text}) {
          const std::optional<double> back = lightning::ToNumber(t, locale);
          QVERIFY2(back && (*back == v || std::abs(*back - v) <= 1e-14 * std::abs(v)),
                   qPrintable(QString("%1: '%2'").arg(name, t)));
        }
      }
    }
  }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
