// Texts that hold no number, typed into each input of each step of every calculator
// window: each is a conversion failure, reported at once, and no field changes.
#include "app/startup.h"
#include "calculator_windows.h"
#include "support.h"

#include <QPointer>
#include <QTest>

using calculators::Field;

// Each row names one window, one step, one input of that step and one text. The windows stay open
// across all rows, so each row refills the fields it uses before clicking.
class TestBadInput : public QObject {
  Q_OBJECT
 private:
  // If the main window is destroyed before cleanupTestCase, the QPointer reads as null, and
  // deleting null does nothing.
  QPointer<Form10> main;
  // Indexed like calculators::Windows(): noNumber reaches a row's window as windows[window].
  std::vector<QWidget*> windows;  // open for the whole test, one for each entry

 private slots:
  void initTestCase() {
    StartUp();
    // A fixed default locale makes the samples that TypeSample writes with QLocale() the same on
    // every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    main = new Form10;
    for (const calculators::Window& w : calculators::Windows()) {
      windows.push_back(calculators::Open(*main, w));
    }
  }
  void cleanupTestCase() {
    CloseAllWindows();
    delete main;
  }

  void noNumber_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[] = {
        {"a million digits", QString(1'000'000, u'9')},
        {"a number and a million letters", u'5' + QString(999'999, u'x')},
        {"tab inside", QStringLiteral("4\t2")},
        {"line feed inside", QStringLiteral("4\n2")},
        {"carriage return inside", QStringLiteral("4\r2")},
        {"null inside", QString::fromUtf16(u"4\u00002", 3)},
        {"escape before", QStringLiteral("\x1b" "5")},
        {"delete inside", QStringLiteral("4\x7f" "2")},
        {"next line inside", QStringLiteral("4\u0085" "2")},
        {"Chinese", QStringLiteral("四十二")},
        {"Cyrillic", QStringLiteral("сорок два")},
        {"Arabic-Indic digits", QStringLiteral("٤٢")},
        {"Arabic decimal separator", QStringLiteral("4٫2")},
        {"Devanagari digits", QStringLiteral("४२")},
        {"fullwidth digits", QStringLiteral("４２")},
        // Direction marks elsewhere than at the start of the number or next to a sign.
        {"right-to-left mark before a blank", QStringLiteral("\u200F 42")},
        {"right-to-left mark after", QStringLiteral("42\u200F")},
        {"left-to-right mark inside", QStringLiteral("4\u200E" "2")},
        {"right-to-left override", QStringLiteral("\u202E" "42")},
        {"Arabic letter mark before the exponent's digits", QStringLiteral("4e\u061C" "2")},
        {"zero width space inside", QStringLiteral("4\u200B" "2")},
        {"byte order mark before", QStringLiteral("\uFEFF" "42")},
        {"no-break space inside", QStringLiteral("4\u00A0" "2")},
        {"lone surrogate", QString(QChar(0xD800)) + u'5'},
        {"lone minus", QStringLiteral("-")},
        {"lone minus between blanks", QStringLiteral("  -  ")},
        {"two minus signs", QStringLiteral("--5")},
        {"lone plus", QStringLiteral("+")},
        {"lone decimal separator", QStringLiteral(".")},
        {"exponent without digits", QStringLiteral("1e")},
        {"1e400", QStringLiteral("1e400")},
        {"-1e400", QStringLiteral("-1e400")},
        {"nan", QStringLiteral("nan")},
        {"NaN", QStringLiteral("NaN")},
        {"inf", QStringLiteral("inf")},
        {"-inf", QStringLiteral("-inf")},
        {"Infinity", QStringLiteral("Infinity")},
        {"infinity sign", QStringLiteral("∞")},
    };
    // Rows are windows × steps × inputs × the 38 texts. For example, a step with two inputs gives
    // 76 rows.
    const auto& entries = calculators::Windows();
    for (int w = 0; w < int(entries.size()); ++w) {
      for (int s = 0; s < int(entries[w].steps.size()); ++s) {
        const calculators::Step& step = entries[w].steps[s];
        for (int i = 0; i < int(step.inputs.size()); ++i) {
          for (const auto& [name, text] : texts) {
            // The tag names the window class, the button, the input and the text, so a failing row
            // says which case failed. The indices are what noNumber looks the case up by.
            QTest::addRow("%s %s %s %s", qPrintable(entries[w].className),
                          qPrintable(step.button), qPrintable(step.inputs[i]), name)
                << w << s << i << text;
          }
        }
      }
    }
  }

  // The other inputs hold their samples and the result field an earlier result.
  void noNumber() {
    QFETCH(int, window);
    QFETCH(int, step);
    QFETCH(int, input);
    QFETCH(QString, text);
    const calculators::Step& entry = calculators::Windows()[window].steps[step];
    QWidget* w = windows[window];
    // Every input gets its sample first. The next line then overwrites only the input under test,
    // so that one is the only field holding no number.
    calculators::TypeSample(w, entry, QLocale());
    Field(w, entry.inputs[input])->setText(text);
    // An earlier result goes in the result field, so the check after the click shows it was left
    // as it was rather than cleared or overwritten.
    Field(w, entry.result)->setText(entry.written);
    QCoreApplication::processEvents();  // the window shows what was typed

    QStringList before;
    // findChildren gives the same order both times, so before[i] and fields[i] are the same field.
    const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>();
    for (const QLineEdit* f : fields) before << f->text();
    // QLineEdit's default maximum length is 32767 characters. The two million-character texts pass
    // here only if the field allows more.
    QCOMPARE(Field(w, entry.inputs[input])->text(), text);

    // Made just before the click, so kinds holds what the click reported: exactly one conversion
    // failure and nothing else.
    FailureRecorder failures;
    calculators::Click(w, entry.button);
    QCOMPARE(failures.kinds, std::vector{lightning::FailureKind::Conversion});
    // The message names the field whose text changed.
    for (qsizetype i = 0; i < fields.size(); ++i) {
      QVERIFY2(fields[i]->text() == before[i], qPrintable(fields[i]->objectName()));
    }
  }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
