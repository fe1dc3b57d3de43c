#include "windows/frm_puipp.h"

using namespace forms;

namespace {

// One row of a hazard table: its check box and, to the right, the label with the class.
struct Row {
  QRect box;    // within Frame1 for the rows over the outer frame, else within the table
  QRect label;  // within the table's frame
  const char* text;
};

// One hazard table: its frame in Frame1 and its rows from top to bottom.
struct Table {
  const char* frame;
  QRect at;
  const char* caption;
  Font captionFont;
  std::optional<Font> rowFont;  // the bare numbers of tables C and E have the default font
  int rowsOverOuterFrame;       // the boxes of the first rows belong to Frame1
  std::vector<Row> rows;
};

std::vector<Table> HazardTables() {
  const Font row = Garamond(8.25);
  return {
      {"Frame2", {240, 360, 5415, 2775}, "Tabel A - Bahaya Berdasarkan Jenis Bangunan",
       Garamond(9.75), row, 6, {
           {{360, 600, 255, 495}, {480, 360, 3375, 735},
            "Bangunan dan isinya jarang dipergunakan "},
           {{360, 960, 255, 495}, {480, 600, 4815, 375},
            "Bangunan yang berisi peralatan sehari-hari atau tempat tinggal misalnya rumah "
            "tinggal, toko,  industri kecil dan stasiun kereta api"},
           {{360, 1440, 255, 255}, {480, 1080, 4815, 495},
            "Bangunan atau isinya cukup penting misalnya menara air, toko barang-barang "
            "berharga dan kantor pemerintah"},
           {{360, 1800, 255, 495}, {480, 1560, 4815, 495},
            "Bangunan yang berisi banyak sekali orang misalnya bioskop, sarana ibadah, "
            "sekolah dan monument bersejarah yang penting"},
           {{360, 2280, 255, 375}, {480, 2040, 4575, 255},
            "Instalasi Gas, minyak atau bensin dan rumah sakit"},
           {{360, 2640, 255, 375}, {480, 2400, 4215, 255}, "Bangunan yang mudah meledak "},
       }},
      {"Frame3", {240, 3360, 5415, 2175}, "Tabel B - Bahaya Berdasarkan Konstruksi Bangunan",
       Garamond(9.75), row, 3, {
           {{360, 3600, 255, 495}, {480, 360, 3855, 375},
            "Seluruh bangunan terbuat dari logam dan mudah menyalurkan listrik"},
           {{360, 4080, 375, 495}, {480, 840, 4095, 375},
            "Banyuunan dengan konstruksi beton bertulang atau rangka besi dengan atap dari "
            "logam"},
           {{360, 4560, 375, 495}, {480, 1320, 4095, 375},
            "Bangunan dengan konstruksi beton bertulang atau rangka besi dengan atap dari "
            "logam"},
           {{120, 1680, 375, 375}, {480, 1800, 4095, 255},
            "Bangunan kayu dengan atap bukan logam"},
       }},
      {"Frame4", {6000, 360, 3495, 4095}, "Tabel C - Bahaya Berdasarkan Tinggi Bangunan",
       Garamond(8.25), std::nullopt, 0, {
           {{120, 240, 375, 435}, {480, 360, 375, 375}, "6"},
           {{120, 600, 375, 375}, {480, 720, 615, 375}, "12"},
           {{120, 960, 375, 495}, {480, 1080, 495, 255}, "17"},
           {{120, 1320, 255, 495}, {480, 1440, 495, 375}, "25"},
           {{120, 1800, 255, 375}, {480, 1800, 495, 375}, "35"},
           {{120, 2160, 375, 375}, {480, 2160, 375, 255}, "50"},
           {{120, 2520, 375, 375}, {480, 2520, 375, 255}, "70"},
           {{120, 2880, 255, 255}, {480, 2880, 495, 255}, "100"},
           {{120, 3240, 375, 255}, {480, 3240, 375, 255}, "140"},
           {{120, 3600, 255, 375}, {480, 3600, 495, 255}, "200"},
       }},
      {"Frame5", {9840, 360, 3495, 1935}, "Tabel Indeks D - Bahaya Berdasarkan Situasi ",
       Garamond(8.25), row, 0, {
           {{120, 360, 375, 375}, {480, 480, 2655, 255}, "Di tanah datar pada semua ketinggian"},
           {{120, 720, 375, 495}, {480, 840, 2655, 375},
            "Di kaki bukit sampai % tinggi bukit atau di pegunungan sampai 1000 meter"},
           {{120, 1320, 255, 255}, {480, 1320, 2655, 495},
            "Di puncak gunung atau pegunungan yang lebih dari 1000 meter"},
       }},
      {"Frame6", {9840, 2520, 3495, 4095}, "Tabel Indeks E: Bahaya Berdasarkan Hari Guruh ",
       Garamond(8.25), std::nullopt, 0, {
           {{120, 360, 375, 375}, {600, 480, 255, 375}, "2"},
           {{120, 840, 375, 375}, {600, 960, 375, 255}, "4"},
           {{120, 1320, 375, 375}, {600, 1440, 375, 255}, "8"},
           {{120, 1800, 375, 375}, {600, 1920, 375, 255}, "16"},
           {{120, 2160, 255, 495}, {600, 2280, 375, 255}, "32"},
           {{120, 2640, 375, 495}, {600, 2760, 375, 375}, "64"},
           {{120, 3000, 375, 495}, {600, 3120, 495, 375}, "128"},
           {{120, 3480, 255, 375}, {600, 3600, 495, 255}, "256"},
       }},
  };
}

// Check boxes are numbered through all tables, Check1 to Check31; their labels likewise,
// but from Label3 on, Label2 being unused.
QString BoxName(int row) { return QStringLiteral("Check%1").arg(row); }
QString LabelName(int row) { return QStringLiteral("Label%1").arg(row == 1 ? 1 : row + 1); }

}  // namespace

