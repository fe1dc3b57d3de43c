// The program as a desktop application: what it says where Qt cannot open a display, that
// it starts wherever Qt can (on X11, on Wayland with no X server), the name that ties its
// windows to its desktop entry, and its Windows icon file.
#include "app/display.h"
#include "app/startup.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcStart, "vortane.start")

// An environment of the given assignments alone, each "NAME=value".
QProcessEnvironment Only(const QStringList& assignments) {
  QProcessEnvironment environment;
  for (const QString& assignment : assignments) {
    environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
  }
  return environment;
}

// How a started program ended and what it wrote, once it has ended.
struct Ended {
  explicit Ended(QProcess& program)
      : crashed(program.exitStatus() == QProcess::CrashExit),
        status(program.exitCode()),
        out(program.readAllStandardOutput()),
        error(program.readAllStandardError()) {}
  // For a failure's message.
  QByteArray Told() const {
    return (crashed ? "crashed" : "status " + QByteArray::number(status)) +
           ", standard error:\n" + error;
  }
  bool crashed;
  int status;
  QByteArray out;
  QByteArray error;
};

// Placeholders (%name) of a table's texts and their values in a run.
using Values = QList<std::pair<QString, QString>>;

// The texts with each placeholder replaced by its value.
QStringList Filled(QStringList texts, const Values& values) {
  for (const auto& [name, value] : values) texts.replaceInStrings(name, value);
  return texts;
}

// A display that no X server holds: neither its socket nor its lock file is there. The
// search starts well above the numbers that xvfb-run -a (from 99) and Xvfb -displayfd
// (from 0) take on a machine shared with other runs.
QString FreeDisplay() {
  for (int n = 597;; ++n) {
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
        !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
      return QStringLiteral(":%1").arg(n);
    }
  }
}

// An X authority file with one cookie that no client is given: an X server started with it
// (-auth) refuses every client.
bool WriteCookie(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&file);  // big-endian, as the file's format wants
  auto field = [&out](const QByteArray& bytes) {
    out << quint16(bytes.size());
    out.writeRawData(bytes.constData(), int(bytes.size()));
  };
  out << quint16(0xffff);  // any address
  field("");               // the address
  field("");               // the display number
  field("MIT-MAGIC-COOKIE-1");
  field(QByteArray(16, '\x5a'));
  return out.status() == QDataStream::Ok;
}

// A virtual X server for its lifetime, on a display number that it chooses itself among
// the free ones (-displayfd) and tells once it listens.
class VirtualX {
 public:
  // ":N", or empty with the reason in *error.
  QString Start(QByteArray* error, const QStringList& options = {}) {
    server_.start(QStringLiteral("Xvfb"), QStringList{"-displayfd", "1", "-nolisten", "tcp",
                                                      "-screen", "0", "1280x1024x24"} +
                                              options);
    if (!server_.waitForStarted()) {
      *error = "Xvfb could not be started (" + server_.errorString().toLocal8Bit() +
               "): scripts/install-deps.sh test installs xvfb and xauth";
      return {};
    }
    while (!server_.canReadLine() && server_.waitForReadyRead(30000)) {
    }
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty()) *error = "Xvfb told no display: " + server_.readAllStandardError();
    return number.isEmpty() ? QString() : ':' + QString::fromLatin1(number);
  }
  ~VirtualX() {
    server_.terminate();
    server_.waitForFinished();
  }

 private:
  QProcess server_;
};

// A Wayland compositor for its lifetime: weston with its headless backend, no X server
// anywhere, its socket in a runtime folder of its own (mode 0700, as a session's is).
class Compositor {
 public:
  static constexpr char kSocket[] = "wayland-vortane";

  bool Start(QByteArray* error) {
    server_.setProcessEnvironment(Only({"XDG_RUNTIME_DIR=" + runtime.path()}));
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(QStringLiteral("weston"),
                  {"--backend=headless-backend.so", QStringLiteral("--socket=") + kSocket});
    if (!server_.waitForStarted()) {
      *error = "weston could not be started (" + server_.errorString().toLocal8Bit() +
               "): scripts/install-deps.sh test installs weston";
      return false;
    }
    // The socket is there once weston listens; its shell is loaded before it serves anyone.
    const QString socket = runtime.filePath(kSocket);
    for (int i = 0; i < 300 && !QFile::exists(socket) && server_.state() == QProcess::Running;
         ++i) {
      server_.waitForFinished(100);
    }
    if (!QFile::exists(socket)) {
      *error = "weston made no socket: " + server_.readAll();
      return false;
    }
    return true;
  }
  ~Compositor() {
    server_.terminate();
    server_.waitForFinished();
  }

