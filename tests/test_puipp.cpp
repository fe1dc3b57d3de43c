/*
 * Tests the PUIPP window as the user reaches it: init builds a Form10 and opens the window through
 * its menu item for each case, and cleanup closes the windows again with CloseAllWindows. Rows 1
 * to 31 each own a check box named Check1 to Check31, and boxes() reads all of their states into
 * one list indexed by row minus one, so a case can compare the whole list with what it expects
 * after each action. Clicks go to the window's native handle at a mapped point, so whichever
 * control lies in front there receives them; the stacking, toggle and label cases depend on this.
 * Data-driven cases check frames, rows and overlaps against fixed geometry and captions, and the
 * other cases check toggling, tab order, reopening and that Calculate changes nothing.
 */
#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "windows/frm_puipp.h"
#include "support.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Number of check boxes, and also of labels in the window; valid row numbers run from 1 to kRows.
const int kRows = 31;

// Object name of a row's box, for example row 12 gives "Check12"; also used for tab-order names
// and failure messages.
QString Box(int row) { return QStringLiteral("Check%1").arg(row); }

}  // namespace

class TestPuipp : public QObject {
  Q_OBJECT
 private:
  // Both pointers are set by init for each case; reopen replaces window after it has closed the
  // first one.
  Form10* main = nullptr;
  Frm_PUIPP* window = nullptr;

  const forms::Controls& c() const { return window->controls(); }
  QCheckBox* box(int row) const { return c().Box(Box(row)); }
  // Element row-1 holds Check{row}, so comparing whole lists also catches a click that toggles the
  // wrong box.
  QList<bool> boxes() const {
    QList<bool> checked;
    for (int row = 1; row <= kRows; ++row) checked << box(row)->isChecked();
    return checked;
  }
  // A click at a spot of a control (its centre by default) that reaches the window as the
  // user's click does: whatever lies in front there receives it.
  void click(QWidget* widget, QPoint spot = {}) {
    // A null point means the centre, so a spot of exactly (0, 0) can't be asked for and becomes
    // the centre too.
    if (spot.isNull()) spot = widget->rect().center();
    // Mapping to window coordinates and clicking the window handle lets Qt pick the receiver at
    // that point, which need not be widget.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, spot));
  }

 private slots:
  void initTestCase() {
    StartUp();
    // Keeps the application running when reopen or cleanup closes the PUIPP window.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  // Opened from the main window's menu, as the user does.
  void init() {
    main = new Form10;
    main->show();
    main->MenuItem("IndeksPUIPP")->trigger();
    window = LoadedWindow<Frm_PUIPP>();
    QVERIFY(window);
    // Waiting for exposure ensures that clicks at window coordinates reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void cleanup() { CloseAllWindows(); }

  void windowAndIcon() {
    QCOMPARE(window->windowTitle(),
             QString("Perhitungan Perkiraan Bahaya dan Pengamanan Bangunan"));
    QCOMPARE(window->size(), QSize(928, 518));
    QCOMPARE(window->parentWidget(), nullptr);
    // Both images of the globe, transparent outside the disc.
    const QIcon icon = window->windowIcon();
    // The sizes are compared as an ordered list, 32 before 16.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    for (int size : {32, 16}) {
      const QImage image = icon.pixmap(size, size).toImage();
      QCOMPARE(image.size(), QSize(size, size));
      // Corner pixel fully transparent, centre pixel opaque: for 32 that is pixel (16, 16).
      QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
      QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
    }
  }

  void frames_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<QRect>("at");
    QTest::newRow("outer") << "Frame1" << "Indeks Kebutuhan Proteksi Petir PUIPP" << 9.75
                           << QRect(16, 0, 905, 457);
    QTest::newRow("A") << "Frame2" << "Tabel A - Bahaya Berdasarkan Jenis Bangunan" << 9.75
                       << QRect(16, 24, 361, 185);
    QTest::newRow("B") << "Frame3" << "Tabel B - Bahaya Berdasarkan Konstruksi Bangunan"
                       << 9.75 << QRect(16, 224, 361, 145);
    QTest::newRow("C") << "Frame4" << "Tabel C - Bahaya Berdasarkan Tinggi Bangunan" << 8.25
                       << QRect(400, 24, 233, 273);
    QTest::newRow("D") << "Frame5" << "Tabel Indeks D - Bahaya Berdasarkan Situasi " << 8.25
                       << QRect(656, 24, 233, 129);
    QTest::newRow("E") << "Frame6" << "Tabel Indeks E: Bahaya Berdasarkan Hari Guruh " << 8.25
                       << QRect(656, 168, 233, 273);
  }
  void frames() {
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(QRect, at);
    auto* group = c().Get<QGroupBox>(frame);
    QCOMPARE(group->title(), caption);
    QCOMPARE(group->font().family(), QString("EB Garamond"));
    QCOMPARE(group->font().pointSizeF(), points);
    QCOMPARE(group->geometry(), at);
    // Frame1 is the outer frame, and every table frame sits inside it.
    if (frame != "Frame1") QCOMPARE(group->parentWidget(), c().Find("Frame1"));
  }

