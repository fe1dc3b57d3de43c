// Linked into a program beside its own main(): ends the process at once when its first
// window has been painted and the event loop is about to wait for more events, so that a
// count of instructions (scripts/bench.sh, under callgrind) covers the start up to the
// main window shown and idle, and nothing after it.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <unistd.h>

namespace {

class ExitWhenIdle : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      qApp->removeEventFilter(this);
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
              [] {
                std::fflush(stdout);
                _exit(0);
              });
    }
    return false;
  }
};

void Install() { qApp->installEventFilter(new ExitWhenIdle); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
