#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "forms/menu_bar.h"
#include "main_menu.h"
#include "windows/frm_sudut.h"
#include "support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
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

  // All five titles show within the window, left to right and top to bottom, with no
  // overflow button: the bar wraps onto a second row, whatever the font's size, and the
  // client area below it keeps its size.
  void allTitlesShow_data() {
    QTest::addColumn<double>("scale");  // of the default font
    QTest::newRow("default font") << 1.0;
    QTest::newRow("larger font") << 1.5;
    QTest::newRow("smaller font") << 0.5;
  }
  void allTitlesShow() {
    QFETCH(double, scale);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSizeF(before.pointSizeF() * scale);
    QApplication::setFont(font);
    delete main;
    main = new Form10;
    main->show();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QVERIFY(QTest::qWaitForWindowExposed(main));

    QCOMPARE(main->client()->size(), QSize(388, 389));
    QRect previous;
    for (QAction* title : Bar()->titles()) {
      QMenuBar* row = nullptr;
      for (QMenuBar* r : Bar()->rows()) {
        if (r->actions().contains(title)) row = r;
      }
      QVERIFY2(row && row->isVisible(), qPrintable(title->text()));
      auto* overflow = row->findChild<QWidget*>("qt_menubar_ext_button");
      QVERIFY(!overflow || !overflow->isVisible());
      const QRect at = row->actionGeometry(title);
      const QRect shown(row->mapTo(main, at.topLeft()), at.size());
      QVERIFY2(!at.isEmpty() && row->rect().contains(at), qPrintable(title->text()));
      QVERIFY2(main->rect().contains(shown), qPrintable(title->text()));
      if (previous.isValid()) {
        const bool sameRow = shown.top() == previous.top();
        QVERIFY(sameRow ? shown.left() >= previous.right() : shown.top() >= previous.bottom());
      }
      previous = shown;
    }
    QVERIFY(main->client()->geometry().top() >= previous.bottom());
    if (scale == 1.0) QCOMPARE(Bar()->rows().size(), 2);
  }

  // With a larger font at run time the bar takes more rows, and the client area moves
  // down below them.
  void menuFollowsAFontChange() {
    const int rows = Bar()->rows().size();
    QFont larger = main->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    main->setFont(larger);
    QTRY_VERIFY(Bar()->rows().size() > rows);
    QTRY_COMPARE(main->client()->geometry().top(), Bar()->heightForWidth(main->width()));
    const QMenuBar* last = Bar()->rows().back();
    QVERIFY(main->client()->geometry().top() >= last->geometry().bottom());
  }

  // The access keys of the titles and the two shortcuts, with the titles on two rows.
  void accessKeysAndShortcuts() {
    QApplication::setActiveWindow(main);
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