  QTemporaryDir runtime;

 private:
  QProcess server_;
};

}  // namespace

class TestDesktop : public QObject {
  Q_OBJECT
 private slots:
  // Where Qt cannot open its platform, the program says so in one line, with the reason
  // that Qt or the libraries below it gave, and ends with status 1: no abort with Qt's
  // advice to reinstall, no core file.
  void withoutDisplay_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");  // what the line must name
    // %free stands for a display that no server holds, %refusing for the display of an X
    // server that refuses the program.
    QVERIFY(QFile(staleRuntime.filePath("wayland-0")).open(QIODevice::WriteOnly));
    const QString stale = "XDG_RUNTIME_DIR=" + staleRuntime.path();
    QTest::newRow("no DISPLAY, no WAYLAND_DISPLAY") << QStringList{} << QStringList{}
                                                    << QString();
    QTest::newRow("X11 asked for, none there")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{} << QString();
    QTest::newRow("DISPLAY without a server")
        << QStringList{"DISPLAY=%free"} << QStringList{} << "%free";
    QTest::newRow("an X server refusing the program")
        << QStringList{"DISPLAY=%refusing"} << QStringList{} << "%refusing";
    QTest::newRow("DISPLAY no display's name")
        << QStringList{"DISPLAY=bogus"} << QStringList{} << "bogus";
    QTest::newRow("no such platform")
        << QStringList{"QT_QPA_PLATFORM=bogus"} << QStringList{} << "\"bogus\"";
    QTest::newRow("WAYLAND_DISPLAY without its socket")
        << QStringList{"WAYLAND_DISPLAY=wayland-vortane-none",
                       "XDG_RUNTIME_DIR=" + emptyRuntime.path()}
        << QStringList{} << QString();
    QTest::newRow("WAYLAND_DISPLAY without a runtime folder")
        << QStringList{"WAYLAND_DISPLAY=wayland-vortane-none"} << QStringList{} << QString();
    QTest::newRow("stale wayland-0") << QStringList{stale} << QStringList{} << QString();
    QTest::newRow("stale wayland-0 in a Wayland session")
        << QStringList{stale, "XDG_SESSION_TYPE=wayland"} << QStringList{} << QString();
    QTest::newRow("-display without a server")
        << QStringList{} << QStringList{"-display", "%free"} << "%free";
  }
  void withoutDisplay() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    VirtualX x;
    QString refusing;
    if (environment.join(' ').contains("%refusing")) {
      const QString cookie = emptyRuntime.filePath("cookie");
      QVERIFY(WriteCookie(cookie));
      QByteArray error;
      refusing = x.Start(&error, {"-auth", cookie});
      QVERIFY2(!refusing.isEmpty(), error);
    }
    const Values values{{"%free", FreeDisplay()}, {"%refusing", refusing}};
    // A fresh working folder, and core files allowed as far as the system lets: an abort
    // would leave one there.
    QTemporaryDir folder;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setProcessEnvironment(Only(Filled(environment, values)));
#if defined(Q_OS_UNIX)
    program.setChildProcessModifier([] {
      rlimit core{};
      if (getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = core.rlim_max;
        setrlimit(RLIMIT_CORE, &core);
      }
    });
