/*
 * Builds the window for the protected distance S in the vertical projection. It has a white frame
 * with the diagram, two blank patches and two red lines, an output frame with three numbered step
 * buttons and result fields, and an input frame for the finial's height and the peak current. The
 * constructor binds the buttons through BindProtectedDistanceSteps. Command3 writes Rs to Text4,
 * Command2 reads Text1 and Text4 to write the angle to Text5, and Command1 reads Text5 and Text1
 * to write S to Text2.
 */
#include "windows/frm_vertikal.h"

#include "windows/protected_distance.h"
#include "windows/web_address.h"

using namespace forms;

// Entries run front first within each container, so the blank patches, the S label and both red
// lines lie over Image1; moving them after it would put them behind the picture. Label3(1) has no
// container and sits in the client area below Frame3.
WindowDefinition Frm_Vertikal::Definition() {
  // White backs the drawing frame and the two caption-less patches laid over the diagram.
  const QColor white(255, 255, 255);
  // Red draws both lines over the diagram; Line1 is the thicker, three against one.
  const QColor red(255, 0, 0);
  // The tab order goes from the height to step 3 and its result, then to the current, the Rs
  // field, the angle button, the angle field and the Rs button, so it does not follow the order in
  // which the steps must be clicked.
  return {
      .name = QStringLiteral("Frm_Vertikal"),
      .caption = QStringLiteral("Perhitungan Proyeksi Bidang Vertikal Metode Sudut Proteksi"),
      .client = {9810, 9165},
      .controls = {
          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 9615, 5055}, .back = white},
          // Blank patches over the two letters s of the drawing.
          {.kind = Kind::Label, .name = "Label6", .container = "Frame1",
           .at = {2640, 2400, 255, 375}, .back = white},
          {.kind = Kind::Label, .name = "Label5", .container = "Frame1",
           .at = {6600, 2520, 255, 375}, .back = white},
          {.kind = Kind::Label, .name = "Label2", .container = "Frame1",
           .at = {4920, 4560, 375, 255}, .caption = "S", .font = Garamond(12),
           .align = Align::Centre},
          // From the crossing of the two protection lines down to the left end of S.
          {.kind = Kind::Line, .name = "Line2", .container = "Frame1", .fore = red,
           .line = {4680, 2880, 2640, 4680}, .lineWidth = 1},
          // The distance S, just below the ground strip.
          {.kind = Kind::Line, .name = "Line1", .container = "Frame1", .fore = red,
           .line = {7080, 4680, 2640, 4680}, .lineWidth = 3},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame1",
           .at = {1320, 600, 7035, 4170}, .picture = ":/assets/vertikal-diagram.svg",
           .accessibleName = "Diagram Proyeksi Bidang Vertikal"},

          {.kind = Kind::Frame, .name = "Frame2", .at = {120, 5280, 9615, 1695},
           .caption = "Output Data", .font = Garamond(9.75)},
          {.kind = Kind::Button, .name = "Command3", .container = "Frame2",
           .at = {5520, 240, 1695, 615}, .caption = "1. Jarak Sambar  = Rs (m)",
           .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text4", .container = "Frame2",
           .at = {7560, 240, 1575, 375},
           .accessibleName = "Hasil Jarak Sambar Rs (m)"},
          {.kind = Kind::Button, .name = "Command2", .container = "Frame2",
           .at = {5520, 960, 1695, 615}, .caption = "2. Sudut Proteksi", .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text5", .container = "Frame2",
           .at = {7560, 1080, 1575, 375},
           .accessibleName = "Hasil Sudut Proteksi (Derajat)"},
          {.kind = Kind::Button, .name = "Command1", .container = "Frame2",
           .at = {360, 480, 2295, 855}, .caption = "3. Hitung Jarak Terjauh Proteksi S (m) ",
           .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text2", .container = "Frame2",
           .at = {2760, 480, 1935, 495},
           .accessibleName = "Hasil Jarak Proteksi S (m)"},

          {.kind = Kind::Frame, .name = "Frame3", .at = {120, 7080, 9615, 1455},
           .caption = "Input Data", .font = Garamond(9.75)},
          {.kind = Kind::Label, .name = "Label1", .container = "Frame3",
           .at = {720, 480, 1815, 735}, .caption = "Tinggi Finial ke Tanah (m)",
           .font = Garamond(12), .align = Align::Right},
          {.kind = Kind::TextField, .name = "Text1", .container = "Frame3",
           .at = {2760, 480, 1935, 495},
           .namedBy = "Label1"},
          {.kind = Kind::Label, .name = "Label4", .container = "Frame3",
           .at = {5400, 480, 1455, 615}, .caption = "Arus Petir = I (kA)", .font = Garamond(12),
           .align = Align::Right},
          {.kind = Kind::TextField, .name = "Text3", .container = "Frame3",
           .at = {7200, 480, 1935, 495},
           .namedBy = "Label4"},

          {.kind = Kind::Label, .name = "Label3(1)", .at = {5280, 8640, 4455, 255},
           .caption = windows::kWebAddress, .font = Garamond(12, true),
           .fore = System(SystemColour::Highlight)},
      },
      .tabOrder = {"Text1", "Command1", "Text2", "Text3", "Text4", "Command2", "Text5",
                   "Command3"},
  };
}

// Window(Definition()) builds every control before the body runs; the names looked up here must
// match those in Definition, so renaming a control there means renaming it here too.
Frm_Vertikal::Frm_Vertikal() : Window(Definition()) {
  const Controls& c = controls();
  // Clicking Command2 before Command3, or Command1 before Command2, makes that step read whatever
  // Text4 or Text5 then shows, empty or stale.
  windows::BindProtectedDistanceSteps({.current = c.Field("Text3"),
                                       .height = c.Field("Text1"),
                                       .strikeDistance = c.Field("Text4"),
                                       .angle = c.Field("Text5"),
                                       .distance = c.Field("Text2"),
                                       .strikeDistanceStep = c.Button("Command3"),
                                       .angleStep = c.Button("Command2"),
                                       .distanceStep = c.Button("Command1")});
}
