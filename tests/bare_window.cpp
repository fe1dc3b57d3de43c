// The yardstick of the program's start (scripts/bench.sh): a bare Qt window of the main
// window's size, with the same menu bar and a picture of the same size, shown as a plain Qt
// program shows one, from a PNG file in its resources (the main window's picture, drawn by
// the build); and nothing of the program's own: no forms layer, no embedded font, no SVG.
#include "main_menu.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Vortane Program"));

  // The main window's menu titles and items, with the same shortcuts.
  for (const MenuEntry& entry : MainMenu()) {
    if (entry.items.isEmpty()) {
      window.menuBar()->addAction(QString::fromLatin1(entry.title));
      continue;
    }
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(entry.title));
    for (const QString& item : entry.items) menu->addAction(item);
  }
  QMenu* file = window.menuBar()->actions().front()->menu();
  file->actions()[0]->setShortcut(Qt::CTRL | Qt::Key_P);
  file->actions()[1]->setShortcut(Qt::CTRL | Qt::Key_Q);

  auto* client = new QWidget;
  window.setCentralWidget(client);
  const QPixmap picture(QStringLiteral(":/form10-picture.png"));
  auto* label = new QLabel(client);
  label->setPixmap(picture);
  label->setGeometry(56, 32, 242, 228);
  window.resize(388, 389 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
