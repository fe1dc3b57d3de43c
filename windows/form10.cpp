/*
 * Builds the main window from a declarative definition: a white frame holding the picture and the
 * about text, above a menu bar of five menus. Each menu item carries a name, by which the
 * constructor finds it, then a caption and sometimes a shortcut. The constructor can look the
 * items up only after the Window base has built them from Definition(). It connects Exit and five
 * calculator items, and each calculator item opens its window through OpenWindow for that window's
 * type.
 */
#include "windows/form10.h"

#include "windows/open_window.h"
#include "windows/frm_ese.h"
#include "windows/frm_horisontal.h"
#include "windows/frm_puipp.h"
#include "windows/frm_sudut.h"
#include "windows/frm_vertikal.h"
#include "windows/report.h"

#include <QAction>

using namespace forms;

namespace {

// The about text, followed at once by the credit of the program's makers.
const QString kAboutText = QStringLiteral(
    "Vortane Program adalah Program Bantu untuk Mendesain, Memaintenance dan Merepair Sistem "
    "Proteksi Petir, dibuat oleh Tim Vortane (vortane@vortane.example)");

// Shared by the definition and Icon, so the window's icon and the program's icon come from the
// same artwork.
const QString kIcon = QStringLiteral(":/assets/form10-icon.svg");

}  // namespace

WindowDefinition Form10::Definition() {
  // The Help menu has an empty item list, so it shows as a title with nothing under it.
  return {
      .name = QStringLiteral("Form10"),
      .caption = QStringLiteral("Vortane Program"),
      .client = {5820, 5835},
      .icon = {kIcon},
      .controls = {
          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 5415, 5415},
           .caption = "Ver. 19.01.2009 ", .back = QColor(255, 255, 255)},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame1",
           .at = {720, 360, 3630, 3420}, .picture = ":/assets/form10-picture.svg",
           .stretch = true, .accessibleName = "Gambar Tokoh Pemegang Petir"},
          {.kind = Kind::Label, .name = "Label1", .container = "Frame1",
           .at = {960, 3960, 3255, 1095}, .caption = kAboutText, .font = Garamond(9.75),
           .align = Align::Centre},
      },
      .menu = {
          {"File", "&File",
           {{"Print", "Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"Exit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
          {"ExternalLPS", "&External LPS Calculation",
           {{"Vertikal", "Perhitungan Coverage Area Vertikal"},
            {"Horisontal", "Perhitungan Coverage Area Horisontal"},
            {"Sudut", "Perhitungan Jarak Sambar Petir dan Sudut Proteksi"},
            {"ESE", "Perhitungan Early Streamer"}}},
          {"InternalLPS", "&Internal LPS Calculation",
           {{"IndeksNFPA", "Indeks Perlindungan Petir NFPA 780"},
            {"IndeksPUIPP", "Indeks Perlindungan Petir PUIPP"}}},
          {"Reference", "&Reference",
           {{"IEC", "IEC International Electro Comitee"},
            {"NFPA", "NFPA 780 National Fire Protection Association"},
            {"PUIL", "PUIL 2000 Peraturan Umum Instalasi Listrik"},
            {"PUIPP", "PUIPP Peraturan Umum Instalasi Penangkal Petir "}}},
          {"Help", "&Help", {}},
      },
  };
}

QIcon Form10::Icon() { return WindowIcon({kIcon}); }

Form10::Form10() : Window(Definition()) {
  // The six items with an action; every other item does nothing.
  const Controls& c = controls();
  connect(c.MenuItem("Exit"), &QAction::triggered, this, &Form10::Exit);
  // The lambdas capture nothing; this serves only as the connection's context, so each connection
  // ends when the main window is destroyed.
  connect(c.MenuItem("Vertikal"), &QAction::triggered, this, [] { OpenWindow<Frm_Vertikal>(); });
  connect(c.MenuItem("Horisontal"), &QAction::triggered, this,
          [] { OpenWindow<Frm_Horisontal>(); });
  connect(c.MenuItem("Sudut"), &QAction::triggered, this, [] { OpenWindow<Frm_Sudut>(); });
  connect(c.MenuItem("ESE"), &QAction::triggered, this, [] { OpenWindow<Frm_ESE>(); });
  connect(c.MenuItem("IndeksPUIPP"), &QAction::triggered, this, [] { OpenWindow<Frm_PUIPP>(); });
}

// close() returns false when the close is refused, and that refusal is reported as a Platform
// failure over the main window.
void Form10::Exit() {
  // Unloads the main window only; open calculator windows stay and keep working.
  if (!close()) windows::ReportFailure(lightning::FailureKind::Platform, this);
}
