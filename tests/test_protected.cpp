// The two protected distance windows, vertical and horizontal projection: the same three
// steps bound to different fields, run from one table of cases against both windows.
#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "windows/frm_horisontal.h"
#include "windows/frm_vertikal.h"
#include "windows/web_address.h"
#include "binding.h"
#include "support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The fields by what the steps do with them.
enum Role { Current, Height, StrikeDistance, Angle, Distance, kRoles };

// A protected distance window as the tests see it: how it is opened, and which of its
// fields and buttons play each role.
struct Subject {
  const char* name;
  const char* menuItem;
  void (*open)();
  forms::Window* (*loaded)();
  const char* fields[kRoles];
  const char* steps[3];  // the buttons of steps 1, 2 and 3
};

template <class W>
forms::Window* Loaded() {
  return LoadedWindow<W>();
}

const Subject kSubjects[] = {
    {"vertical", "Vertikal", &OpenWindow<Frm_Vertikal>, &Loaded<Frm_Vertikal>,
     {"Text3", "Text1", "Text4", "Text5", "Text2"}, {"Command3", "Command2", "Command1"}},
    {"horizontal", "Horisontal", &OpenWindow<Frm_Horisontal>, &Loaded<Frm_Horisontal>,
     {"Text3", "Text1", "Text6", "Text4", "Text2"}, {"Command4", "Command2", "Command1"}},
};
constexpr int kVertical = 0;
constexpr int kHorizontal = 1;

// The fields that steps 1, 2 and 3 read, in the order the step takes them, and write.
struct StepFields {
  std::vector<Role> inputs;
  Role result;
  TextsStep step;
};
const StepFields kStepFields[] = {
    {{Current}, StrikeDistance, OnTexts<lightning::StrikeDistanceStep>},
    {{Height, StrikeDistance}, Angle, OnTexts<lightning::ProtectionAngleStep>},
    {{Angle, Height}, Distance, OnTexts<lightning::ProtectedDistanceStep>},
};

// A row of the current test's table for one window, tagged "window: case".
QTestData& Row(int which, const char* name) {
  return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kSubjects[which].name, name)))
         << which;
}

// The same row for both windows.
template <class... Values>
void Rows(const char* name, const Values&... values) {
  for (int which : {kVertical, kHorizontal}) (Row(which, name) << ... << values);
}

// What a region of a picture shows.
enum class Shows { AllRed, SomeRed, NoRed, AllWhite, AllInk, SomeInk };

bool Holds(const QImage& image, const QRect& area, Shows shows) {
  bool any = false;
  bool all = true;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      bool hit = false;
      switch (shows) {
        case Shows::AllRed:
        case Shows::SomeRed:
        case Shows::NoRed: hit = c == QColor(255, 0, 0); break;
        case Shows::AllWhite: hit = c == QColor(Qt::white); break;
        case Shows::AllInk:
        case Shows::SomeInk: hit = qMin(c.red(), qMin(c.green(), c.blue())) < 200; break;
      }
      any = any || hit;
      all = all && hit;
    }
  }
  switch (shows) {
    case Shows::AllRed:
    case Shows::AllWhite:
    case Shows::AllInk: return all;
    case Shows::NoRed: return !any;
    case Shows::SomeRed:
    case Shows::SomeInk: return any;
  }
  return false;
}

// The control that a row of a layout table is about: its tag after the window's name.
QString RowControl() { return QString(QTest::currentDataTag()).section(": ", 1); }

QString Caption(const QWidget* control) {
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  return control->property("text").toString();
}

}  // namespace

Q_DECLARE_METATYPE(Shows)

class TestProtected : public QObject {
  Q_OBJECT
 private:
  const Subject* subject = nullptr;
  forms::Window* window = nullptr;

  // Opens the window of the current row through OpenWindow, as the menu does.
  void open() {
    QFETCH(int, which);
    subject = &kSubjects[which];
    subject->open();
    window = subject->loaded();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
  }
  QWidget* control(const QString& name) const { return window->controls().Find(name); }
  QLineEdit* field(Role role) const { return window->controls().Field(subject->fields[role]); }
  QStringList texts() const {
    QStringList all;
    for (int r = 0; r < kRoles; ++r) all << field(Role(r))->text();
    return all;
  }