WindowDefinition Frm_PUIPP::Definition() {
  // Front first within each container. The boxes lie in front of the labels and the
  // table frames; of two rows that overlap, the lower lies in front.
  std::vector<Control> outerBoxes;
  std::vector<Control> tables;
  QStringList tabOrder;
  int number = 0;
  for (const Table& table : HazardTables()) {
    tables.push_back({.kind = Kind::Frame, .name = table.frame, .container = "Frame1",
                      .at = table.at, .caption = table.caption, .font = table.captionFont});
    std::vector<Control> boxes;
    std::vector<Control> labels;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const Row& row = table.rows[i];
      const bool overOuterFrame = int(i) < table.rowsOverOuterFrame;
      ++number;
      // A screen reader calls a box by its row's class, and tells the table it is in.
      Control box{.kind = Kind::CheckBox, .name = BoxName(number),
                  .container = overOuterFrame ? "Frame1" : table.frame, .at = row.box,
                  .accessibleName = QString::fromUtf8(row.text).trimmed(),
                  .accessibleDescription = QString::fromUtf8(table.caption).trimmed()};
      if (number == 1) box.back = QColor(255, 255, 255);
      (overOuterFrame ? outerBoxes : boxes).push_back(box);
      labels.push_back({.kind = Kind::Label, .name = LabelName(number),
                        .container = table.frame, .at = row.label, .caption = row.text,
                        .font = table.rowFont});
      tabOrder << BoxName(number);
    }
    tables.insert(tables.end(), boxes.rbegin(), boxes.rend());
    tables.insert(tables.end(), labels.rbegin(), labels.rend());
  }

  std::vector<Control> controls{
      {.kind = Kind::Frame, .name = "Frame1", .at = {240, 0, 13575, 6855},
       .caption = "Indeks Kebutuhan Proteksi Petir PUIPP", .font = Garamond(9.75)},
  };
  controls.insert(controls.end(), outerBoxes.rbegin(), outerBoxes.rend());
  controls.push_back({.kind = Kind::Button, .name = "Command1", .container = "Frame1",
                      .at = {240, 5760, 2175, 855}, .caption = "Calculate",
                      .font = Garamond(12)});
  controls.push_back({.kind = Kind::TextField, .name = "Text1", .container = "Frame1",
                      .at = {2640, 5760, 3015, 855}, .font = Garamond(9.75),
                      .accessibleName = "Hasil Indeks"});
  controls.insert(controls.end(), tables.begin(), tables.end());

  return {
      .name = QStringLiteral("Frm_PUIPP"),
      .caption = QStringLiteral("Perhitungan Perkiraan Bahaya dan Pengamanan Bangunan"),
      .client = {13920, 7770},
      .icon = {":/assets/puipp-icon-32.svg", ":/assets/puipp-icon-16.svg"},
      .controls = controls,
      .tabOrder = tabOrder << "Command1" << "Text1",
  };
}

// No control of the window has a handler: the boxes and the field keep what the user
// sets, and "Calculate" does nothing.
Frm_PUIPP::Frm_PUIPP() : Window(Definition()) {}
