/*
 * Checks the ESE calculator window against fixed numbers: its geometry, captions, fonts and
 * colours, which widget is each control's parent, its stacking and tab order, a screenshot corner,
 * how the main window's menu opens it, and which fields each button reads and writes. init builds
 * and shows a fresh window before each test function and waits until it is exposed, so focus and
 * grab see a real window. cleanup closes every window, so nothing carries from one function to the
 * next.
 */
#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "windows/frm_ese.h"
#include "binding.h"
#include "support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// All eight text fields. Every one must start empty, belong to the window and use the application
// font.
const char* const kFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                               "Text6", "Text7", "Text8"};
// The four step buttons, each a child of the window itself.
const char* const kButtons[] = {"Command1", "Command2", "Command3", "Command4"};

}  // namespace

class TestESE : public QObject {
  Q_OBJECT
 private:
  // Set anew by init before each test function.
  Frm_ESE* window = nullptr;
  const forms::Controls& controls() { return window->controls(); }
  QLineEdit* field(const char* name) { return controls().Field(name); }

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
  void cleanup() { CloseAllWindows(); }

  void layout() {
    // The title holds two spaces before "Air Terminal", and the comparison is exact.
    QCOMPARE(window->windowTitle(),
             QString("Perhitungan Radius Attractive Early Streamer Emission Vs Conventional  "
                     "Air Terminal"));
    QCOMPARE(window->size(), QSize(654, 686));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));

    const forms::Controls& c = controls();
    // The frames stack down the window and overlap by one pixel. Frame3 spans y 0–456, Frame2
    // starts at 456 and ends at 536, and Frame1 starts at 536. parentsAndStacking checks which
    // frame lies in front at those rows.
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
    // Label3 belongs to the window, not a frame. It lies below Frame1, which ends at 536 + 121 =
    // 657, and its bottom, 664 + 17 = 681, is within the window's 686.
    QCOMPARE(c.Find("Label3")->parentWidget(), window);
    QCOMPARE(c.Find("Label3")->geometry(), QRect(352, 664, 297, 17));

    // Listed in the order the captions number the steps, not in name order.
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
    // Only the horizontal bits are compared, so any vertical alignment passes.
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
    // QWidget children come in stacking order, the first at the bottom, so a larger index lies
    // further in front.
    const QObjectList stack = window->children();
    auto depth = [&](const char* name) { return stack.indexOf(controls().Find(name)); };
    for (const char* name : kFields) {
      QCOMPARE(field(name)->parentWidget(), window);
      QCOMPARE(field(name)->text(), QString());
      QCOMPARE(field(name)->font().family(), QApplication::font().family());
    }
    for (const char* name : kButtons) QCOMPARE(controls().Find(name)->parentWidget(), window);
    // All eight fields and four buttons, each required in front of every frame.
    for (const char* front : {"Text2", "Command2", "Text7", "Command3", "Command1", "Text6",
                              "Command4", "Text8", "Text1", "Text5", "Text3", "Text4"}) {
      for (const char* frame : {"Frame1", "Frame2", "Frame3"}) {
        QVERIFY2(depth(front) > depth(frame), front);
      }
    }
    // Frame2 is below both its neighbours, so the shared rows at y 456 and 536 show Frame3 and
    // Frame1.
    QVERIFY(depth("Frame3") > depth("Frame2"));
    QVERIFY(depth("Frame1") > depth("Frame2"));
  }

  void tabOrderAndFocus() {
    QCOMPARE(QApplication::focusWidget(), field("Text1"));
    // Twelve Tab presses from Text1 visit every field and button once, starting at Command1 and
    // ending back at Text1, and never stop on a frame or label.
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
    // Frame3 starts at x 8, so columns 0–7 show what the window itself draws.
    QCOMPARE(shot.pixelColor(0, 0), QColor(236, 233, 216));  // beige ground
    QCOMPARE(shot.pixelColor(4, 0), QColor(0, 0, 0));        // top of the outline
    QCOMPARE(shot.pixelColor(0, 4), QColor(0, 0, 0));        // left of the outline
    // The window's white at (0, 16) shows that the glyph is not repeated down the strip.
    QCOMPARE(shot.pixelColor(0, 16), QColor(255, 255, 255));  // not tiled below it
  }

  void openedFromTheMenu() {
    auto* main = new Form10;
    main->show();
    main->MenuItem("ESE")->trigger();
    // The window that the menu item opened, looked up after the trigger.
    Frm_ESE* ese = LoadedWindow<Frm_ESE>();
    QVERIFY(ese && ese->isVisible());
    // It opens with no parent, as a window of its own, not inside the main window.
    QCOMPARE(ese->parentWidget(), nullptr);
    QCOMPARE(ese->focusWidget(), ese->controls().Field("Text1"));
  }

  // Step 1 reads I and writes Rc; steps 2, 3A and 3B read Rc as step 1 wrote it.
  void bindings_data() {
    // Each Binding holds the button, the fields the step reads, the field it writes and the step
    // run on their texts.
    QTest::addColumn<Binding>("binding");
    using namespace lightning;
    QTest::newRow("Command2: Rc") << Binding{"Command2", {"Text1"}, "Text2",
                                            OnTexts<StrikeDistanceStep>};
    // Text2 is read as step 1 wrote it, which ties this step to Command2's result.
    QTest::newRow("Command3: Rg") << Binding{"Command3", {"Text2", "Text3"}, "Text7",
                                            OnTexts<GroundStrikeDistanceStep>};
    QTest::newRow("Command1: ESE radius") << Binding{"Command1", {"Text2", "Text5", "Text4"},
                                                    "Text6", OnTexts<AttractiveRadiusESEStep>};
    QTest::newRow("Command4: finial radius") << Binding{"Command4", {"Text2", "Text4"}, "Text8",
                                                       OnTexts<AttractiveRadiusFinialStep>};
  }
  void bindings() {
    QFETCH(Binding, binding);
    // CheckBinding compares the window against this binding.
    CheckBinding(window, binding);
  }
};

QTEST_MAIN(TestESE)
#include "test_ese.moc"
