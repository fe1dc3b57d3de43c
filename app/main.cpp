#include "app/display.h"
#include "windows/form10.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // Where Qt cannot open the display, the program says so in one line and ends with
  // status 1 while the application object is being made.
  WatchDisplayOpening();
  QApplication app(argc, argv);
  DisplayOpened();
  StartUp();
  (new Form10)->show();
  const int status = QApplication::exec();
  // Windows closed last are deleted late; let them go before the program ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
