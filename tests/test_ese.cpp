#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "windows/frm_ese.h"
#include "support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using lightning::FailureKind;

Q_DECLARE_METATYPE(std::optional<FailureKind>)

namespace {

const char* const kFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                               "Text6", "Text7", "Text8"};
const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command4"};

}  // namespace

class TestESE : public QObject {
  Q_OBJECT
 private:
  Frm_ESE* window = nullptr;
  const forms::Controls& controls() { return window->controls(); }
  QLineEdit* field(const char* name) { return controls().Field(name); }
  void click(const char* name) { QTest::mouseClick(controls().Button(name), Qt::LeftButton); }

 private slots:
  void initTestCase() {
    StartUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void init() {
    window = new Frm_ESE;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void cleanup() {
    CloseAllWindows();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void layout() {
    QCOMPARE(window->windowTitle(),
             QString("Perhitungan Radius Attractive Early Streamer Emission Vs Conventional  "
                     "Air Terminal"));
    QCOMPARE(window->size(), QSize(654, 686));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));

    const forms::Controls& c = controls();
    QCOMPARE(c.Find("Frame3")->geometry(), QRect(8, 0, 641, 457));
    QCOMPARE(c.Find("Frame2")->geometry(), QRect(8, 456, 641, 81));
    QCOMPARE(c.Find("Frame1")->geometry(), QRect(8, 536, 641, 121));
    // The diagram at its natural size, not stretched.
    QCOMPARE(c.Find("Image1")->parentWidget(), c.Find("Frame3"));
    QCOMPARE(c.Find("Image1")->geometry(), QRect(16, 16, 541, 428));
    QCOMPARE(c.Find("Command2")->geometry(), QRect(464, 272, 81, 57));
    QCOMPARE(c.Find("Text7")->geometry(), QRect(552, 344, 81, 33));
    QCOMPARE(c.Find("Command4")->geometry(), QRect(296, 488, 153, 41));
    QCOMPARE(c.Find("Text4")->geometry(), QRect(456, 608, 65, 33));
    QCOMPARE(c.Find("Label8")->parentWidget(), c.Find("Frame1"));
    QCOMPARE(c.Find("Label8")->geometry(), QRect(32, 64, 161, 33));
    QCOMPARE(c.Find("Label3")->parentWidget(), window);
    QCOMPARE(c.Find("Label3")->geometry(), QRect(352, 664, 297, 17));

    const std::pair<const char*, const char*> buttons[] = {
        {"Command2", "1. Hitung Rc (m)"},
        {"Command3", "2. Hitung Rg (m)"},
        {"Command1", "3.A. Hitung Radius Attractive ESE (m)"},
        {"Command4", "3.B. Hitung Radius Attractive Finial (m)"},
    };
    for (const auto& [name, caption] : buttons) {
      QPushButton* button = c.Button(name);
      QCOMPARE(button->text(), QString(caption));
      QCOMPARE(button->font().family(), QString("EB Garamond"));
      QCOMPARE(button->font().pointSizeF(), 12.0);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    }
    const std::pair<const char*, const char*> labels[] = {
        {"Label7", "Arus Petir = I (kA)"},
        {"Label1", "dL=m"},
        {"Label8", "Beta (Koefisien Sambaran Petir = 0.9~1"},
        {"Label2", "Tinggi Tower (h)=m"},
    };
    for (const auto& [name, caption] : labels) {
      QCOMPARE(c.Get<QLabel>(name)->text(), QString(caption));
      QCOMPARE(c.Find(name)->font().pointSizeF(), 12.0);
    }
    QCOMPARE(c.Get<QLabel>("Label8")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(c.Get<QLabel>("Label7")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(c.Get<QGroupBox>("Frame3")->title(), QString());
    QCOMPARE(c.Get<QGroupBox>("Frame2")->title(), QString("Output Data"));
    QCOMPARE(c.Get<QGroupBox>("Frame1")->title(), QString("Input Data"));
    QCOMPARE(c.Find("Frame1")->font().pointSizeF(), 9.75);

    // The web address: bold, in the highlight colour, opaque button face on the white window.
    QLabel* address = c.Get<QLabel>("Label3");
    QVERIFY(address->font().bold());
    QCOMPARE(address->palette().color(QPalette::WindowText),
             forms::System(forms::SystemColour::Highlight));
    QCOMPARE(address->palette().color(QPalette::Window),
             forms::System(forms::SystemColour::ButtonFace));
    QVERIFY(address->autoFillBackground());

    QCOMPARE(c.Find("Frame3")->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(c.Find("Frame2")->palette().color(QPalette::Window),
             forms::System(forms::SystemColour::TitleBarText));
    QCOMPARE(c.Find("Frame1")->palette().color(QPalette::Window),
             forms::System(forms::SystemColour::ButtonFace));
  }

  // The fields and buttons belong to the window and lie in front of the frames; where the
  // frames touch, the diagram and the input strip lie in front of the output strip.
  void parentsAndStacking() {
    const QObjectList stack = window->children();
    auto depth = [&](const char* name) { return stack.indexOf(controls().Find(name)); };
    for (const char* name : kFields) {
      QCOMPARE(field(name)->parentWidget(), window);
      QCOMPARE(field(name)->text(), QString());
      QCOMPARE(field(name)->font().family(), QApplication::font().family());
    }
    for (const char* name : kButtons) QCOMPARE(controls().Find(name)->parentWidget(), window);
    for (const char* front : {"Text2", "Command2", "Text7", "Command3", "Command1", "Text6",
                              "Command4", "Text8", "Text1", "Text5", "Text3", "Text4"}) {
      for (const char* frame : {"Frame1", "Frame2", "Frame3"}) {
        QVERIFY2(depth(front) > depth(frame), front);
      }
    }
    QVERIFY(depth("Frame3") > depth("Frame2"));
    QVERIFY(depth("Frame1") > depth("Frame2"));
  }

  void tabOrderAndFocus() {
    QCOMPARE(QApplication::focusWidget(), field("Text1"));
    const char* order[] = {"Command1", "Text2", "Text3",    "Text4", "Text5",    "Command2",
                           "Text6",    "Text7", "Command3", "Text8", "Command4", "Text1"};
    for (const char* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
  }

  // The help glyph is drawn once, unscaled, at the top-left corner; Frame3 covers all but
  // its left eight columns.
  void helpGlyphInTheCorner() {
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(236, 233, 216));  // beige ground
    QCOMPARE(shot.pixelColor(4, 0), QColor(0, 0, 0));        // top of the outline
    QCOMPARE(shot.pixelColor(0, 4), QColor(0, 0, 0));        // left of the outline
    QCOMPARE(shot.pixelColor(0, 16), QColor(255, 255, 255));  // not tiled below it
  }

  void openedFromTheMenu() {
    auto* main = new Form10;
    main->show();
    main->MenuItem("ESE")->trigger();
    Frm_ESE* ese = LoadedWindow<Frm_ESE>();
    QVERIFY(ese && ese->isVisible());
    QCOMPARE(ese->parentWidget(), nullptr);
    QCOMPARE(ese->focusWidget(), ese->controls().Field("Text1"));
  }

  // One step at a time from fields filled beforehand: the step writes its result field as
  // a bare number, or fails and leaves it as it was; no other field changes.
  void steps_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("current");   // Text1
    QTest::addColumn<QString>("rc");        // Text2
    QTest::addColumn<QString>("beta");      // Text3
    QTest::addColumn<QString>("height");    // Text4
    QTest::addColumn<QString>("dL");        // Text5
    QTest::addColumn<QString>("expected");  // the result field, when the step succeeds
    QTest::addColumn<std::optional<FailureKind>>("failure");
    const std::optional<FailureKind> ok;
    const auto conversion = std::optional(FailureKind::Conversion);
    const auto invalid = std::optional(FailureKind::InvalidOperation);
    const auto overflow = std::optional(FailureKind::Overflow);
    const QString rc10 = "42.274142080173";
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    // The worked example, step by step.
    row("1: I 10") << "Command2" << "10" << "7" << "" << "" << "" << rc10 << ok;
    row("2: beta 0.9") << "Command3" << "" << rc10 << "0.9" << "" << "" << "38.0467278721557"
                       << ok;
    row("3A: h 20, dL 10") << "Command1" << "" << rc10 << "" << "20" << "10"
                           << "47.2911040768809" << ok;
    row("3B: h 20") << "Command4" << "" << rc10 << "" << "20" << "" << "35.9300108990649" << ok;
    row("3A: dL 0 agrees with 3B") << "Command1" << "" << rc10 << "" << "20" << "0"
                                   << "35.9300108990649" << ok;

    row("1: I 0") << "Command2" << "0" << "7" << "" << "" << "" << "0" << ok;
    row("1: negative I") << "Command2" << "-5" << "7" << "" << "" << "" << "" << invalid;
    row("1: empty I") << "Command2" << "" << "7" << "" << "" << "" << "" << conversion;

    row("2: beta 2 is used") << "Command3" << "" << "10" << "2" << "" << "" << "20" << ok;
    row("2: negative beta is used") << "Command3" << "" << "10" << "-1" << "" << "" << "-10"
                                    << ok;
    row("2: Rc read with blanks") << "Command3" << "" << "  10 " << "0.9" << "" << "" << "9"
                                  << ok;
    row("2: overflow") << "Command3" << "" << "1e200" << "1e200" << "" << "" << "" << overflow;
    row("2: empty Rc before bad beta") << "Command3" << "" << "" << "x" << "" << "" << ""
                                       << conversion;
    row("2: empty beta") << "Command3" << "" << "10" << "" << "" << "" << "" << conversion;

    // h exactly 2Rc, and taller than 2Rc.
    row("3B: h = 2Rc") << "Command4" << "" << "10" << "" << "20" << "" << "0" << ok;
    row("3A: h = 2Rc, dL 0") << "Command1" << "" << "10" << "" << "20" << "0" << "0" << ok;
    row("3B: h 25 > 2Rc") << "Command4" << "" << "10" << "" << "25" << "" << "" << invalid;
    row("3A: h 25, dL 0") << "Command1" << "" << "10" << "" << "25" << "0" << "" << invalid;
    row("3A: h 25, dL 5") << "Command1" << "" << "10" << "" << "25" << "5" << "0" << ok;
    row("3A: h 25, dL 6") << "Command1" << "" << "10" << "" << "25" << "6"
                          << "5.56776436283002" << ok;

    row("3B: h 0") << "Command4" << "" << "10" << "" << "0" << ""
                   << "" << std::optional(FailureKind::DivisionByZero);
    row("3A: h 0, dL 5") << "Command1" << "" << "10" << "" << "0" << "5" << "11.1803398874989"
                         << ok;
    row("3B: Rc 0") << "Command4" << "" << "0" << "" << "10" << "" << "" << invalid;
    row("3B: Rc 0, h 0") << "Command4" << "" << "0" << "" << "0" << "" << "" << invalid;
    row("3A: negative dL is used") << "Command1" << "" << "10" << "" << "10" << "-2" << "8"
                                   << ok;

    // Which failure a step reports when several inputs are bad.
    row("3A: Rc + Rc overflows before h") << "Command1" << "" << "1e308" << "" << "" << "1"
                                          << "" << overflow;
    row("3A: Rc + Rc overflows before dL") << "Command1" << "" << "1e308" << "" << "x" << ""
                                           << "" << overflow;
    row("3A: dL term overflows before h") << "Command1" << "" << "1" << "" << "" << "1e155"
                                          << "" << overflow;
    row("3A: empty Rc") << "Command1" << "" << "" << "" << "20" << "10" << "" << conversion;
    row("3B: empty Rc, h 0") << "Command4" << "" << "" << "" << "0" << "" << "" << conversion;
    row("3B: empty Rc, h no number") << "Command4" << "" << "" << "" << "x" << "" << ""
                                     << conversion;
    row("3B: Rc + Rc overflows before h") << "Command4" << "" << "1e308" << "" << "" << ""
                                          << "" << overflow;
  }
  void steps() {
    QFETCH(QString, button);
    QFETCH(QString, current);
    QFETCH(QString, rc);
    QFETCH(QString, beta);
    QFETCH(QString, height);
    QFETCH(QString, dL);
    QFETCH(QString, expected);
    QFETCH(std::optional<FailureKind>, failure);
    const QHash<QString, QString> result = {{"Command2", "Text2"}, {"Command3", "Text7"},
                                            {"Command1", "Text6"}, {"Command4", "Text8"}};
    QHash<QString, QString> texts = {{"Text1", current}, {"Text2", rc}, {"Text3", beta},
                                     {"Text4", height},  {"Text5", dL}, {"Text6", "6"},
                                     {"Text7", "7"},     {"Text8", "8"}};
    for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
      controls().Field(t.key())->setText(t.value());
    }

    FailureRecorder failures;
    click(qPrintable(button));
    if (failure) {
      QCOMPARE(failures.kinds, std::vector{*failure});
    } else {
      QVERIFY(failures.kinds.empty());
      texts[result[button]] = expected;
    }
    for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
      QCOMPARE(controls().Field(t.key())->text(), t.value());
    }
  }

  void freshWindowNeedsRc() {
    FailureRecorder failures;
    for (const char* name : kButtons) click(name);
    QCOMPARE(failures.kinds, std::vector<FailureKind>(4, FailureKind::Conversion));
    for (const char* name : kFields) QCOMPARE(field(name)->text(), QString());
  }

  void stepsChainThroughTheRcField_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("decimal comma") << QLocale(QLocale::Indonesian, QLocale::Indonesia);
  }
  // The later steps read Rc as its field shows it, in the user's number format; a new Rc
  // leaves their results alone.
  void stepsChainThroughTheRcField() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    auto number = [&](QString text) { return text.replace('.', locale.decimalPoint()); };
    FailureRecorder failures;
    QTest::keyClicks(field("Text1"), "10");
    QTest::keyClicks(field("Text3"), qPrintable(number("0.9")));
    QTest::keyClicks(field("Text4"), "20");
    QTest::keyClicks(field("Text5"), "10");
    for (const char* name : {"Command2", "Command3", "Command1", "Command4"}) click(name);
    QCOMPARE(field("Text2")->text(), number("42.274142080173"));
    const QStringList results = {number("38.0467278721557"), number("47.2911040768809"),
                                 number("35.9300108990649")};
    auto shown = [&] {
      return QStringList{field("Text7")->text(), field("Text6")->text(), field("Text8")->text()};
    };
    QCOMPARE(shown(), results);

    field("Text1")->setText("100");
    click("Command2");
    QCOMPARE(field("Text2")->text(), number("266.731804270843"));
    QCOMPARE(shown(), results);
    QVERIFY(failures.kinds.empty());
  }
};

QTEST_MAIN(TestESE)
#include "test_ese.moc"