 private slots:
  void initTestCase() {
    StartUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void cleanup() { CloseAllWindows(); }

  // Step 1 reads I and writes Rs, step 2 reads h and Rs and writes the angle, step 3
  // reads the angle and h and writes S: each reads the field that the step before wrote.
  void bindings_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("step");
    Rows("step 1: Rs", 1);
    Rows("step 2: angle", 2);
    Rows("step 3: S", 3);
  }
  void bindings() {
    QFETCH(int, step);
    open();
    const StepFields& roles = kStepFields[step - 1];
    Binding binding{subject->steps[step - 1], {}, subject->fields[roles.result], roles.step};
    for (Role input : roles.inputs) binding.inputs << subject->fields[input];
    CheckBinding(window, binding);
  }

  // The menu item opens its own window, one instance however often it is chosen; the
  // window keeps its fields while open and starts afresh once closed.
  void menuOpensOneInstance_data() {
    QTest::addColumn<int>("which");
    Rows("menu");
  }
  void menuOpensOneInstance() {
    QFETCH(int, which);
    subject = &kSubjects[which];
    const Subject& other = kSubjects[1 - which];
    auto* main = new Form10;
    main->show();
    main->MenuItem(subject->menuItem)->trigger();
    QPointer<forms::Window> first = subject->loaded();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), nullptr);
    QCOMPARE(other.loaded(), nullptr);
    window = first;
    for (int role = 0; role < kRoles; ++role) field(Role(role))->setText("7");
    main->MenuItem(subject->menuItem)->trigger();
    QCOMPARE(subject->loaded(), first.data());
    QCOMPARE(texts(), QStringList(kRoles, "7"));

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(subject->loaded(), nullptr);
    subject->open();
    window = subject->loaded();
    QVERIFY(window && window->isVisible());
    QCOMPARE(texts(), QStringList(kRoles, QString()));
    QCOMPARE(window->focusWidget(), field(Height));
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      shown += w->isVisible() && w->metaObject() == window->metaObject();
    }
    QCOMPARE(shown, 1);
  }

  void windowLook_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    Row(kVertical, "window")
        << QString("Perhitungan Proyeksi Bidang Vertikal Metode Sudut Proteksi") << QSize(654, 611);
    Row(kHorizontal, "window")
        << QString("Perhitungan Proyeksi Bidang Horisontal Metode Sudut Proteksi")
        << QSize(656, 600);
  }
  void windowLook() {
    QFETCH(QString, title);
    QFETCH(QSize, client);
    open();
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), client);
    QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(QApplication::focusWidget(), field(Height));
    QCOMPARE(control("Frame1")->palette().color(QPalette::Window), QColor(Qt::white));
    for (const char* button : subject->steps) {
      QVERIFY(!window->controls().Button(button)->isDefault());
      QVERIFY(!window->controls().Button(button)->autoDefault());
    }
    // Labels are opaque; the web address is bold in the highlight colour.
    for (QLabel* label : window->findChildren<QLabel*>()) QVERIFY(label->autoFillBackground());
    QLabel* web = window->controls().Get<QLabel>("Label3(1)");
    QCOMPARE(web->parentWidget(), window);
    QVERIFY(web->font().bold());
    QCOMPARE(web->palette().color(QPalette::WindowText),
             forms::System(forms::SystemColour::Highlight));
    QCOMPARE(window->controls().Get<QLabel>("Label1")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);

    // Enter and Esc in a field start no step.
    field(Current)->setText("10");
    QTest::keyClick(field(Current), Qt::Key_Return);
    QTest::keyClick(field(Current), Qt::Key_Escape);
    QCOMPARE(field(StrikeDistance)->text(), QString());
    QVERIFY(window->isVisible());

    // Resizing moves nothing.
    const QRect text1 = field(Height)->geometry();
    window->resize(300, 200);
    window->resize(1200, 1000);
    QCOMPARE(field(Height)->geometry(), text1);
  }

  // Places in pixels (15 twips each) within the control's container.
  void geometry_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("container");  // empty for the client area
    QTest::addColumn<QRect>("at");
    const QString client, frame1 = "Frame1", frame2 = "Frame2", frame3 = "Frame3";
    Rows("Frame1", client, QRect(8, 8, 641, 337));
    Rows("Label3(1)", client, QRect(352, 576, 297, 17));
    Rows("Command1", frame2, QRect(24, 32, 153, 57));
    Rows("Text1", frame3, QRect(184, 32, 129, 33));
    Row(kVertical, "Image1") << frame1 << QRect(88, 40, 469, 278);
    Row(kVertical, "Label6") << frame1 << QRect(176, 160, 17, 25);
    Row(kVertical, "Label2") << frame1 << QRect(328, 304, 25, 17);
    Row(kVertical, "Text5") << frame2 << QRect(504, 72, 105, 25);
    Row(kVertical, "Text3") << frame3 << QRect(480, 32, 129, 33);
    Row(kHorizontal, "Image1") << frame1 << QRect(96, 40, 479, 252);
    Row(kHorizontal, "Label3(0)") << frame1 << QRect(208, 240, 25, 17);
    Row(kHorizontal, "Label2(0)") << frame1 << QRect(480, 168, 33, 25);
    Row(kHorizontal, "Command4") << frame2 << QRect(352, 16, 129, 41);
    Row(kHorizontal, "Text6") << frame2 << QRect(488, 16, 113, 41);
    Row(kHorizontal, "Text3") << frame3 << QRect(480, 32, 121, 33);
  }
  void geometry() {
    QFETCH(QString, container);
    QFETCH(QRect, at);
    open();
    const QString name = RowControl();
    QWidget* parent = container.isEmpty() ? window : control(container);
    QCOMPARE(control(name)->parentWidget(), parent);
    QCOMPARE(control(name)->geometry(), at);
  }

  // Captions with their blanks, and fonts: Garamond at a size, or the default font (0).
  void captions_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    Rows("Frame1", QString(), 0.0);
    Rows("Frame2", QString("Output Data"), 9.75);
    Rows("Frame3", QString("Input Data"), 9.75);
    Rows("Label1", QString("Tinggi Finial ke Tanah (m)"), 12.0);
    Rows("Label4", QString("Arus Petir = I (kA)"), 12.0);
    Rows("Label3(1)", windows::kWebAddress, 12.0);
    Rows("Text1", QString(), 0.0);
    Rows("Text2", QString(), 0.0);
    Row(kVertical, "Command3") << QString("1. Jarak Sambar  = Rs (m)") << 12.0;
    Row(kVertical, "Command2") << QString("2. Sudut Proteksi") << 12.0;
    Row(kVertical, "Command1") << QString("3. Hitung Jarak Terjauh Proteksi S (m) ") << 12.0;
    Row(kVertical, "Label2") << QString("S") << 12.0;
    Row(kVertical, "Label5") << QString() << 0.0;
    Row(kVertical, "Text4") << QString() << 0.0;
    Row(kHorizontal, "Command4") << QString("1. Jarak Sambar = Rs (m)") << 12.0;
    Row(kHorizontal, "Command2") << QString("2. Sudut Proteksi (derajat)") << 12.0;
    Row(kHorizontal, "Command1") << QString("3. Hitung Coverage Area Proteksi =S (m)") << 12.0;
    Row(kHorizontal, "Label3(0)") << QString("S") << 9.75;
    Row(kHorizontal, "Label2(0)") << QString("S") << 9.75;
    Row(kHorizontal, "Text6") << QString() << 0.0;
  }
  void captions() {
    QFETCH(QString, caption);
    QFETCH(double, points);
    open();
    QWidget* c = control(RowControl());
    QCOMPARE(Caption(c), caption);
    if (points > 0) {
      QCOMPARE(c->font().family(), QString("EB Garamond"));
      QCOMPARE(c->font().pointSizeF(), points);
    } else {
      QCOMPARE(c->font().family(), QApplication::font().family());
    }
  }

  void tabOrder_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("order");
    Row(kVertical, "tab order") << QStringList{"Command1", "Text2",    "Text3", "Text4",
                                               "Command2", "Text5",    "Command3", "Text1"};
    Row(kHorizontal, "tab order") << QStringList{"Command1", "Text2",    "Text3", "Text4",
                                                 "Command2", "Command4", "Text6", "Text1"};
  }
  void tabOrder() {
    QFETCH(QStringList, order);
    open();
    QCOMPARE(QApplication::focusWidget(), field(Height));
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // Front to back in Frame1: labels over lines over the picture.
  void stacking_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("frontToBack");
    Row(kVertical, "Frame1")
        << QStringList{"Label6", "Label5", "Label2", "Line2", "Line1", "Image1"};
    Row(kHorizontal, "Frame1")
        << QStringList{"Label3(0)", "Label2(0)", "Line2", "Line1", "Image1"};
  }
  void stacking() {
    QFETCH(QStringList, frontToBack);
    open();
    QWidget* frame = control("Frame1");
    QStringList painted;  // children of Frame1 in painting order, back first
    for (QObject* child : frame->children()) {
      if (child->isWidgetType()) painted.prepend(child->objectName());
    }
    QCOMPARE(painted, frontToBack);
  }

  // The red marks where they fall on the diagram, in Frame1 pixels.
  void marks_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Shows>("shows");
    Rows("Frame1 white inside its border", QRect(4, 200, 70, 100), Shows::AllWhite);
    Row(kVertical, "Line1, 3 pixels wide") << QRect(180, 311, 140, 3) << Shows::AllRed;
    Row(kVertical, "above Line1") << QRect(180, 309, 140, 1) << Shows::NoRed;
    Row(kVertical, "below Line1") << QRect(180, 315, 140, 1) << Shows::NoRed;
    Row(kVertical, "Label2 over Line1") << QRect(329, 305, 23, 15) << Shows::NoRed;
    Row(kVertical, "Line1 right of Label2") << QRect(356, 311, 110, 3) << Shows::AllRed;
    Row(kVertical, "Line2 at the crossing") << QRect(311, 191, 3, 3) << Shows::SomeRed;
    Row(kVertical, "Line2 over the ground strip") << QRect(190, 295, 10, 1) << Shows::SomeRed;
    Row(kVertical, "Label6 hides the left s") << QRect(176, 160, 17, 25) << Shows::AllWhite;
    Row(kVertical, "Label5 hides the right s") << QRect(440, 168, 17, 25) << Shows::AllWhite;
    Row(kHorizontal, "Line1") << QRect(240, 161, 1, 118) << Shows::AllRed;
    Row(kHorizontal, "Line1, 1 pixel wide") << QRect(238, 161, 1, 118) << Shows::NoRed;
    Row(kHorizontal, "Line2") << QRect(449, 160, 110, 1) << Shows::AllRed;
    Row(kHorizontal, "Line2, 1 pixel wide") << QRect(449, 161, 110, 1) << Shows::NoRed;
    Row(kHorizontal, "Label3(0) clear of Line1") << QRect(208, 240, 25, 17) << Shows::NoRed;
    Row(kHorizontal, "Label2(0) clear of Line2") << QRect(480, 168, 33, 25) << Shows::NoRed;
  }
  void marks() {
    QFETCH(QRect, area);
    QFETCH(Shows, shows);
    open();
    QVERIFY(Holds(control("Frame1")->grab().toImage(), area, shows));
  }

  // The parts of the drawing that the marks point at, in picture pixels.
  void artwork_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Shows>("shows");
    Row(kVertical, "crossing point, where Line2 starts") << QRect(222, 150, 3, 3)
                                                          << Shows::SomeInk;
    Row(kVertical, "left letter s, under Label6") << QRect(88, 120, 17, 25) << Shows::SomeInk;
    Row(kVertical, "right letter s, under Label5") << QRect(352, 128, 17, 25) << Shows::SomeInk;
    Row(kVertical, "ground strip, just above Line1") << QRect(88, 250, 297, 14) << Shows::AllInk;
    Row(kVertical, "clear of the ground strip, where Line1 lies") << QRect(88, 266, 297, 12)
                                                                   << Shows::AllWhite;
    // The finials' discs have a radius of 6 pixels: a square of 7 around a line's start
    // lies within one only if the line starts at its centre.
    Row(kHorizontal, "left finial, where Line1 starts") << QRect(141, 117, 7, 7)
                                                         << Shows::AllInk;
    Row(kHorizontal, "right finial, where Line2 starts") << QRect(349, 117, 7, 7)
                                                          << Shows::AllInk;
    Row(kHorizontal, "lowest point of the left circle, where Line1 ends")
        << QRect(143, 238, 3, 3) << Shows::SomeInk;
    Row(kHorizontal, "rightmost point of the right circle, where Line2 ends")
        << QRect(463, 119, 3, 3) << Shows::SomeInk;
  }
  void artwork() {
    QFETCH(QRect, area);
    QFETCH(Shows, shows);
    open();
    auto* image = control("Image1");
    const QImage picture = image->grab().toImage();
    QCOMPARE(picture.size(), image->size());  // natural size, unscaled
    QVERIFY(Holds(picture, area, shows));
  }
};

QTEST_MAIN(TestProtected)
#include "test_protected.moc"
