// The steps of every calculator window in the number formats of English, Indonesian,
// German and French users: each step reads what the earlier steps wrote, and a number
// written with another format's separators is a conversion failure, never another value.
#include "app/startup.h"
#include "calculator_windows.h"
#include "support.h"

#include <QPointer>
#include <QTest>

using calculators::Field;
using calculators::Localised;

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
    QTest::addColumn<QString>("field");    // an input typed otherwise than its sample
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
              << f.name << w << s << QString() << QString() << Localised(step.written, locale);
          for (const QString& input : step.inputs) {
            const QString failures[][2] = {
                {"other decimal separator", "2" + f.otherDecimal + "5"},
                {"group separator", "1" + f.group + "234"},
                {"blank as group separator", "1 234"},
            };
            for (const auto& [what, text] : failures) {
              QTest::addRow("%s %s %s %s", f.name, qPrintable(name), qPrintable(input),
                            qPrintable(what))
                  << f.name << w << s << input << text << QString();
            }
          }
        }
      }
    }
  }

  // Runs the earlier steps of the window with their samples, then the step with its own;
  // an input that an earlier step writes is read as that step wrote it.
  void steps() {
    QFETCH(QString, locale);
    QFETCH(int, window);
    QFETCH(int, step);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const QLocale format(locale);
    QLocale::setDefault(format);
    const calculators::Window& entry = calculators::Windows()[window];
    QWidget* w = calculators::Open(*main, entry);

    FailureRecorder failures;
    QStringList writtenByEarlier;
    for (int s = 0; s <= step; ++s) {
      const calculators::Step& current = entry.steps[s];
      for (qsizetype i = 0; i < current.inputs.size(); ++i) {
        if (!writtenByEarlier.contains(current.inputs[i])) {
          Field(w, current.inputs[i])->setText(Localised(current.sample[i], format));
        }
      }
      if (s < step) {
        calculators::Click(w, current.button);
        QCOMPARE(Field(w, current.result)->text(), Localised(current.written, format));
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
