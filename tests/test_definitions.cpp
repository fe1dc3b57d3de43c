// Every window's definition and bindings hold together: each name, container, tab-order
// entry and label that names a field resolves, and building each window binds every
// control it names. A misspelt name stops the program with a message that names the
// window and the control, in every build.
#include "app/startup.h"
#include "windows/form10.h"
#include "windows/frm_ese.h"
#include "windows/frm_horisontal.h"
#include "windows/frm_puipp.h"
#include "windows/frm_sudut.h"
#include "windows/frm_vertikal.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

namespace {

struct Entry {
  forms::WindowDefinition (*definition)();
  std::function<forms::Window*()> make;
};

template <class W>
Entry EntryOf() {
  return {&W::Definition, [] { return new W; }};
}

const std::map<QString, Entry>& Windows() {
  static const std::map<QString, Entry> windows = {
      {"Form10", EntryOf<Form10>()},
      {"Frm_Sudut", EntryOf<Frm_Sudut>()},
      {"Frm_Vertikal", EntryOf<Frm_Vertikal>()},
      {"Frm_Horisontal", EntryOf<Frm_Horisontal>()},
      {"Frm_ESE", EntryOf<Frm_ESE>()},
      {"Frm_PUIPP", EntryOf<Frm_PUIPP>()},
  };
  return windows;
}

// Run as a child process: binds a control by a name the window does not have.
constexpr char kMisspelt[] = "VORTANE_BIND_MISSPELT";

}  // namespace

class TestDefinitions : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    StartUp();
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void definitionHoldsTogether_data() {
    QTest::addColumn<QString>("window");
    for (const auto& [name, entry] : Windows()) QTest::newRow(qPrintable(name)) << name;
  }
  void definitionHoldsTogether() {
    QFETCH(QString, window);
    const forms::WindowDefinition d = Windows().at(window).definition();
    QCOMPARE(d.name, window);

    std::map<QString, forms::Kind> kinds;
    for (const forms::Control& c : d.controls) {
      QVERIFY2(!c.name.isEmpty(), "a control without a name");
      QVERIFY2(kinds.emplace(c.name, c.kind).second, qPrintable("twice: " + c.name));
    }
    for (const forms::Control& c : d.controls) {
      if (!c.container.isEmpty()) {
        QVERIFY2(kinds.count(c.container) && kinds[c.container] == forms::Kind::Frame,
                 qPrintable(c.name + " in " + c.container));
      }
      if (!c.namedBy.isEmpty()) {
        QVERIFY2(kinds.count(c.namedBy) && kinds[c.namedBy] == forms::Kind::Label,
                 qPrintable(c.name + " named by " + c.namedBy));
      }
    }
    std::set<QString> tabbed;
    for (const QString& name : d.tabOrder) {
      QVERIFY2(kinds.count(name), qPrintable("tab order: " + name));
      const forms::Kind kind = kinds[name];
      QVERIFY2(kind == forms::Kind::TextField || kind == forms::Kind::Button ||
                   kind == forms::Kind::CheckBox,
               qPrintable("takes no focus: " + name));
      QVERIFY2(tabbed.insert(name).second, qPrintable("tab order twice: " + name));
    }
    std::set<QString> items;
    for (const forms::MenuTitle& title : d.menu) {
      QVERIFY(items.insert(title.name).second);
      for (const forms::MenuItem& item : title.items) QVERIFY(items.insert(item.name).second);
    }

    // Building it binds every control and menu item its class names; a name that did not
    // resolve would have stopped the program here.
    const std::unique_ptr<forms::Window> built(Windows().at(window).make());
    QCOMPARE(built->objectName(), window);
    const forms::Controls& controls = built->controls();
    for (const auto& [name, kind] : kinds) QCOMPARE(controls.Find(name)->objectName(), name);
    for (const QString& name : items) QCOMPARE(controls.MenuItem(name)->objectName(), name);
  }

  // A misspelt control name, or a control of another kind, stops the program in every
  // build with a message that names the window and the control.
  void misspeltNameStopsWithAMessage_data() {
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such control") << "Field Text9" << "Window Frm_Sudut has no control Text9";
    QTest::newRow("another kind") << "Field Command3"
                                  << "Control Command3 of window Frm_Sudut is no QLineEdit";
    QTest::newRow("no such menu item") << "MenuItem Exit"
                                       << "Window Frm_Sudut has no menu item Exit";
  }
  void misspeltNameStopsWithAMessage() {
    QFETCH(QString, binding);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMisspelt, binding);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY2(child.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsSet(kMisspelt)) {
    StartUp();
    const QStringList binding = qEnvironmentVariable(kMisspelt).split(u' ');
    Frm_Sudut window;
    if (binding[0] == "Field") window.controls().Field(binding[1]);
    if (binding[0] == "MenuItem") window.controls().MenuItem(binding[1]);
    return 0;  // the binding resolved: the parent's test fails
  }
  TestDefinitions test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_definitions.moc"
