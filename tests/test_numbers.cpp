#include "lightning/failure.h"
#include "lightning/numbers.h"
#include "shown.h"

#include <QTest>

#include <cmath>
#include <limits>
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
        // Pasted from a spreadsheet: white space around the number, never inside it.
        {"en_US", "\t5", 5.0},
        {"en_US", "5\n", 5.0},
        {"en_US", "42.5\r\n", 42.5},
        {"en_US", "\t-42.5\t", -42.5},
        {"en_US", " \n 42.5 \n ", 42.5},
        {"en_US", "\u00A042.5\u2029", 42.5},  // a no-break space, a paragraph end
        {"en_US", "4\t2", none},
        {"en_US", "4\n2", none},
        {"en_US", "4 2", none},
        {"en_US", "-\t42", none},
        {"en_US", "1e\n5", none},
        {"en_US", "\t\r\n", none},
        {"en_US", "\x1b" "5", none},  // control characters that are no white space
        {"en_US", "5\x7f", none},
        {"id_ID", "42,274142080173", 42.274142080173},
        {"id_ID", "  -10,5356781117879", -10.5356781117879},
        {"id_ID", "1.5", none},        // a group separator there
        {"id_ID", "1.000", none},
        {"id_ID", "\t42,5\n", 42.5},
        // The signs and exponents that Qt writes with more than one character.
        {"he_IL", "\u200E-10.5", -10.5},
        {"he_IL", "-10.5", -10.5},
        {"he_IL", "\u200E" "10.5", 10.5},  // a direction mark at the start, without a sign
        {"he_IL", "1E\u200E-06", 1e-6},
        {"ar_EG", "\u061C-\u0661\u0660\u066B\u0665", -10.5},
        {"ar_EG", "\u0669\u066B\u0664\u0627\u0633\u061C-\u0660\u0666", 9.4e-6},
        {"ar_EG", "\u0669\u066B\u0664\u0627\u061C-\u0660\u0666", none},  // half an exponent
        {"fa_IR", "\u06F9\u066B\u06F4\u00D7\u06F1\u06F0^\u200E\u2212\u06F0\u06F6", 9.4e-6},
        {"sv_SE", "9,4\u00D710^\u221206", 9.4e-6},
        {"sv_SE", "\u22129,4\u00D710^+300", -9.4e300},
        {"sv_SE", "9,4\u00D710^", none},
        {"sv_SE", "9,4\u00D7" "10", none},
        {"sv_SE", "\u00D710^5", none},
    };
    for (const Case& c : cases) {
      const QString text = QString::fromUtf8(c.text);
      QTest::addRow("%s %s", c.locale, qPrintable(Shown(text)))
          << QString::fromLatin1(c.locale) << text << c.value;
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
    QTest::newRow("the largest double") << "en_US" << 1.7976931348623157e308
                                        << "1.79769313486231E+308";
    QTest::newRow("the most negative double") << "de_DE" << -1.7976931348623157e308
                                              << "-1,79769313486231E+308";
    // Qt's own signs, digits and exponents, direction marks and all.
    QTest::newRow("Hebrew negative") << "he_IL" << -10.53567811178786
                                     << "\u200E-10.5356781117879";
    QTest::newRow("Swedish exponent") << "sv_SE" << 9.464101615137754e-06
                                      << "9,46410161513775\u00D710^\u221206";
    QTest::newRow("Arabic negative exponent")
        << "ar_EG" << -1.5e-300
        << "\u061C-\u0661\u066B\u0665\u0627\u0633\u061C-\u0663\u0660\u0660";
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

  // One row for each number format that Qt knows.
  void roundTrip_data() {
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
      QTest::addRow("%s_%s_%s", qPrintable(QLocale::languageToCode(locale.language())),
                    qPrintable(QLocale::scriptToCode(locale.script())),
                    qPrintable(QLocale::territoryToCode(locale.territory())))
          << locale;
    }
  }
  // Every text written reads back as the same double as its 15 digits read in the C
  // format (a negative zero may read back as zero: they compare equal); next to the
  // largest double, whose 15 digits lie beyond the range, as the largest 15 digits within
  // it. So it does as the angle field shows it, after two blanks, and pasted with a tab
  // before and a line end after. No text holds a group separator, and a negative number's
  // starts with the format's minus sign.
  void roundTrip() {
    QFETCH(QLocale, locale);
    constexpr double largest = std::numeric_limits<double>::max();
    const double values[] = {0.0, -0.0, 6.7, 42.27414208017296, -10.53567811178786,
                             -62.59590946087481, 1e-5, 9.464101615137754e-06, -9.4641e-06,
                             1e-300, -1e-300, 1.5e-300, 4.9e-324, -4.9e-324,
                             123456789012345678.0, 1e20, 1e300, -1e300, -2.7e247, largest,
                             -largest, std::nextafter(largest, 0.0), 1.79769313486231e308,
                             90.04565, 1.0 / 3.0, 1255.77, -266731.804270843};
    for (double v : values) {
      bool inRange = false;
      double shown = QLocale::c().toDouble(QString::number(v, 'g', 15), &inRange);
      if (!inRange) shown = std::copysign(1.79769313486231e308, v);
      const QString text = lightning::ToText(v, locale);
      QVERIFY2(!text.contains(locale.groupSeparator()) &&
                   text.startsWith(locale.negativeSign()) == (v < 0),
               qPrintable(QString("%1 as %2").arg(QString::number(v, 'g', 17), Shown(text))));
      for (const QString& t : {text, lightning::AngleText(v, locale), "\t" + text + "\r\n"}) {
        const std::optional<double> back = lightning::ToNumber(t, locale);
        QVERIFY2(back == shown, qPrintable(QString("%1 as %2 reads back as %3")
                                               .arg(QString::number(v, 'g', 17), Shown(t),
                                                    back ? QString::number(*back, 'g', 17)
                                                         : QStringLiteral("no number"))));
      }
    }
  }

  // Numbers as people of each format type them: the exponent as the format writes it or
  // the letter "e" in either case, the minus as the format writes it, as "-" or as "−",
  // with direction marks at the start and next to a sign or without. And what stays no
  // number: a group separator, another format's decimal separator, white space inside the
  // number (after a mark at the start too), a direction mark elsewhere, "inf", "nan" and
  // numbers beyond the range.
  void typed_data() { roundTrip_data(); }
  void typed() {
    QFETCH(QLocale, locale);
    const auto digits = [&](double v) { return lightning::ToText(v, locale); };
    const QString mantissa = digits(1.5), power = digits(7), beyond = digits(400);
    const QString marks[] = {"\u200E", "\u200F", "\u061C"};
    const QString starts[] = {"", "\u200E", "\u200F", "\u061C", "\u200F\u200E"};
    const QString exponents[] = {locale.exponential(), "e", "E"};
    const QString minusSigns[] = {locale.negativeSign(), "-", "\u2212", "\u200F-",
                                  "\u200E\u2212", "-\u061C", "\u061C\u200E-\u200F"};
    const QString plusSigns[] = {locale.positiveSign(), "+", "\u200E+\u200F"};

    QList<std::pair<QString, std::optional<double>>> texts;
    for (const QString& start : starts) {
      texts.append({start + mantissa, 1.5});
      for (const QString& e : exponents) texts.append({start + mantissa + e + power, 1.5e7});
      for (const QString& minus : minusSigns) {
        texts.append({start + minus + mantissa, -1.5});
        for (const QString& e : exponents) {
          texts.append({start + minus + mantissa + e + minus + power, -1.5e-7});
        }
      }
      for (const QString& plus : plusSigns) {
        for (const QString& e : exponents) {
          texts.append({start + plus + mantissa + e + plus + power, 1.5e7});
        }
      }
    }

    const std::optional<double> none;
    texts.append({digits(1) + locale.groupSeparator() + digits(234), none});
    for (const QString separator : {".", ",", "\u066B"}) {
      if (separator != locale.decimalPoint()) {
        texts.append({digits(2) + separator + digits(5), none});
      }
    }
    for (const QString& minus : {locale.negativeSign(), QStringLiteral("-")}) {
      texts.append({minus + " " + mantissa, none});
      texts.append({mantissa + locale.exponential() + minus + " " + power, none});
    }
    for (const QString& e : exponents) {
      texts.append({mantissa + " " + e + power, none});
      texts.append({mantissa + e + beyond, none});
      texts.append({marks[1] + "-" + mantissa + e + marks[0] + "+" + beyond, none});
    }
    for (const QString& mark : marks) {
      texts.append({mark + " " + mantissa, none});
      texts.append({mark + "\t-" + mantissa, none});
      texts.append({digits(1) + mark + digits(5), none});
      texts.append({mantissa + mark, none});
      texts.append({mantissa + locale.exponential() + mark + power, none});
      texts.append({mantissa + "E" + mark + power, none});
      texts.append({mark, none});
      texts.append({mark + locale.negativeSign() + mark, none});
      for (const char* word : {"inf", "-inf", "nan", "-nan"}) texts.append({mark + word, none});
    }

    QStringList wrong;
    for (const auto& [text, value] : texts) {
      const std::optional<double> read = lightning::ToNumber(text, locale);
      if (read != value) {
        wrong << QString("%1 reads as %2").arg(Shown(text), read ? QString::number(*read, 'g', 17)
                                                                 : QStringLiteral("no number"));
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
  }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
