/*
 * Drives the angle window through its widgets. Each test gets a fresh window from init and has it
 * closed by cleanup, so no test sees another's texts. The tests check the window against its
 * definition: placement, stacking, fonts, colours and tab order. They also check that its two
 * buttons run the strike distance and protection angle steps on the right fields, and that a
 * failed step is reported in a message box. initTestCase runs the program's start-up once and
 * fixes the default number format for every test.
 */
#include "app/startup.h"
#include "windows/frm_sudut.h"
#include "binding.h"
#include "support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using lightning::FailureKind;

class TestSudut : public QObject {
  Q_OBJECT
 private:
  Frm_Sudut* window = nullptr;
  QLineEdit* field(const char* name) { return window->controls().Field(name); }
  void click(const char* name) {
    // A real mouse click, so the button's clicked signal fires as it does for a user; BindStep
    // connects the steps to that signal.
    QTest::mouseClick(window->controls().Button(name), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    StartUp();
    // The steps format numbers with QLocale(), the default, so en_US makes Rs for I = 1 read 6.7
    // rather than 6,7.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void init() {
    window = new Frm_Sudut;
    window->show();
    // Focus and the key clicks of the tests reach the window only once it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void cleanup() { CloseAllWindows(); }

  void layout() {
    QCOMPARE(window->windowTitle(),
             QString("Perhitungan Jarak Sambar Petir dan Sudut Proteksi Finial"));
    QCOMPARE(window->size(), QSize(717, 725));
    const forms::Controls& c = window->controls();
    QCOMPARE(c.Find("Frame1")->geometry(), QRect(8, 8, 705, 713));
    QCOMPARE(c.Find("Image1")->geometry(), QRect(16, 24, 647, 447));
    // The text fields belong to Frame1 and lie in front of the frames they stand over.
    QLineEdit* text2 = field("Text2");
    QCOMPARE(text2->parentWidget(), c.Find("Frame1"));
    QCOMPARE(text2->geometry(), QRect(512, 512, 129, 27));
    const QObjectList siblings = c.Find("Frame1")->children();
    // children() lists siblings from back to front, so a larger index means the widget is drawn in
    // front.
    QVERIFY(siblings.indexOf(text2) > siblings.indexOf(c.Find("Frame3")));
    QVERIFY(siblings.indexOf(c.Find("Label2(1)")) > siblings.indexOf(c.Find("Image1")));
    QCOMPARE(c.Find("Command3")->parentWidget(), c.Find("Frame3"));
    QCOMPARE(c.Find("Command3")->geometry(), QRect(336, 16, 145, 49));

    QCOMPARE(c.Button("Command2")->text(), QString("Hitung Sudut Proteksi (Derajat)"));
    QCOMPARE(c.Get<QGroupBox>("Frame2")->title(), QString("Input Data"));
    QCOMPARE(c.Get<QLabel>("Label8")->text().right(10), QString("Whitehead "));
    QCOMPARE(c.Button("Command3")->font().family(), QString("EB Garamond"));
    QCOMPARE(c.Button("Command3")->font().pointSizeF(), 12.0);
    QVERIFY(c.Get<QLabel>("Label3")->font().bold());
    // A text field inside a Garamond frame keeps the default font.
    QCOMPARE(text2->font().family(), QApplication::font().family());

    // Labels are opaque: white on the diagram where named, button face elsewhere.
    QCOMPARE(c.Find("Label4")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(c.Find("Label1")->palette().color(QPalette::Window),
             forms::System(forms::SystemColour::ButtonFace));
    // Without autoFillBackground a label paints no Window colour, so the palette check alone would
    // not prove it opaque.
    QVERIFY(c.Find("Label1")->autoFillBackground());
    // Neither button is a default button, so Return in a field presses none;
    // enterAndEscapeRunNoStep depends on this.
    for (const char* b : {"Command2", "Command3"}) {
      QVERIFY(!c.Button(b)->isDefault());
      QVERIFY(!c.Button(b)->autoDefault());
    }
  }

  void tabOrderAndFocus() {
    // The window gives Text1 the focus when it opens, and Tab walks the chain in this order and
    // then wraps back to Text1.
    QCOMPARE(QApplication::focusWidget(), field("Text1"));
    const char* order[] = {"Text2", "Text3", "Text5", "Command2", "Command3", "Text1"};
    for (const char* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
  }

  // Step 1 reads I and writes Rs; step 2 reads h and Rs as step 1 wrote it and writes the
  // angle.
  void bindings_data() {
    QTest::addColumn<Binding>("binding");
    // Text2 is the result of Command3 and the second input of Command2, so step 2 reads Rs as step
    // 1 left it or as the user changed it.
    QTest::newRow("Command3: Rs") << Binding{"Command3", {"Text1"}, "Text2",
                                            OnTexts<lightning::StrikeDistanceStep>};
    QTest::newRow("Command2: angle") << Binding{"Command2", {"Text3", "Text2"}, "Text5",
                                               OnTexts<lightning::ProtectionAngleStep>};
  }
  void bindings() {
    QFETCH(Binding, binding);
    CheckBinding(window, binding);
  }

  // Text1 holds a valid current, yet Text2 must stay empty: no key ran step 1, no failure was
  // recorded and no key closed the window.
  void enterAndEscapeRunNoStep() {
    FailureRecorder failures;
    field("Text1")->setText("10");
    for (const char* name : {"Text1", "Text2", "Text3", "Text5"}) {
      QTest::keyClick(field(name), Qt::Key_Return);
      QTest::keyClick(field(name), Qt::Key_Enter);
      QTest::keyClick(field(name), Qt::Key_Escape);
    }
    QCOMPARE(field("Text2")->text(), QString());
    QVERIFY(failures.kinds.empty());
    QVERIFY(window->isVisible());
  }

  // The report is a message box over the window whose step failed, that names the kind;
  // the window goes on once it is closed.
  void failureReportIsAMessageBox() {
    QString shown;
    QWidget* over = nullptr;
    // The box is modal, so click blocks in its event loop; this zero timer runs inside that loop,
    // reads the box and accepts it, which lets click return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text();
      over = box->parentWidget();
      box->accept();
    });
    // In a fresh window every field is empty, so step 2 fails to convert and reports a Conversion
    // failure.
    click("Command2");
    QCOMPARE(shown, lightning::FailureText(FailureKind::Conversion));
    QCOMPARE(over, window);
    // After the box is closed the window still works: I = 1 gives Rs 6.7.
    field("Text1")->setText("1");
    click("Command3");
    QCOMPARE(field("Text2")->text(), QString("6.7"));
  }

  void resizingMovesNothing() {
    const QRect before = field("Text1")->geometry();
    const QRect frame = window->controls().Find("Frame1")->geometry();
    window->resize(300, 200);
    // The waits let the resize events be handled before the geometry is read again.
    QTest::qWait(10);
    window->resize(1200, 1000);
    QTest::qWait(10);
    QCOMPARE(field("Text1")->geometry(), before);
    QCOMPARE(window->controls().Find("Frame1")->geometry(), frame);
  }
};

// QTEST_MAIN builds a QApplication, which these widgets need.
QTEST_MAIN(TestSudut)
#include "test_sudut.moc"
