// Saves a picture of every window of the program as it first opens, for looking at the
// windows beside their descriptions: window_shots OUTPUT_DIR
#include "app/form10.h"
#include "app/open_window.h"
#include "app/startup.h"
#include "calc/frm_horisontal.h"
#include "calc/frm_sudut.h"
#include "calc/frm_vertikal.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

template <class W>
void Shoot(const QString& dir, const QString& name) {
  OpenWindow<W>();
  W* window = LoadedWindow<W>();
  QTest::qWaitForWindowExposed(window);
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
  QTest::qWaitForWindowExposed(main);
  main->grab().save(dir + "/Form10.png");
  Shoot<Frm_Sudut>(dir, "Frm_Sudut");
  Shoot<Frm_Vertikal>(dir, "Frm_Vertikal");
  Shoot<Frm_Horisontal>(dir, "Frm_Horisontal");
  return 0;
}
