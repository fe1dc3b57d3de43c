#include "app/form10.h"
#include "app/open_window.h"
#include "app/startup.h"
#include "calc/frm_sudut.h"
#include "main_menu.h"
#include "support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

class TestNavigation : public QObject {
  Q_OBJECT
 private:
  QPointer<Form10> main;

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
    QCOMPARE(main->centralWidget()->size(), QSize(388, 389));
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
    const QList<QAction*> titles = main->menuBar()->actions();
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
    const auto* instance = Holder<Frm_Sudut>().get();
    QPointer<Frm_Sudut> first = LoadedWindow<Frm_Sudut>();
    first->controls().Field("Text1")->setText("100");
    QTest::mouseClick(first->controls().Button("Command3"), Qt::LeftButton);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);  // unloaded: its controls are gone
    QCOMPARE(LoadedWindow<Frm_Sudut>(), nullptr);

    main->MenuItem("Sudut")->trigger();
    QCOMPARE(Holder<Frm_Sudut>().get(), instance);
    const forms::Controls& c = LoadedWindow<Frm_Sudut>()->controls();
    for (const char* f : {"Text1", "Text2", "Text3", "Text5"}) QCOMPARE(c.Field(f)->text(), QString());
    QCOMPARE(LoadedWindow<Frm_Sudut>()->focusWidget(), c.Field("Text1"));
  }

  // Exit unloads the main window only: the calculator stays and goes on computing, and
  // the program ends when it is closed.
  void exitWithAWindowOpen() {
    bool computed = false;
    const int status = RunEventLoop({
        [&] {
          main->MenuItem("Sudut")->trigger();
          LoadedWindow<Frm_Sudut>()->controls().Field("Text1")->setText("1");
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
