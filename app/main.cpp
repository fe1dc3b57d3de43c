#include "app/display.h"
#include "windows/form10.h"
#include "app/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (!HasDisplay(argc, argv)) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 1;
  }
  QApplication app(argc, argv);
  StartUp();
  (new Form10)->show();
  const int status = QApplication::exec();
  // Windows closed last are deleted late; let them go before the program ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
