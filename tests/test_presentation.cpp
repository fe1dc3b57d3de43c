// What a user sees and hears of every window: results shown from their first character,
// and what a screen reader is told of each window, field, check box and frame.
#include "app/startup.h"
#include "calculator_windows.h"
#include "forms/picture.h"
#include "support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTest>

#include <set>

namespace {

// Whether a field shows its text from the first character, as the user sees it: the left
// part of the field looks as it does when the field holds no more than a start of the
// text that fits well within it.
bool ShowsFromStart(QLineEdit* field) {
  const QString text = field->text();
  const int cursor = field->cursorPosition();
  const QFontMetrics metrics(field->font());
  QString start = text;
  while (!start.isEmpty() && metrics.horizontalAdvance(start) > field->width() / 2) start.chop(1);
  const QRect compared(0, 0, metrics.horizontalAdvance(start), field->height());
  const QImage shown = field->grab(compared).toImage();
  field->setText(start);
  const QImage expected = field->grab(compared).toImage();
  field->setText(text);
  field->setCursorPosition(cursor);
  return shown == expected;
}

QString Name(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class TestPresentation : public QObject {
  Q_OBJECT
 private:
  QPointer<Form10> main;

  // The main window and every window its menu opens.
  QList<QWidget*> AllWindows() {
    QList<QWidget*> windows{main.data()};
    for (const calculators::Window& entry : calculators::Windows()) {
      windows << calculators::Open(*main, entry);
    }
    return windows;
  }

 private slots:
  void initTestCase() {
    StartUp();
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void init() {
    main = new Form10;
    main->show();
  }
  void cleanup() {
    CloseAllWindows();
    delete main;
  }

  // Every step's result, however much wider than its field, shows from its first digit,
  // the angle's two blanks included.
  void resultsShowFromTheirStart() {
    FailureRecorder failures;
    int wider = 0;
    for (const calculators::Window& entry : calculators::Windows()) {
      QWidget* w = calculators::Open(*main, entry);
      QVERIFY(QTest::qWaitForWindowExposed(w));
      for (const calculators::Step& step : entry.steps) {
        calculators::TypeSample(w, step, QLocale());
        calculators::Click(w, step.button);
        QLineEdit* result = calculators::Field(w, step.result);
        QCOMPARE(result->text(), step.written);
        const QString where = entry.className + " " + step.result;
        QVERIFY2(result->cursorPosition() == 0, qPrintable(where));
        QVERIFY2(ShowsFromStart(result), qPrintable(where));
        wider += QFontMetrics(result->font()).horizontalAdvance(step.written) >
                 result->contentsRect().width();
      }
    }
    QVERIFY(failures.kinds.empty());
    QVERIFY(wider >= 3);  // the angle of the vertical window and the ESE radii among them
  }

  // Every field, check box and picture has a name of its own: not empty, not the caption
  // of a frame, and not the name of another control of its window; every picture is an
  // image. Every frame is called by its caption, and no other control by a frame's
  // caption. Every window is a window called by its caption.
  void namesForAssistiveTechnology() {
    for (QWidget* window : AllWindows()) {
      const QString where = window->metaObject()->className();
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
      QCOMPARE(face->role(), QAccessible::Window);
      QCOMPARE(face->text(QAccessible::Name), window->windowTitle());

      std::set<QString> captions;
      for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        QCOMPARE(Name(frame), frame->title());
        if (!frame->title().isEmpty()) captions.insert(frame->title());
      }
      QList<QWidget*> named;
      for (QLineEdit* field : window->findChildren<QLineEdit*>()) named << field;
      for (QCheckBox* box : window->findChildren<QCheckBox*>()) named << box;
      const QList<forms::Picture*> pictures = window->findChildren<forms::Picture*>();
      for (forms::Picture* picture : pictures) {
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
        named << picture;
      }
      QVERIFY2(!pictures.isEmpty() || where == "Frm_PUIPP", qPrintable(where));
      std::set<QString> names;
      for (QWidget* control : named) {
        const QString name = Name(control);
        const QString what = where + " " + control->objectName() + ": \"" + name + "\"";
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
        QVERIFY2(names.insert(name).second, qPrintable(what));
      }
      for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(control)) continue;
        const QString name = Name(control);
        const QString what = where + " " + control->objectName() + ": \"" + name + "\"";
        QVERIFY2(!captions.count(name), qPrintable(what));
      }
    }
  }

  // A few names as a user of a screen reader hears them.
  void namesOfFields_data() {
    QTest::addColumn<int>("window");  // in the calculators' list
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("current, named by its label") << 0 << "Text1" << "Arus Petir (kA)";
    QTest::newRow("height, label that wraps") << 0 << "Text3" << "Tinggi Tower/ Finial (m)";
    QTest::newRow("a result") << 1 << "Text4" << "Hasil Jarak Sambar Rs (m)";
    QTest::newRow("ESE streamer length") << 3 << "Text5" << "dL (m)";
    QTest::newRow("diagram") << 3 << "Image1"
                             << "Diagram Radius Attractive ESE dan Air Terminal Konvensional";
    QTest::newRow("hazard row") << 4 << "Check9"
                                << "Bangunan dengan konstruksi beton bertulang atau rangka besi "
                                   "dengan atap dari logam";
  }
  void namesOfFields() {
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* w = calculators::Open(*main, calculators::Windows()[window]);
    QCOMPARE(Name(w->findChild<QWidget*>(control)), name);
  }

  // The program calls itself by its name, and its windows are its children; the windows
  // without an icon of their own show the program's.
  void theProgram() {
    const QList<QWidget*> windows = AllWindows();
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    QCOMPARE(program->role(), QAccessible::Application);
    QCOMPARE(program->text(QAccessible::Name), QString("Vortane Program"));
    QCOMPARE(QCoreApplication::applicationName(), QString("vortane"));
    for (QWidget* w : windows) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      QCOMPARE(face->parent(), program);
      QVERIFY(program->indexOfChild(face) >= 0);
      QVERIFY(!w->windowIcon().isNull());
    }
    QCOMPARE(program->childCount(), windows.size());
    const qint64 programIcon = main->windowIcon().cacheKey();
    for (QWidget* w : windows) {
      if (QString(w->metaObject()->className()) != "Frm_PUIPP") {
        QCOMPARE(w->windowIcon().cacheKey(), programIcon);
      }
    }
  }
};

QTEST_MAIN(TestPresentation)
#include "test_presentation.moc"
