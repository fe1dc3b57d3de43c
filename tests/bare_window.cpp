// The yardstick of the program's start (scripts/bench.sh): a bare Qt window of the main
// window's size, with the same menu bar and a picture of the same size, shown as a plain Qt
// program shows one, from a PNG file in its resources (the main window's picture, drawn by
// the build); and nothing of the program's own: no forms layer, no embedded font, no SVG.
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
  const std::pair<QString, QStringList> menus[] = {
      {"&File", {"Print", "Exit"}},
      {"&External LPS Calculation",
       {"Perhitungan Coverage Area Vertikal", "Perhitungan Coverage Area Horisontal",
        "Perhitungan Jarak Sambar Petir dan Sudut Proteksi", "Perhitungan Early Streamer"}},
      {"&Internal LPS Calculation",
       {"Indeks Perlindungan Petir NFPA 780", "Indeks Perlindungan Petir PUIPP"}},
      {"&Reference",
       {"IEC International Electro Comitee", "NFPA 780 National Fire Protection Association",
        "PUIL 2000 Peraturan Umum Instalasi Listrik",
        "PUIPP Peraturan Umum Instalasi Penangkal Petir "}},
  };
  for (const auto& [title, items] : menus) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (const QString& item : items) menu->addAction(item);
  }
  window.menuBar()->actions()[0]->menu()->actions()[0]->setShortcut(Qt::CTRL | Qt::Key_P);
  window.menuBar()->actions()[0]->menu()->actions()[1]->setShortcut(Qt::CTRL | Qt::Key_Q);
  window.menuBar()->addAction(QStringLiteral("&Help"));

  auto* client = new QWidget;
  window.setCentralWidget(client);
  const QPixmap picture(QStringLiteral(":/main-picture.png"));
  auto* label = new QLabel(client);
  label->setPixmap(picture);
  label->setGeometry(56, 32, 242, 228);
  window.resize(388, 389 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