  // Every row's box and label; the boxes of A1-6 and B1-3 lie on the outer frame.
  void rows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("boxParent");
    QTest::addColumn<QRect>("boxAt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelParent");
    QTest::addColumn<QRect>("labelAt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("garamond");
    // The row column is the box number: six A rows come first, so B1 is 7 and B2 is 8; C runs 11
    // to 20, D 21 to 23, E 24 to 31. Texts are compared exactly, trailing and double blanks
    // included.
    QTest::newRow("A1") << 1 << "Frame1" << QRect(24, 40, 17, 33) << "Label1" << "Frame2"
                        << QRect(32, 24, 225, 49) << "Bangunan dan isinya jarang dipergunakan "
                        << true;
    QTest::newRow("A2") << 2 << "Frame1" << QRect(24, 64, 17, 33) << "Label3" << "Frame2"
                        << QRect(32, 40, 321, 25)
                        << "Bangunan yang berisi peralatan sehari-hari atau tempat tinggal "
                           "misalnya rumah tinggal, toko,  industri kecil dan stasiun kereta api"
                        << true;
    QTest::newRow("A6") << 6 << "Frame1" << QRect(24, 176, 17, 25) << "Label7" << "Frame2"
                        << QRect(32, 160, 281, 17) << "Bangunan yang mudah meledak " << true;
    QTest::newRow("B2") << 8 << "Frame1" << QRect(24, 272, 25, 33) << "Label9" << "Frame3"
                        << QRect(32, 56, 273, 25)
                        << "Banyuunan dengan konstruksi beton bertulang atau rangka besi "
                           "dengan atap dari logam"
                        << true;
    QTest::newRow("B3") << 9 << "Frame1" << QRect(24, 304, 25, 33) << "Label10" << "Frame3"
                        << QRect(32, 88, 273, 25)
                        << "Bangunan dengan konstruksi beton bertulang atau rangka besi "
                           "dengan atap dari logam"
                        << true;
    QTest::newRow("B4") << 10 << "Frame3" << QRect(8, 112, 25, 25) << "Label11" << "Frame3"
                        << QRect(32, 120, 273, 17) << "Bangunan kayu dengan atap bukan logam"
                        << true;
    QTest::newRow("C1") << 11 << "Frame4" << QRect(8, 16, 25, 29) << "Label12" << "Frame4"
                        << QRect(32, 24, 25, 25) << "6" << false;
    QTest::newRow("C10") << 20 << "Frame4" << QRect(8, 240, 17, 25) << "Label21" << "Frame4"
                         << QRect(32, 240, 33, 17) << "200" << false;
    QTest::newRow("D2") << 22 << "Frame5" << QRect(8, 48, 25, 33) << "Label23" << "Frame5"
                        << QRect(32, 56, 177, 25)
                        << "Di kaki bukit sampai % tinggi bukit atau di pegunungan sampai "
                           "1000 meter"
                        << true;
    QTest::newRow("E1") << 24 << "Frame6" << QRect(8, 24, 25, 25) << "Label25" << "Frame6"
                        << QRect(40, 32, 17, 25) << "2" << false;
    QTest::newRow("E8") << 31 << "Frame6" << QRect(8, 232, 17, 25) << "Label32" << "Frame6"
                        << QRect(40, 240, 33, 17) << "256" << false;
  }
  void rows() {
    QFETCH(int, row);
    QFETCH(QString, boxParent);
    QFETCH(QRect, boxAt);
    QFETCH(QString, label);
    QFETCH(QString, labelParent);
    QFETCH(QRect, labelAt);
    QFETCH(QString, text);
    QFETCH(bool, garamond);
    QCheckBox* b = box(row);
    QCOMPARE(b->parentWidget(), c().Find(boxParent));
    QCOMPARE(b->geometry(), boxAt);
    QCOMPARE(b->text(), QString());
    QCOMPARE(b->font().family(), QApplication::font().family());
    auto* l = c().Get<QLabel>(label);
    QCOMPARE(l->parentWidget(), c().Find(labelParent));
    QCOMPARE(l->geometry(), labelAt);
    QCOMPARE(l->text(), text);
    // Labels in Garamond are 8.25 points; the number labels of tables C and E use the application
    // font, and their size is not checked.
    QCOMPARE(l->font().family(), garamond ? QString("EB Garamond") : QApplication::font().family());
    if (garamond) QCOMPARE(l->font().pointSizeF(), 8.25);
  }

