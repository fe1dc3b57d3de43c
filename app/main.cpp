#include "windows/form10.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  StartUp();
  (new Form10)->show();
  const int status = QApplication::exec();
  // Windows closed last are deleted late; let them go before the program ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