#endif
    program.start(QStringLiteral(VORTANE_PROGRAM), Filled(arguments, values));
    QVERIFY(program.waitForFinished(60000));
    const Ended ended(program);
    QVERIFY2(!ended.crashed && ended.status == 1, ended.Told());
    const QString error = QString::fromLocal8Bit(ended.error);
    QVERIFY2(error.startsWith(kNoDisplay) && error.count('\n') == 1 && error.endsWith('\n'),
             ended.Told());
    QVERIFY2(error.contains(Filled({why}, values).front()), ended.Told());
    QCOMPARE(ended.out, QByteArray());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
  }

  // Wherever Qt can open its platform, the program's main window is shown, on the platform
  // that Qt picks from the session; what Qt says on the way reaches its own handling.
  void startsWhereQtCan_data() {
    QTest::addColumn<QString>("server");  // "X11", "Wayland" or none
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    // On standard error: Qt's messages handed on to its own handler, and what the libraries
    // below Qt wrote themselves.
    QTest::addColumn<QStringList>("said");
    // %display, %socket and %runtime stand for the server's display, socket and folder.
    QTest::newRow("X11 named only by Qt's option")
        << "X11" << QStringList{} << QStringList{"-display", "%display"} << "xcb"
        << QStringList();
    QTest::newRow("X11 named by DISPLAY")
        << "X11" << QStringList{"DISPLAY=%display"} << QStringList{} << "xcb"
        << QStringList();
    QTest::newRow("Wayland session, no X server")
        << "Wayland"
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=%socket",
                       "XDG_RUNTIME_DIR=%runtime"}
        << QStringList{} << "wayland" << QStringList();
    QTest::newRow("platforms Qt cannot open, then one it can")
        << QString()
        << QStringList{"QT_QPA_PLATFORM=bogus;wayland;offscreen",
                       "WAYLAND_DISPLAY=wayland-vortane-none"}
        << QStringList{} << "offscreen"
        << QStringList{"Could not find the Qt platform plugin \"bogus\"", "XDG_RUNTIME_DIR"};
  }
  void startsWhereQtCan() {
    QFETCH(QString, server);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QStringList, said);
    VirtualX x;
    Compositor wayland;
    QByteArray error;
    QString display;
    if (server == "X11") {
      display = x.Start(&error);
      QVERIFY2(!display.isEmpty(), error);
    } else if (server == "Wayland") {
      QVERIFY2(wayland.Start(&error), error);
    }
    const Values values{{"%display", display},
                        {"%socket", Compositor::kSocket},
                        {"%runtime", wayland.runtime.path()}};
    QProcess program;
    program.setProcessEnvironment(Only(Filled(environment, values)));
    program.start(QStringLiteral(VORTANE_PROBE), Filled(arguments, values));
    QVERIFY(program.waitForFinished(60000));
    const Ended ended(program);
    QVERIFY2(!ended.crashed && ended.status == 0, ended.Told());
    QCOMPARE(ended.out, platform.toLatin1() + '\n');
    for (const QString& words : said) {
      QVERIFY2(ended.error.contains(words.toLocal8Bit()), ended.Told());
    }
  }

  // The messages of a start that opens its platform reach the handler that was there
  // before, in their order and with their categories, and that handler is back afterwards,
  // so that a fatal message later stops the program as Qt's own handling does.
  void startMessagesHandedOn() {
    static QStringList got;
    got.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& text) {
          got.append(QString::fromLatin1(context.category) + ": " + text);
        });
    WatchDisplayOpening();
    qCWarning(lcStart, "the platform's warning");
    qCritical("a critical word");
    const QStringList whileOpening = got;
    DisplayOpened();
    qWarning("after the start");
    qInstallMessageHandler(before);
    QCOMPARE(whileOpening, QStringList());
    QCOMPARE(got, QStringList({"vortane.start: the platform's warning",
                               "default: a critical word", "default: after the start"}));
  }

  // The README and the manual page quote what the program says without a display.
  void noDisplayQuoted_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("README") << QStringLiteral(VORTANE_SOURCE "/README.md");
    QTest::newRow("manual page") << QStringLiteral(VORTANE_SOURCE "/assets/vortane.1");
  }
  void noDisplayQuoted() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).simplified().contains(kNoDisplay));
  }

  // The desktop matches the program's windows to vortane.desktop.
  void desktopEntryName() {
    StartUp();
    QCOMPARE(QGuiApplication::desktopFileName(), QString("vortane"));
  }

  // The Windows icon file holds one 32 × 32 image of 256 colours, 8 bits a pixel: its
  // directory, then the image's bitmap header.
  void windowsIcon() {
    QFile file(QStringLiteral(VORTANE_SOURCE "/assets/vortane.ico"));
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
  QTemporaryDir staleRuntime;
  QTemporaryDir emptyRuntime;
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
