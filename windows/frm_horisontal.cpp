/*
 * Builds the window for the protected distance in the horizontal projection. It has a white frame
 * with the diagram and two red lines marking the radius S, an output frame with three numbered
 * step buttons and their result fields, and an input frame for the finial's height and the peak
 * current. The constructor binds the buttons through BindProtectedDistanceSteps, so each click
 * fills one result field. The steps chain: Command4 writes Rs to Text6, Command2 reads Text1 and
 * Text6 to write the angle to Text4, and Command1 reads Text4 and Text1 to write S to Text2.
 */
#include "windows/frm_horisontal.h"

#include "windows/protected_distance.h"
#include "windows/web_address.h"

using namespace forms;

// Entries are listed front first within each container, the order the hazard-index window also
// follows, so the S labels and red lines lie over Image1, and Frame1's white background shows
// around the picture. Controls with no container, such as Label3(1), sit in the client area
// itself.
WindowDefinition Frm_Horisontal::Definition() {
  // White backs the drawing frame and the two S labels placed over the diagram.
  const QColor white(255, 255, 255);
  // Red marks the two radius lines drawn over the diagram.
  const QColor red(255, 0, 0);
  // The tab order goes from the height to step 3 and its result, then to the current, the angle
  // field, the angle button, the Rs button and the Rs field, so it does not follow the order in
  // which the steps must be clicked.
  return {
      .name = QStringLiteral("Frm_Horisontal"),
      .caption = QStringLiteral("Perhitungan Proyeksi Bidang Horisontal Metode Sudut Proteksi"),
      .client = {9840, 9000},
      .controls = {
          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 9615, 5055}, .back = white},
          {.kind = Kind::Label, .name = "Label3(0)", .container = "Frame1",
           .at = {3120, 3600, 375, 255}, .caption = "S", .font = Garamond(9.75), .back = white},
          {.kind = Kind::Label, .name = "Label2(0)", .container = "Frame1",
           .at = {7200, 2520, 495, 375}, .caption = "S", .font = Garamond(9.75), .back = white},
          // The radius S twice: from the right finial to the right of its circle, and from
          // the left finial down to the bottom of its circle.
          {.kind = Kind::Line, .name = "Line2", .container = "Frame1", .fore = red,
           .line = {6720, 2400, 8400, 2400}, .lineWidth = 1},
          {.kind = Kind::Line, .name = "Line1", .container = "Frame1", .fore = red,
           .line = {3600, 2400, 3600, 4200}, .lineWidth = 1},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame1",
           .at = {1440, 600, 7185, 3780}, .picture = ":/assets/horisontal-diagram.svg",
           .accessibleName = "Diagram Proyeksi Bidang Horisontal"},

          {.kind = Kind::Frame, .name = "Frame2", .at = {120, 5280, 9615, 1695},
           .caption = "Output Data", .font = Garamond(9.75)},
          {.kind = Kind::Button, .name = "Command4", .container = "Frame2",
           .at = {5280, 240, 1935, 615}, .caption = "1. Jarak Sambar = Rs (m)",
           .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text6", .container = "Frame2",
           .at = {7320, 240, 1695, 615},
           .accessibleName = "Hasil Jarak Sambar Rs (m)"},
          {.kind = Kind::Button, .name = "Command2", .container = "Frame2",
           .at = {5280, 960, 1935, 615}, .caption = "2. Sudut Proteksi (derajat)",
           .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text4", .container = "Frame2",
           .at = {7320, 960, 1695, 615},
           .accessibleName = "Hasil Sudut Proteksi (Derajat)"},
          {.kind = Kind::Button, .name = "Command1", .container = "Frame2",
           .at = {360, 480, 2295, 855}, .caption = "3. Hitung Coverage Area Proteksi =S (m)",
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
           .at = {7200, 480, 1815, 495},
           .namedBy = "Label4"},

          {.kind = Kind::Label, .name = "Label3(1)", .at = {5280, 8640, 4455, 255},
           .caption = windows::kWebAddress, .font = Garamond(12, true),
           .fore = System(SystemColour::Highlight)},
      },
      .tabOrder = {"Text1", "Command1", "Text2", "Text3", "Text4", "Command2", "Command4",
                   "Text6"},
  };
}

// Window(Definition()) builds every control before the body runs; the names looked up here must
// match those in Definition, so renaming a control there means renaming it here too.
Frm_Horisontal::Frm_Horisontal() : Window(Definition()) {
  const Controls& c = controls();
  // Clicking Command2 before Command4, or Command1 before Command2, makes that step use whatever
  // text Text6 or Text4 then holds, empty or stale.
  windows::BindProtectedDistanceSteps({.current = c.Field("Text3"),
                                       .height = c.Field("Text1"),
                                       .strikeDistance = c.Field("Text6"),
                                       .angle = c.Field("Text4"),
                                       .distance = c.Field("Text2"),
                                       .strikeDistanceStep = c.Button("Command4"),
                                       .angleStep = c.Button("Command2"),
                                       .distanceStep = c.Button("Command1")});
}