  void boxesFieldAndButton() {
    // Counts over the whole window, so any extra box or label fails here.
    QCOMPARE(window->findChildren<QCheckBox*>().size(), kRows);
    QCOMPARE(window->findChildren<QLabel*>().size(), kRows);
    for (int row = 1; row <= kRows; ++row) {
      QVERIFY(!box(row)->isTristate());
      QVERIFY(!box(row)->isChecked());
    }
    // Only Check1 stands on white.
    QCOMPARE(box(1)->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(box(1)->autoFillBackground());
    QCOMPARE(box(2)->palette().color(QPalette::Window),
             forms::System(forms::SystemColour::ButtonFace));

    QPushButton* calculate = c().Button("Command1");
    QCOMPARE(calculate->text(), QString("Calculate"));
    QCOMPARE(calculate->geometry(), QRect(16, 384, 145, 57));
    QCOMPARE(calculate->font().pointSizeF(), 12.0);
    QVERIFY(!calculate->isDefault());
    QVERIFY(!calculate->autoDefault());
    QLineEdit* result = c().Field("Text1");
    QCOMPARE(result->geometry(), QRect(176, 384, 201, 57));
    QCOMPARE(result->text(), QString());
    QCOMPARE(result->font().pointSizeF(), 9.75);
  }

  // What the user's click hits where two controls overlap: the lower row's box over the
  // upper, the outer frame's boxes over all within the tables, boxes over labels, and
  // the lower row's label over the upper one's tall label.
  void stacking_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("hit");
    // Points are in the container's coordinates. Check1 spans y 40 to 72 and Check2 spans y 64 to
    // 96, so (30, 68) lies in both and must hit Check2.
    QTest::newRow("Check2 over Check1") << "Frame1" << QPoint(30, 68) << "Check2";
    QTest::newRow("Check1 over Frame2") << "Frame1" << QPoint(30, 45) << "Check1";
    // Check10 sits in Frame3 at (16, 224), so it starts at y 336 in Frame1, the last row of Check9
    // (304 plus 33 minus 1).
    QTest::newRow("Check9 over Check10") << "Frame1" << QPoint(30, 336) << "Check9";
    QTest::newRow("Check12 over Check11") << "Frame4" << QPoint(12, 42) << "Check12";
    QTest::newRow("Check11 over Label12") << "Frame4" << QPoint(32, 30) << "Check11";
    QTest::newRow("Label3 over Label1") << "Frame2" << QPoint(100, 50) << "Label3";
  }
  void stacking() {
    QFETCH(QString, container);
    QFETCH(QPoint, at);
    QFETCH(QString, hit);
    // childAt returns the deepest visible child at the point, so a label under a box must not be
    // returned.
    QCOMPARE(c().Find(container)->childAt(at), c().Find(hit));
  }

  void boxesToggleIndependently() {
    QList<bool> expected = boxes();
    // Rows spread over all five tables; row 9 is left for the keyboard step below.
    for (int row : {1, 2, 3, 4, 5, 6, 8, 12, 22, 31}) {
      click(box(row));
      expected[row - 1] = true;
      QCOMPARE(boxes(), expected);
    }
    box(9)->setFocus();
    // Space on the focused box toggles it just as a click does.
    QTest::keyClick(box(9), Qt::Key_Space);
    expected[8] = true;
    QCOMPARE(boxes(), expected);
    // A second click clears: two states only.
    for (int row : {2, 9, 31}) {
      click(box(row));
      expected[row - 1] = false;
    }
    QCOMPARE(boxes(), expected);
  }

