/*
 * Builds the main window from its static definition, then adds a menu bar whose menus and items
 * are given object names so that MenuItem can find them by name afterwards. Of all the items, five
 * open a calculator window through OpenWindow and Exit closes this window; the rest are shown but
 * connected to nothing. The window's size comes from the definition's client area, converted from
 * twips to pixels, plus the height of the menu bar.
 */
#include "app/form10.h"

#include "app/open_window.h"
#include "calc/frm_ese.h"
#include "calc/frm_horisontal.h"
#include "calc/frm_sudut.h"
#include "calc/frm_vertikal.h"
#include "hazard/frm_puipp.h"

#include <QAction>
#include <QMenu>

#include "forms/menu_bar.h"

using namespace forms;

namespace {

// The about text, followed at once by the credit of the program's makers.
const QString kAboutText = QStringLiteral(
    "Vortane Program adalah Program Bantu untuk Mendesain, Memaintenance dan Merepair Sistem "
    "Proteksi Petir, dibuat oleh Tim Vortane (vortane@vortane.example)");

}  // namespace

// The layout as data, with positions and sizes in twips and children placed in Frame1 through
// `container`; it is static, so it can be read without making a window.
WindowDefinition Form10::Definition() {
  return {
      .caption = QStringLiteral("Vortane Program"),
      .client = {5820, 5835},
      .icon = {":/assets/form10-icon.svg"},
      .controls = {
          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 5415, 5415},
           .caption = "Ver. 19.01.2009 ", .back = QColor(255, 255, 255)},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame1",
           .at = {720, 360, 3630, 3420}, .picture = ":/assets/form10-picture.svg",
           .stretch = true},
          {.kind = Kind::Label, .name = "Label1", .container = "Frame1",
           .at = {960, 3960, 3255, 1095}, .caption = kAboutText, .font = Garamond(9.75),
           .align = Align::Centre},
      },
  };
}

Form10::Form10() {
  const WindowDefinition definition = Definition();
  // The window deletes itself once closed, so nothing else may own it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(definition.caption);
  setWindowIcon(WindowIcon(definition.icon));

  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  // The controls that Build made are kept so that controls() can reach them by name.
  controls_ = Build(client, definition);

  // Never QMainWindow::menuBar(): it would make a second, empty bar.
  auto* bar = new MenuBar(this);
  bar->setObjectName("MenuBar");
  setMenuWidget(bar);
  // The object name is the key that MenuItem looks up; the caption is only what the user sees, and
  // an item left without a shortcut gets the empty sequence.
  auto item = [](QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
  };
  // Naming both the menu and its menu action lets MenuItem return a title as well, since it
  // searches for QAction children only.
  auto title = [bar](const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
  };

  QMenu* file = title("File", "&File");
  item(file, "Print", "Print", QKeySequence(Qt::CTRL | Qt::Key_P));
  item(file, "Exit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* external = title("ExternalLPS", "&External LPS Calculation");
  item(external, "Vertikal", "Perhitungan Coverage Area Vertikal");
  item(external, "Horisontal", "Perhitungan Coverage Area Horisontal");
  item(external, "Sudut", "Perhitungan Jarak Sambar Petir dan Sudut Proteksi");
  item(external, "ESE", "Perhitungan Early Streamer");

  QMenu* internal = title("InternalLPS", "&Internal LPS Calculation");
  item(internal, "IndeksNFPA", "Indeks Perlindungan Petir NFPA 780");
  item(internal, "IndeksPUIPP", "Indeks Perlindungan Petir PUIPP");

  QMenu* reference = title("Reference", "&Reference");
  item(reference, "IEC", "IEC International Electro Comitee");
  item(reference, "NFPA", "NFPA 780 National Fire Protection Association");
  item(reference, "PUIL", "PUIL 2000 Peraturan Umum Instalasi Listrik");
  item(reference, "PUIPP", "PUIPP Peraturan Umum Instalasi Penangkal Petir ");

  // Help is an action placed directly on the bar, with no menu under it.
  bar->addAction("&Help")->setObjectName("Help");

  // The six items with an action; every other item does nothing.
  connect(MenuItem("Exit"), &QAction::triggered, this, &Form10::Exit);
  connect(MenuItem("Vertikal"), &QAction::triggered, this, [] { OpenWindow<Frm_Vertikal>(); });
  connect(MenuItem("Horisontal"), &QAction::triggered, this, [] { OpenWindow<Frm_Horisontal>(); });
  connect(MenuItem("Sudut"), &QAction::triggered, this, [] { OpenWindow<Frm_Sudut>(); });
  connect(MenuItem("ESE"), &QAction::triggered, this, [] { OpenWindow<Frm_ESE>(); });
  connect(MenuItem("IndeksPUIPP"), &QAction::triggered, this, [] { OpenWindow<Frm_PUIPP>(); });

  // The client area keeps its size; the window grows by the rows of the menu bar.
  const QSize area = definition.client / kTwipsPerPixel;
  // heightForWidth gives the bar's height at exactly that width, so a bar whose titles wrap onto
  // more rows still leaves the whole client area visible.
  resize(area.width(), area.height() + bar->heightForWidth(area.width()));
}

QAction* Form10::MenuItem(const QString& name) const {
  // findChild searches recursively under the bar, so it also reaches the actions owned by the
  // bar's menus.
  QAction* action = menuWidget()->findChild<QAction*>(name);
  // In debug builds, an unknown name stops the program with that name in the message.
  Q_ASSERT_X(action, "Form10::MenuItem", qPrintable(name));
  return action;
}

void Form10::Exit() {
  // Unloads the main window only; open calculator windows stay and keep working.
  if (!close()) calc::ReportFailure(calc::FailureKind::Platform, this);
}
