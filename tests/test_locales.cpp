// The steps of every calculator window in the number formats of English, Indonesian,
// German and French users: each step reads what the earlier steps wrote, and a number
// written with another format's separators is a conversion failure, never another value.
// So do the vertical window's steps in formats whose signs carry a direction mark or whose
// exponent is more than a letter, with a negative angle and an Rs written with an exponent,
// and typed with the letter "e" and a minus as people of any format may type it.
#include "app/startup.h"
#include "calculator_windows.h"
#include "support.h"

#include <QMap>
#include <QPointer>
#include <QTest>

#include <algorithm>

using calculators::Field;
using calculators::Localised;

// Inputs typed otherwise than their samples before the steps run: field name and text in
// English number format.
using Typed = QMap<QString, QString>;

class TestLocales : public QObject {
  Q_OBJECT
 private:
  QPointer<Form10> main;

 private slots:
  void initTestCase() {
    StartUp();
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void init() { main = new Form10; }
  void cleanup() {
    CloseAllWindows();
    delete main;
    QLocale::setDefault(QLocale::c());
  }

  void steps_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("step");
    QTest::addColumn<Typed>("typed");      // inputs typed otherwise before the steps run
    QTest::addColumn<QString>("field");    // an input typed otherwise just before the step
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");  // empty: the step fails with a conversion failure

    // The decimal separator of the other formats, and the group separator of each.
    struct Format { const char* name; QString otherDecimal; QString group; };
    const Format formats[] = {
        {"en_US", ",", ","},
        {"id_ID", ".", "."},
        {"de_DE", ".", "."},
        {"fr_FR", ".", QStringLiteral("\u202F")},  // a narrow no-break space
    };
    const auto& windows = calculators::Windows();
    for (const Format& f : formats) {
      const QLocale locale(QString::fromLatin1(f.name));
      QCOMPARE(locale.groupSeparator(), f.group);
      for (int w = 0; w < int(windows.size()); ++w) {
        const auto& steps = windows[w].steps;
        for (int s = 0; s < int(steps.size()); ++s) {
          const auto& step = steps[s];
          const QString name = windows[w].className + " " + step.button;
          QTest::addRow("%s %s", f.name, qPrintable(name))
              << f.name << w << s << Typed() << QString() << QString()
              << Localised(step.written, locale);
          for (const QString& input : step.inputs) {
            const QString failures[][2] = {
                {"other decimal separator", "2" + f.otherDecimal + "5"},
                {"group separator", "1" + f.group + "234"},
                {"blank as group separator", "1 234"},
            };
            for (const auto& [what, text] : failures) {
              QTest::addRow("%s %s %s %s", f.name, qPrintable(name), qPrintable(input),
                            qPrintable(what))
                  << f.name << w << s << Typed() << input << text << QString();
            }
          }
        }
      }
    }

    // Right-to-left formats write a direction mark with each sign (Hebrew, Arabic, Persian),
    // and Arabic, Persian and Swedish write the exponent otherwise than with a letter.
    const auto vertical = std::find_if(windows.begin(), windows.end(), [](const auto& w) {
      return w.className == QStringLiteral("Frm_Vertikal");
    });
    QVERIFY(vertical != windows.end());
    const int v = int(vertical - windows.begin());
    const auto& steps = vertical->steps;
    const QString current = steps[0].inputs[0];
    const QString height = steps[1].inputs[0];
    const QString strikeDistance = steps[1].inputs[1];
    for (const char* name : {"he_IL", "ar_EG", "fa_IR", "sv_SE"}) {
      const QLocale locale(QString::fromLatin1(name));
      for (int s = 0; s < int(steps.size()); ++s) {
        QTest::addRow("%s %s %s", name, qPrintable(vertical->className),
                      qPrintable(steps[s].button))
            << name << v << s << Typed() << QString() << QString()
            << Localised(steps[s].written, locale);
      }
      // I = 10 kA and h = 50 m: h lies above Rs, the angle is negative.
      QTest::addRow("%s negative angle", name)
          << name << v << 1 << Typed{{height, "50"}} << QString() << QString()
          << Localised("  -10.5356781117879", locale);
      // I = 0.000000001 kA: Rs is written with an exponent, and the angle step reads it
      // back; with h = 0.0000001 m, Rs and h are those of the samples times 10^-8.
      QTest::addRow("%s Rs with an exponent", name)
          << name << v << 0 << Typed{{current, "0.000000001"}} << QString() << QString()
          << Localised("4.22741420801729e-07", locale);
      QTest::addRow("%s angle from an Rs with an exponent", name)
          << name << v << 1 << Typed{{current, "0.000000001"}, {height, "0.0000001"}}
          << QString() << QString() << Localised("  49.7944287582821", locale);
      // The same Rs typed as people of any format may type it: the letter "e", a
      // right-to-left mark and "−" (U+2212) as the minus.
      QTest::addRow("%s angle from an Rs typed with e and a marked minus", name)
          << name << v << 1 << Typed{{height, "0.0000001"}} << strikeDistance
          << Localised("4.22741420801729", locale) + "e\u200F\u2212" + Localised("07", locale)
          << Localised("  49.7944287582821", locale);
    }
  }

  // Runs the earlier steps of the window with their samples, then the step with its own;
  // an input that an earlier step writes is read as that step wrote it. Inputs typed
  // otherwise take the place of their samples, and what an earlier step writes from them
  // is not its sample's result.
  void steps() {
    QFETCH(QString, locale);
    QFETCH(int, window);
    QFETCH(int, step);
    QFETCH(Typed, typed);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const QLocale format(locale);
    QLocale::setDefault(format);
    const calculators::Window& entry = calculators::Windows()[window];
    QWidget* w = calculators::Open(*main, entry);

    FailureRecorder failures;
    QStringList writtenByEarlier;
    QStringList otherwise = typed.keys();  // fields that do not hold a sample's text
    for (int s = 0; s <= step; ++s) {
      const calculators::Step& current = entry.steps[s];
      bool fromSamples = true;
      for (qsizetype i = 0; i < current.inputs.size(); ++i) {
        const QString& input = current.inputs[i];
        fromSamples = fromSamples && !otherwise.contains(input);
        if (!writtenByEarlier.contains(input)) {
          Field(w, input)->setText(Localised(typed.value(input, current.sample[i]), format));
        }
      }
      if (s < step) {
        calculators::Click(w, current.button);
        if (fromSamples) {
          QCOMPARE(Field(w, current.result)->text(), Localised(current.written, format));
        } else {
          otherwise << current.result;
        }
        writtenByEarlier << current.result;
      }
    }

    const calculators::Step& current = entry.steps[step];
    QLineEdit* result = Field(w, current.result);
    if (!field.isEmpty()) {
      Field(w, field)->setText(text);
      result->setText(QStringLiteral("kept"));
    }
    calculators::Click(w, current.button);
    if (written.isEmpty()) {
      QCOMPARE(failures.kinds, std::vector{lightning::FailureKind::Conversion});
      QCOMPARE(result->text(), QStringLiteral("kept"));
    } else {
      QVERIFY(failures.kinds.empty());
      QCOMPARE(result->text(), written);
    }
  }
};

QTEST_MAIN(TestLocales)
#include "test_locales.moc"
