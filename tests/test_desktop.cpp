// The program as a desktop application: what it says where there is no display, the name
// that ties its windows to its desktop entry, and its Windows icon file.
#include "app/display.h"
#include "app/startup.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Sets environment variables for its lifetime and puts back what was there before.
class Environment {
 public:
  explicit Environment(const QStringList& assignments) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
      saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
      qunsetenv(name);
    }
    for (const QString& assignment : assignments) {
      qputenv(qPrintable(assignment.section('=', 0, 0)), assignment.section('=', 1).toLocal8Bit());
    }
  }
  ~Environment() {
    for (const Saved& s : saved_) {
      if (s.set) {
        qputenv(s.name, s.value);
      } else {
        qunsetenv(s.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  QList<Saved> saved_;
};

}  // namespace

class TestDesktop : public QObject {
  Q_OBJECT
 private slots:
  // Whether Qt will find a display, from the environment and Qt's own options.
  void display_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-1"} << QStringList{} << true;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{} << false;
    QTest::newRow("headless platform") << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                       << QStringList{} << true;
    QTest::newRow("X11 asked, Wayland there")
        << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-1"} << QStringList{}
        << false;
    QTest::newRow("Wayland asked, X11 there")
        << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << QStringList{} << false;
    QTest::newRow("Wayland or else X11") << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"}
                                         << QStringList{} << true;
    QTest::newRow("X11 with options") << QStringList{"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=:0"}
                                      << QStringList{} << true;
    QTest::newRow("platform option") << QStringList{"DISPLAY=:0"}
                                     << QStringList{"-platform", "wayland"} << false;
    QTest::newRow("platform option over the environment")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"--platform", "offscreen"} << true;
    QTest::newRow("display option") << QStringList{"QT_QPA_PLATFORM=xcb"}
                                    << QStringList{"-display", ":1"} << true;
    // A Wayland compositor's default socket, wayland-0 in the runtime folder.
    QVERIFY(QFile(runtime.filePath("wayland-0")).open(QIODevice::WriteOnly));
    QTest::newRow("Wayland's default socket")
        << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=" + runtime.path()}
        << QStringList{} << true;
    QTest::newRow("no socket in the runtime folder")
        << QStringList{"XDG_RUNTIME_DIR=" + emptyRuntime.path()} << QStringList{} << false;
  }
  void display() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    const Environment set(environment);
    std::vector<QByteArray> storage{"vortane"};
    for (const QString& a : arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    QCOMPARE(HasDisplay(int(storage.size()), argv.data()), found);
  }

  // Started without a display, the program says so in one line and ends with status 1,
  // before Qt could abort with its advice to reinstall.
  void programWithoutDisplay_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("empty environment") << QStringList{};
    QTest::newRow("X11 asked for, none there") << QStringList{"QT_QPA_PLATFORM=xcb"};
  }
  void programWithoutDisplay() {
    QFETCH(QStringList, environment);
    QProcessEnvironment env;
    for (const QString& assignment : environment) {
      env.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VORTANE_PROGRAM), {});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(), QByteArray(kNoDisplay) + '\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  // The desktop matches the program's windows to vortane.desktop.
  void desktopEntryName() {
    StartUp();
    QCOMPARE(QGuiApplication::desktopFileName(), QString("vortane"));
  }

  // The Windows icon file holds one 32 × 32 image of 256 colours, 8 bits a pixel: its
  // directory, then the image's bitmap header.
  void windowsIcon() {
    QFile file(QStringLiteral(VORTANE_ICO));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    QVERIFY(ico.size() > 22 + 40);
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes + at); };
    QCOMPARE(u16(0), 0);  // reserved
    QCOMPARE(u16(2), 1);  // an icon
    QCOMPARE(u16(4), 1);  // one image
    QCOMPARE(int(bytes[6]), 32);   // width
    QCOMPARE(int(bytes[7]), 32);   // height
    QCOMPARE(int(bytes[8]), 0);    // colours in the palette: 0 stands for 256
    QCOMPARE(u16(12), 8);          // bits a pixel
    const quint32 size = u32(14);
    const quint32 offset = u32(18);
    QCOMPARE(qint64(offset) + size, qint64(ico.size()));
    QCOMPARE(u32(offset), 40u);             // the bitmap header's own size
    QCOMPARE(u32(offset + 4), 32u);         // width
    QCOMPARE(u32(offset + 8), 64u);         // height of the colours and the mask together
    QCOMPARE(u16(offset + 14), 8);          // bits a pixel
    const quint32 colours = u32(offset + 32);
    QVERIFY(colours == 0 || colours == 256);
    // The palette, the 8-bit pixels and the 1-bit mask, its rows padded to 4 bytes.
    QCOMPARE(size, 40u + 256 * 4 + 32 * 32 + 32 * 4);
  }

 private:
  QTemporaryDir runtime;
  QTemporaryDir emptyRuntime;
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
