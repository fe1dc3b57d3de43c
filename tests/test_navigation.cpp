#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "forms/menu_bar.h"
#include "main_menu.h"
#include "windows/frm_sudut.h"
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// A window whose making runs out of memory.
class Unmakeable : public QWidget {
 public:
  Unmakeable() { throw std::bad_alloc(); }
};

class TestNavigation : public QObject {
  Q_OBJECT
 private:
  QPointer<Form10> main;

  forms::MenuBar* Bar() const { return main->menuBar(); }

  QMenuBar* RowOf(QAction* title) const {
    for (QMenuBar* row : Bar()->rows()) {
      if (row->actions().contains(title)) return row;
    }
    return nullptr;
  }

  // The widget that the keyboard goes to: the open menu, or else the focus.
  static QWidget* Keyboard() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
  }

  // Whether the title is the one highlighted in the whole bar, the one that a screen reader
  // is told has the focus, with its menu open and its first item highlighted, or else with
  // no menu open and its row holding the keyboard.
  bool Reached(const char* name, bool open) const {
    QAction* title = main->MenuItem(name);
    for (QMenuBar* row : Bar()->rows()) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(row);
      for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* item = bar->child(i);
        if (item->state().focused != (item->object() == title)) return false;
      }
    }
    QMenu* menu = open ? title->menu() : nullptr;
    if (menu) return QApplication::activePopupWidget() == menu &&
                     menu->activeAction() == menu->actions().front();
    return !QApplication::activePopupWidget() && QApplication::focusWidget() == RowOf(title);
  }

  static int OpenWindows() {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) open += w->isVisible() && w->isWindow() &&
                                                          !qobject_cast<QMenu*>(w);
    return open;
  }

 private slots:
  void initTestCase() {
    StartUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setQuitOnLastWindowClosed(false);  // the test's own loop goes on
  }
  void init() {
    main = new Form10;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
  }
  void cleanup() { CloseAllWindows(); }

  void mainWindow() {
    QCOMPARE(OpenWindows(), 1);
    QCOMPARE(main->windowTitle(), QString("Vortane Program"));
    QCOMPARE(main->client()->size(), QSize(388, 389));
    const forms::Controls& c = main->controls();
    QCOMPARE(c.Get<QGroupBox>("Frame1")->title(), QString("Ver. 19.01.2009 "));
    QCOMPARE(c.Find("Frame1")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(c.Find("Image1")->geometry(), QRect(48, 24, 242, 228));
    const QString about = c.Get<QLabel>("Label1")->text();
    QVERIFY(about.startsWith("Vortane Program adalah Program Bantu untuk Mendesain, "
                             "Memaintenance dan Merepair Sistem Proteksi Petir, "));
    QVERIFY(!main->windowIcon().isNull());
  }

  void menuBar() {
    const std::vector<MenuEntry>& entries = MainMenu();
    const QList<QAction*> titles = Bar()->titles();
    QCOMPARE(titles.size(), 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(titles[i]->text(), QString(entries[i].title));
      QStringList items;
      if (QMenu* menu = titles[i]->menu()) {
        for (QAction* a : menu->actions()) items << a->text();
      }
      QCOMPARE(items, entries[i].items);
    }
    QCOMPARE(main->MenuItem("Print")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(main->MenuItem("Exit")->shortcut(), QKeySequence("Ctrl+Q"));
  }

  // Every title shows, left to right and top to bottom, none behind an overflow button:
  // the bar wraps onto further rows, whatever the font's size and the window's width. A
  // title wider than the window stands alone on its row, cut off at the window's edge, and
  // a click on its visible part opens its own menu. The client area keeps its size; a
  // window that the user narrows keeps the user's size, and its client area gives way.
  void allTitlesShow_data() {
    QTest::addColumn<qreal>("points");  // the application font's size
    QTest::addColumn<int>("width");     // the window narrowed by the user; 0 as built
    const qreal base = QApplication::font().pointSizeF();
    QTest::newRow("default font") << base << 0;
    QTest::newRow("larger font") << base * 1.5 << 0;
    QTest::newRow("smaller font") << base * 0.5 << 0;
    QTest::newRow("23 pt font") << 23.0 << 0;
    QTest::newRow("font of a 300 dpi screen")
        << base * 300 / QGuiApplication::primaryScreen()->logicalDotsPerInchY() << 0;
    QTest::newRow("120 px wide") << base << 120;
  }
  void allTitlesShow() {
    QFETCH(qreal, points);
    QFETCH(int, width);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    delete main;
    main = new Form10;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QApplication::setActiveWindow(main);
    if (width) {
      const int height = main->height();
      main->resize(width, height);
      QCoreApplication::sendPostedEvents();
      QCOMPARE(main->size(), QSize(width, height));
      QCOMPARE(main->client()->geometry(),
               QRect(0, Bar()->height(), width, height - Bar()->height()));
    } else {
      QCOMPARE(main->client()->size(), QSize(388, 389));
    }

    QRect previous;
    for (QAction* title : Bar()->titles()) {
      QMenuBar* row = RowOf(title);
      QVERIFY2(row && row->isVisible(), qPrintable(title->text()));
      auto* overflow = row->findChild<QWidget*>("qt_menubar_ext_button");
      QVERIFY2(!overflow || !overflow->isVisible(), qPrintable(title->text()));
      const QRect at = row->actionGeometry(title);
      QVERIFY2(!at.isEmpty() && row->rect().contains(at), qPrintable(title->text()));
      const QRect shown(row->mapTo(main, at.topLeft()), at.size());
      const QRect visible = shown & Bar()->geometry() & main->rect();
      QVERIFY2(!visible.isEmpty(), qPrintable(title->text()));
      QVERIFY2(visible.width() == shown.width() || shown.right() >= main->width(),
               qPrintable(title->text()));  // only the window's edge cuts a title off
      if (previous.isValid()) {
        const bool sameRow = shown.top() == previous.top();
        QVERIFY(sameRow ? shown.left() >= previous.right() : shown.top() >= previous.bottom());
      }
      previous = shown;

      // A click on what shows of the title opens its menu, or runs it.
      QSignalSpy triggered(title, &QAction::triggered);
      QTest::mouseClick(row, Qt::LeftButton, {}, row->mapFrom(main, visible.center()));
      if (QMenu* menu = title->menu()) {
        QTRY_VERIFY2(menu->isVisible(), qPrintable(title->text()));
        QCOMPARE(QApplication::activePopupWidget(), menu);
        menu->hide();
      } else {
        QCOMPARE(triggered.count(), 1);
      }
    }
    QVERIFY(main->client()->geometry().top() >= previous.bottom());
    if (points == before.pointSizeF() && !width) QCOMPARE(Bar()->rows().size(), 2);
  }

  // When the font changes while the window is shown, the bar takes more rows or fewer,
  // and the window grows or shrinks with it: the client area keeps its size, below the bar.
  void fontChangeKeepsTheClientArea_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("twice as large") << 2.0;
    QTest::newRow("half as large") << 0.5;
  }
  void fontChangeKeepsTheClientArea() {
    QFETCH(qreal, scale);
    const int bar = Bar()->height();
    const qsizetype rows = Bar()->rows().size();
    QFont font = main->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    main->setFont(font);
    QTRY_COMPARE(Bar()->height(), Bar()->heightForWidth(main->width()));
    QVERIFY(scale > 1 ? Bar()->height() > bar : Bar()->height() < bar);
    QVERIFY(scale > 1 ? Bar()->rows().size() > rows : Bar()->rows().size() <= rows);
    QCOMPARE(main->client()->geometry(), QRect(0, Bar()->height(), 388, 389));
    QCOMPARE(main->size(), QSize(388, Bar()->height() + 389));
    QVERIFY(Bar()->rows().back()->geometry().bottom() < Bar()->height());
  }

  // The arrow keys walk the five titles in order across the rows, and wrap around, as in
  // one menu bar: with a menu open (after Alt+F) the title reached opens its menu, a title
  // without one is only pressed; with the bar only highlighted (after Alt alone) the
  // highlight walks. Alt alone highlights File alone, not a title in every row.
  void arrowKeysWalkTheWholeBar_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<qreal>("scale");  // of the default font: more rows, longer walks
    QTest::newRow("menus open") << true << 1.0;
    QTest::newRow("highlight only") << false << 1.0;
    QTest::newRow("menus open, font three times as large") << true << 3.0;
  }
  void arrowKeysWalkTheWholeBar() {
    QFETCH(bool, open);
    QFETCH(qreal, scale);
    QFont font = main->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    main->setFont(font);
    QTRY_COMPARE(Bar()->height(), Bar()->heightForWidth(main->width()));
    QVERIFY(Bar()->rows().size() >= (scale > 1 ? 4 : 2));
    // A field that has the keyboard before the bar takes it, and has it back after.
    auto* field = new QLineEdit(main->client());
    field->show();
    QApplication::setActiveWindow(main);
    field->setFocus();
    if (open) {
      QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    } else {
      QTest::keyClick(main, Qt::Key_Alt, Qt::AltModifier);
    }
    QVERIFY(Reached("File", open));
    const std::pair<Qt::Key, const char*> walk[] = {
        {Qt::Key_Right, "ExternalLPS"}, {Qt::Key_Right, "InternalLPS"},
        {Qt::Key_Right, "Reference"},   {Qt::Key_Left, "InternalLPS"},
        {Qt::Key_Left, "ExternalLPS"},  {Qt::Key_Left, "File"},
        {Qt::Key_Left, "Help"},         {Qt::Key_Right, "File"},
        {Qt::Key_Left, "Help"},         {Qt::Key_Left, "Reference"},
    };
    for (const auto& [key, name] : walk) {
      QTest::keyClick(Keyboard(), key);
      QVERIFY2(Reached(name, open), name);
    }
    // Esc closes the menu, and then leaves the bar; so does Alt alone.
    if (open) {
      QTest::keyClick(Keyboard(), Qt::Key_Escape);
      QVERIFY(Reached("Reference", false));
      QTest::keyClick(Keyboard(), Qt::Key_Escape);
    } else {
      QTest::keyClick(Keyboard(), Qt::Key_Alt, Qt::AltModifier);
    }
    for (QMenuBar* row : Bar()->rows()) QCOMPARE(row->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), field);
  }

  // A click on a title of another row ends the walk of the keyboard: the title that it
  // left pressed is released.
  void aClickEndsTheWalk() {
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(Keyboard(), Qt::Key_Left);
    QVERIFY(Reached("Help", true));
    QAction* file = main->MenuItem("File");
    QTest::mouseClick(RowOf(file), Qt::LeftButton, {},
                      RowOf(file)->actionGeometry(file).center());
    QTRY_VERIFY(file->menu()->isVisible());
    QCOMPARE(RowOf(main->MenuItem("Help"))->activeAction(), nullptr);
  }

  // The access keys of the titles and the two shortcuts, with the titles on two rows.
  void accessKeysAndShortcuts() {
    QApplication::setActiveWindow(main);
    // Alt alone, and then the access key alone, in whichever row the title stands.
    for (auto [key, name] : {std::pair{Qt::Key_R, "Reference"}, {Qt::Key_I, "InternalLPS"}}) {
      QTest::keyClick(main, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyClick(Keyboard(), key);
      QVERIFY2(Reached(name, true), name);
      QTest::keyClick(Keyboard(), Qt::Key_Escape);
      QTest::keyClick(Keyboard(), Qt::Key_Escape);
    }
    for (auto [key, name] : {std::pair{Qt::Key_F, "File"}, {Qt::Key_E, "ExternalLPS"},
                             {Qt::Key_I, "InternalLPS"}, {Qt::Key_R, "Reference"}}) {
      QMenu* menu = main->MenuItem(name)->menu();
      QTest::keyClick(main, key, Qt::AltModifier);
      QTRY_VERIFY2(menu->isVisible(), name);
      menu->close();
    }
    QSignalSpy help(main->MenuItem("Help"), &QAction::triggered);
    QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(help.count(), 1);
    QSignalSpy print(main->MenuItem("Print"), &QAction::triggered);
    QTest::keyClick(main, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(print.count(), 1);
  }

  void itemsWithoutActionDoNothing() {
    FailureRecorder failures;
    for (const char* name : {"Print", "IndeksNFPA", "IEC", "NFPA", "PUIL", "PUIPP", "Help"}) {
      main->MenuItem(name)->trigger();
    }
    QTest::keyClick(main, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(OpenWindows(), 1);
    QVERIFY(main);
    QVERIFY(failures.kinds.empty());
  }

  void openTwiceShowsTheSameWindow() {
    main->MenuItem("Sudut")->trigger();
    Frm_Sudut* sudut = LoadedWindow<Frm_Sudut>();
    QVERIFY(sudut && sudut->isVisible());
    QCOMPARE(sudut->parentWidget(), nullptr);
    sudut->controls().Field("Text1")->setText("100");
    main->MenuItem("Sudut")->trigger();
    QCOMPARE(LoadedWindow<Frm_Sudut>(), sudut);
    QCOMPARE(sudut->controls().Field("Text1")->text(), QString("100"));
    QCOMPARE(OpenWindows(), 2);
  }

  void closeAndReopenStartsAfresh() {
    main->MenuItem("Sudut")->trigger();
    QPointer<Frm_Sudut> first = LoadedWindow<Frm_Sudut>();
    first->controls().Field("Text1")->setText("100");
    QTest::mouseClick(first->controls().Button("Command3"), Qt::LeftButton);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);  // unloaded: its controls are gone
    QCOMPARE(LoadedWindow<Frm_Sudut>(), nullptr);

    main->MenuItem("Sudut")->trigger();
    QVERIFY(LoadedWindow<Frm_Sudut>());
    const forms::Controls& c = LoadedWindow<Frm_Sudut>()->controls();
    for (const char* f : {"Text1", "Text2", "Text3", "Text5"}) QCOMPARE(c.Field(f)->text(), QString());
    QCOMPARE(LoadedWindow<Frm_Sudut>()->focusWidget(), c.Field("Text1"));
  }

  // A window that cannot be made for want of memory is reported, and the program goes
  // on: the main window still opens the others.
  void aWindowThatCannotBeMade() {
    FailureRecorder failures;
    OpenWindow<Unmakeable>();
    QCOMPARE(failures.kinds, std::vector{lightning::FailureKind::Platform});
    QCOMPARE(LoadedWindow<Unmakeable>(), nullptr);
    main->MenuItem("Sudut")->trigger();
    QVERIFY(LoadedWindow<Frm_Sudut>());
    QCOMPARE(failures.kinds.size(), std::size_t(1));
  }

  // Exit unloads the main window only: the calculator stays and goes on computing, and
  // the program ends when it is closed.
  void exitWithAWindowOpen() {
    bool computed = false;
    const int status = RunEventLoop({
        [&] {
          main->MenuItem("Sudut")->trigger();
          LoadedWindow<Frm_Sudut>()->controls().Field("Text1")->setText("1");
          // Ctrl+Q pressed in the main window, which the user has made active again.
          QApplication::setActiveWindow(main);
          QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
        },
        [&] {
          QVERIFY(!main);
          Frm_Sudut* sudut = LoadedWindow<Frm_Sudut>();
          QVERIFY(sudut && sudut->isVisible());
          QTest::mouseClick(sudut->controls().Button("Command3"), Qt::LeftButton);
          computed = sudut->controls().Field("Text2")->text() == "6.7";
          sudut->close();
        },
    });
    QCOMPARE(status, 0);
    QVERIFY(computed);
  }

  // Whichever window is closed last ends the program.
  void closeOrder() {
    bool secondRan = false;
    const int status = RunEventLoop({
        [&] {
          main->MenuItem("Sudut")->trigger();
          LoadedWindow<Frm_Sudut>()->close();
        },
        [&] {
          secondRan = true;
          QVERIFY(main && main->isVisible());
          main->close();  // the close box
        },
    });
    QCOMPARE(status, 0);
    QVERIFY(secondRan);
  }

  void exitAlone() {
    QCOMPARE(RunEventLoop({[&] { main->MenuItem("Exit")->trigger(); }}), 0);
  }

 private:
  // Runs the program's event loop with the rule that the last window closed ends it, and
  // plays the actions one after another in it. Returns the loop's exit status, 0 when it
  // ended by itself, 1 when windows were still open after the last action.
  static int RunEventLoop(std::vector<std::function<void()>> actions) {
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer player;
    player.setInterval(20);
    std::size_t next = 0;
    QObject::connect(&player, &QTimer::timeout, [&] {
      if (next < actions.size()) {
        actions[next++]();
      } else {
        QCoreApplication::exit(1);
      }
    });
    player.start();
    const int status = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    return status;
  }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