  // A click anywhere in a box's rectangle toggles it, not only on its indicator: at the
  // far corner of each box, where the box lies in front.
  void clickAnywhereInTheBoxToggles() {
    int tried = 0;
    for (int row = 1; row <= kRows; ++row) {
      QCheckBox* b = box(row);
      // One pixel inside the bottom-right corner. A box whose corner lies under another control is
      // skipped: Check1's corner maps to (39, 71) in Frame1, inside Check2.
      const QPoint corner = b->rect().bottomRight() - QPoint(1, 1);
      if (window->childAt(b->mapTo(window, corner)) != b) continue;
      click(b, corner);
      QVERIFY2(b->isChecked(), qPrintable(Box(row)));
      click(b, corner);
      QVERIFY2(!b->isChecked(), qPrintable(Box(row)));
      ++tried;
    }
    // At least 16 of the 31 boxes must have been tried, since 31 / 2 is 15.
    QVERIFY(tried > kRows / 2);
  }

  void calculateChangesNothing_data() {
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("typed");
    QList<int> all;
    for (int row = 1; row <= kRows; ++row) all << row;
    QTest::newRow("none, empty field") << QList<int>{} << "";
    QTest::newRow("some, typed field") << QList<int>{1, 7, 15, 23, 30} << "indeks 12";
    QTest::newRow("all") << all << "";
  }
  void calculateChangesNothing() {
    QFETCH(QList<int>, checked);
    QFETCH(QString, typed);
    // The case requires failures.kinds to stay empty while the button is pressed.
    FailureRecorder failures;
    for (int row : checked) box(row)->setChecked(true);
    QTest::keyClicks(c().Field("Text1"), typed);
    const QList<bool> before = boxes();
    const QWidgetList windows = QApplication::topLevelWidgets();

    QPushButton* calculate = c().Button("Command1");
    QSignalSpy pressed(calculate, &QPushButton::clicked);
    click(calculate);
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Space);
    QTest::keyClick(c().Field("Text1"), Qt::Key_Return);
    // One signal from the mouse and one from Space; Return in the field presses nothing because
    // the button is neither default nor auto-default.
    QCOMPARE(pressed.size(), 2);

    QCOMPARE(boxes(), before);
    QCOMPARE(c().Field("Text1")->text(), typed);
    // The same top-level widget list shows that no window opened or closed.
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QVERIFY(failures.kinds.empty());
  }

  void labelClickLeavesBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::newRow("A1") << 1 << "Label1";
    QTest::newRow("B4") << 10 << "Label11";
    QTest::newRow("C8") << 18 << "Label19";
    QTest::newRow("E8") << 31 << "Label32";
  }
  void labelClickLeavesBox() {
    QFETCH(int, row);
    QFETCH(QString, label);
    QWidget* text = c().Find(label);
    // On the first line of the row's text, where no lower row lies.
    const QPoint spot(text->width() / 2, 4);
    // Confirms the spot is not covered, so the click really lands on the label.
    QCOMPARE(window->childAt(text->mapTo(window, spot)), text);
    click(text, spot);
    // A label click neither checks an empty box nor clears a checked one.
    QVERIFY(!box(row)->isChecked());
    box(row)->setChecked(true);
    click(text, spot);
    QVERIFY(box(row)->isChecked());
  }

  void tabOrder() {
    // Focus starts on Check1; Tab runs through Check2 to Check31, then Command1 and Text1, and
    // wraps back to Check1.
    QCOMPARE(QApplication::focusWidget(), box(1));
    QStringList order;
    for (int row = 2; row <= kRows; ++row) order << Box(row);
    order << "Command1" << "Text1" << "Check1";
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), c().Field("Text1"));
  }

  // The menu item again shows the same window as it is; after closing it, the window
  // comes back cleared.
  void reopen() {
    for (int row : {1, 11, 31}) box(row)->setChecked(true);
    c().Field("Text1")->setText("12");
    main->MenuItem("IndeksPUIPP")->trigger();
    // The menu shows the same instance again, with its boxes and field as they were.
    QCOMPARE(LoadedWindow<Frm_PUIPP>(), window);
    QVERIFY(box(11)->isChecked());
    QCOMPARE(c().Field("Text1")->text(), QString("12"));

    window->close();
    // Delivering deferred deletes at once lets a window deleted on close be gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(LoadedWindow<Frm_PUIPP>(), nullptr);
    main->MenuItem("IndeksPUIPP")->trigger();
    window = LoadedWindow<Frm_PUIPP>();
    QVERIFY(window && window->isVisible());
    // The new window starts with every box clear, an empty field and focus on Check1.
    QCOMPARE(boxes(), QList<bool>(kRows, false));
    QCOMPARE(c().Field("Text1")->text(), QString());
    QCOMPARE(window->focusWidget(), box(1));
  }
};

QTEST_MAIN(TestPuipp)
#include "test_puipp.moc"
