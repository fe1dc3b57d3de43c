// Linked into a probe beside the program's main() and exit_when_idle.cpp: writes the name
// of the platform that Qt opened (xcb, wayland, offscreen, ...) on standard output as the
// application starts, so that test_desktop sees which one the program's window is shown on.
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

void Print() {
  std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Print)
