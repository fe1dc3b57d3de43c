// Figures of speed and memory, printed and never judged (scripts/bench.sh):
//   - start-up: from the start of a fresh process to its main window shown; the process
//     is this program run as "benchmark --start-up", which starts as the program does;
//   - the instructions executed from the start until the main window is shown and idle,
//     counted by valgrind's callgrind, for the program (start_vortane: app/main.cpp with
//     tests/exit_when_idle.cpp) and for a bare Qt window with the same menu bar and a
//     picture of the same size (start_bare: tests/bare_window.cpp), and their ratio;
//   - opening each window from the menu until it is shown and painted, the first time
//     and again after it was closed;
//   - each step of each window, run with its sample;
//   - the resident memory with the main window alone and with every window open.
#include "app/startup.h"
#include "calculator_windows.h"
#include "support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStartUps = 10;
constexpr int kCountedStarts = 3;
constexpr int kOpenings = 20;
constexpr int kStepRuns = 2000;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// As app/main.cpp starts the program, until the main window is shown.
int StartUpAlone(int argc, char* argv[]) {
  QApplication app(argc, argv);
  StartUp();
  auto* main = new Form10;
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) return 1;
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  return 0;
}

void StartUpFigures() {
  std::vector<double> times;
  for (int i = 0; i < kStartUps; ++i) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start-up")});
    if (!process.waitForReadyRead(30000)) {
      std::printf("start-up: the main window was not shown\n");
      return;
    }
    times.push_back(Milliseconds(timer));
    process.waitForFinished();
  }
  std::printf("Start to main window shown: median %.1f ms, fastest %.1f ms (%d starts)\n",
              Median(times), *std::min_element(times.begin(), times.end()), kStartUps);
}

// The instructions that one start of a program beside this one executes under callgrind,
// counted in its own process only (a child that it forks reports its own count), or -1.
double CountedInstructions(const QString& program, const QString& valgrind) {
  QTemporaryDir dir;
  QProcess process;
  process.start(valgrind, {QStringLiteral("--tool=callgrind"),
                           QStringLiteral("--callgrind-out-file=") + dir.path() + "/%p.out",
                           QCoreApplication::applicationDirPath() + "/" + program});
  if (!process.waitForStarted()) return -1;
  const qint64 pid = process.processId();
  if (!process.waitForFinished(300000) || process.exitCode() != 0) return -1;
  const QRegularExpression collected(QStringLiteral("==%1== Collected : (\\d+)").arg(pid));
  const auto match = collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

void InstructionFigures() {
  const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
  if (valgrind.isEmpty()) {
    std::printf("\nInstructions to the main window idle: valgrind is not installed "
                "(scripts/install-deps.sh bench)\n");
    return;
  }
  std::printf("\nInstructions from the start until the main window is shown and idle "
              "(callgrind, median of %d starts):\n", kCountedStarts);
  double counts[2];
  const char* programs[] = {"start_vortane", "start_bare"};
  const char* names[] = {"the program", "a bare Qt window (same menu bar, same picture, PNG)"};
  for (int i = 0; i < 2; ++i) {
    std::vector<double> runs;
    for (int run = 0; run < kCountedStarts; ++run) {
      runs.push_back(CountedInstructions(QString::fromLatin1(programs[i]), valgrind));
    }
    counts[i] = Median(runs);
    if (*std::min_element(runs.begin(), runs.end()) < 0) {
      std::printf("  %s: the count failed\n", programs[i]);
      return;
    }
    std::printf("  %-52s %12.0f\n", names[i], counts[i]);
  }
  std::printf("  %-52s %12.3f\n", "ratio", counts[0] / counts[1]);
}

QWidget* OpenAndPaint(const Form10& main, const calculators::Window& entry) {
  QWidget* window = calculators::Open(main, entry);
  if (!QTest::qWaitForWindowExposed(window)) qFatal("%s not shown", qPrintable(entry.className));
  QCoreApplication::processEvents();
  return window;
}

void OpeningFigures(const Form10& main) {
  std::printf("\nOpening a window from the menu until shown and painted:\n");
  for (const calculators::Window& entry : calculators::Windows()) {
    std::vector<double> times;
    for (int i = 0; i <= kOpenings; ++i) {
      QElapsedTimer timer;
      timer.start();
      QWidget* window = OpenAndPaint(main, entry);
      times.push_back(Milliseconds(timer));
      calculators::Close(window);
    }
    const double first = times.front();
    times.erase(times.begin());
    std::printf("  %-16s first %6.1f ms, again median %6.1f ms\n",
                qPrintable(entry.className), first, Median(times));
  }
}

void StepFigures(const Form10& main) {
  std::printf("\nOne step, from the click to its result written (%d runs each):\n", kStepRuns);
  FailureRecorder failures;
  for (const calculators::Window& entry : calculators::Windows()) {
    QWidget* window = OpenAndPaint(main, entry);
    for (const calculators::Step& step : entry.steps) {
      calculators::TypeSample(window, step, QLocale());
      std::vector<double> times;
      for (int i = 0; i < kStepRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        calculators::Click(window, step.button);
        times.push_back(timer.nsecsElapsed() / 1e3);
      }
      std::printf("  %-16s %-10s median %6.1f us\n", qPrintable(entry.className),
                  qPrintable(step.button), Median(times));
    }
    calculators::Close(window);
  }
  if (!failures.kinds.empty()) std::printf("  (a step failed: the figures are of no use)\n");
}

void MemoryFigures(const Form10& main, double mainAlone) {
  for (const calculators::Window& entry : calculators::Windows()) OpenAndPaint(main, entry);
  std::printf("\nResident memory:\n  main window alone, at start  %6.1f MiB\n", mainAlone);
  std::printf("  every window open            %6.1f MiB (the main one and %zu more)\n",
              ResidentKiB() / 1024.0, calculators::Windows().size());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1 && QByteArray(argv[1]) == "--start-up") return StartUpAlone(argc, argv);
  QApplication app(argc, argv);
  StartUp();
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  std::printf("Platform: %s\n\n", qPrintable(QGuiApplication::platformName()));
  StartUpFigures();
  InstructionFigures();

  auto* main = new Form10;
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) qFatal("The main window was not shown");
  QCoreApplication::processEvents();
  const double mainAlone = ResidentKiB() / 1024.0;
  OpeningFigures(*main);
  StepFigures(*main);
  MemoryFigures(*main, mainAlone);
  CloseAllWindows();
  return 0;
}
