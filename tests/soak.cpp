// Long use: round after round, opens every window from the main window's menu, runs each
// of its steps once with its sample and once with an input emptied, lets the window
// paint, and closes it. Prints the resident memory after the first round and after the
// last, and fails when it has grown by more than a small margin. In the AddressSanitizer
// build, LeakSanitizer looks for leaks as the program ends (third-party exceptions in
// lsan.supp); there the freed memory that AddressSanitizer holds back for its own checks
// makes the resident memory no measure of the program's, and it is only printed.
//   soak [ROUNDS]    500 rounds by default
#include "app/startup.h"
#include "calculator_windows.h"
#include "support.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryJudged = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif
#else
constexpr bool kMemoryJudged = true;
#endif

// What the resident memory may grow by from the first round to the last: room for the
// caches of glyphs and text shapes that fill as texts are shown, far below what a window
// or its pictures left behind each round would add over the rounds.
constexpr long kMarginKiB = 1024;

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "soak: %s\n", qPrintable(what));
  std::exit(1);
}

void Round(const Form10& main) {
  const QLocale format;
  for (const calculators::Window& entry : calculators::Windows()) {
    QWidget* window = calculators::Open(main, entry);
    if (!QTest::qWaitForWindowExposed(window)) Fail(entry.className + " not shown");
    for (const calculators::Step& step : entry.steps) {
      FailureRecorder failures;
      calculators::TypeSample(window, step, format);
      calculators::Click(window, step.button);
      const QString written = calculators::Field(window, step.result)->text();
      if (written != step.written || !failures.kinds.empty()) {
        Fail(entry.className + " " + step.button + " wrote " + written);
      }
      calculators::Field(window, step.inputs.front())->clear();
      calculators::Click(window, step.button);
      if (failures.kinds != std::vector{lightning::FailureKind::Conversion}) {
        Fail(entry.className + " " + step.button + " did not fail on an empty field");
      }
    }
    QCoreApplication::processEvents();
    calculators::Close(window);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
  // Large blocks, such as a window's pictures, go back to the system when they are freed,
  // in every round as in the first. By itself the C library raises this threshold when
  // the first such block is freed and keeps later ones in its heap: a step of some MiB
  // in the resident memory after the first round that says nothing about the program.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
  QApplication app(argc, argv);
  StartUp();
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto* main = new Form10;
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) Fail("the main window not shown");

  Round(*main);
  const long first = ResidentKiB();
  for (int round = 1; round < rounds; ++round) Round(*main);
  const long last = ResidentKiB();
  std::printf("%d rounds over %zu window(s): resident memory %ld KiB after the first round, "
              "%ld KiB after the last (%+ld KiB)\n",
              rounds, calculators::Windows().size(), first, last, last - first);

  CloseAllWindows();
  if (kMemoryJudged && last - first > kMarginKiB) {
    Fail(QString("resident memory grew by more than %1 KiB").arg(kMarginKiB));
  }
  return 0;
}
