#include "app/display.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>

bool HasDisplay(int argc, char* argv[]) {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  bool x11 = !qgetenv("DISPLAY").isEmpty();
  for (int i = 1; i + 1 < argc; ++i) {
    QByteArray option(argv[i]);
    if (option.startsWith("--")) option.remove(0, 1);
    if (option == "-platform") platforms = argv[i + 1];
    if (option == "-display") x11 = true;
  }
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty() ||
                       (!runtime.isEmpty() && QFileInfo::exists(runtime + "/wayland-0"));
  if (platforms.isEmpty()) return x11 || wayland;
  for (const QByteArray& entry : platforms.split(';')) {
    const QByteArray name = entry.split(':').front().trimmed();
    if (name.isEmpty()) continue;
    if (name == "xcb" ? x11 : name.startsWith("wayland") ? wayland : true) return true;
  }
  return false;
}
