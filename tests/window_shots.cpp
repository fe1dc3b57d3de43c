// Saves a picture of every window of the program as it first opens, for looking at the
// windows beside their descriptions: window_shots OUTPUT_DIR
#include "windows/form10.h"
#include "windows/open_window.h"
#include "app/startup.h"
#include "windows/frm_ese.h"
#include "windows/frm_horisontal.h"
#include "windows/frm_sudut.h"
#include "windows/frm_vertikal.h"
#include "windows/frm_puipp.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

template <class W>
void Shoot(const QString& dir, const QString& name) {
  OpenWindow<W>();
  W* window = LoadedWindow<W>();
  if (!QTest::qWaitForWindowExposed(window)) qWarning("%s was not shown", qPrintable(name));
  window->grab().save(dir + "/" + name + ".png");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  StartUp();
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(dir);
  auto* main = new Form10;
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) qWarning("Form10 was not shown");
  main->grab().save(dir + "/Form10.png");
  Shoot<Frm_Sudut>(dir, "Frm_Sudut");
  Shoot<Frm_ESE>(dir, "Frm_ESE");
  Shoot<Frm_PUIPP>(dir, "Frm_PUIPP");
  Shoot<Frm_Vertikal>(dir, "Frm_Vertikal");
  Shoot<Frm_Horisontal>(dir, "Frm_Horisontal");
  return 0;
}
