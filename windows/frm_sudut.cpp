/*
 * Builds the window for the strike distance Rs and the protection angle of a tower or finial. A
 * large frame holds the stretched diagram, its labels and two explanatory notes, along with an
 * output frame for two step buttons and an input frame for the current and the height. The
 * constructor binds just two steps with BindStep, so no protected distance S is computed here.
 * Command3 writes Rs to Text2 from the current in Text1, and Command2 reads the height in Text3
 * and that Rs to write the angle to Text5.
 */
#include "windows/frm_sudut.h"

#include "windows/bind_step.h"
#include "windows/web_address.h"

using namespace forms;

// Every text field is a child of Frame1, placed by Frame1 coordinates over the Output or Input
// frame, while the buttons and captions are children of those frames; being listed before the
// frames, the fields lie in front of them. Image1 comes last, so every label on the diagram lies
// over it.
WindowDefinition Frm_Sudut::Definition() {
  // White backs the Rg, h and Rs labels that sit over the diagram.
  const QColor white(255, 255, 255);
  // The tab order visits current, Rs, height and angle, then the angle button before the Rs
  // button, although the angle step needs Rs to be computed first.
  return {
      .name = QStringLiteral("Frm_Sudut"),
      .caption = QStringLiteral("Perhitungan Jarak Sambar Petir dan Sudut Proteksi Finial"),
      .client = {10755, 10875},
      .controls = {
          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 120, 10575, 10695}},
          {.kind = Kind::TextField, .name = "Text2", .container = "Frame1",
           .at = {7680, 7680, 1935, 405},
           .accessibleName = "Hasil Jarak Sambar Rs (m)"},
          {.kind = Kind::TextField, .name = "Text5", .container = "Frame1",
           .at = {2880, 7680, 1815, 405},
           .accessibleName = "Hasil Sudut Proteksi (Derajat)"},
          {.kind = Kind::Frame, .name = "Frame3", .container = "Frame1",
           .at = {240, 7440, 9735, 1095}, .caption = "Output Data", .font = Garamond(9.75)},
          {.kind = Kind::Button, .name = "Command3", .container = "Frame3",
           .at = {5040, 240, 2175, 735}, .caption = "Hitung Jarak Sambar Rs (m)",
           .font = Garamond(12)},
          {.kind = Kind::Button, .name = "Command2", .container = "Frame3",
           .at = {240, 240, 2175, 735}, .caption = "Hitung Sudut Proteksi (Derajat)",
           .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text1", .container = "Frame1",
           .at = {7680, 9000, 1815, 405},
           .namedBy = "Label5"},
          {.kind = Kind::TextField, .name = "Text3", .container = "Frame1",
           .at = {3000, 9000, 1815, 405},
           .namedBy = "Label6"},
          {.kind = Kind::Frame, .name = "Frame2", .container = "Frame1",
           .at = {240, 8640, 9735, 1215}, .caption = "Input Data", .font = Garamond(9.75)},
          {.kind = Kind::Label, .name = "Label5", .container = "Frame2",
           .at = {5280, 360, 1935, 375}, .caption = "Arus Petir (kA)", .font = Garamond(12),
           .align = Align::Right},
          {.kind = Kind::Label, .name = "Label6", .container = "Frame2",
           .at = {600, 360, 1695, 615}, .caption = "Tinggi Tower/ Finial (m)",
           .font = Garamond(12), .align = Align::Right},
          {.kind = Kind::Label, .name = "Label1", .container = "Frame1",
           .at = {4080, 6840, 855, 255}, .caption = "(Derajat)", .font = Garamond(9.75)},
          {.kind = Kind::Label, .name = "Label2(0)", .container = "Frame1",
           .at = {6480, 4320, 1335, 375}, .caption = "Rg (meter)", .font = Garamond(12),
           .align = Align::Right, .back = white},
          {.kind = Kind::Label, .name = "Label8", .container = "Frame1",
           .at = {5400, 6480, 3975, 615},
           .caption = "Untuk menentukan Jarak sambar petir ditentukan oleh tinggi arus puncak "
                      "petir sambaran pertama dan dinyatakan menurut Amstrong dan Whitehead ",
           .font = Garamond(8.25)},
          {.kind = Kind::Label, .name = "Label7", .container = "Frame1",
           .at = {240, 6480, 3735, 615},
           .caption = "Untuk menentukan sudut lindung yang diberikan oleh batang finial udara "
                      "dapat dihitung dengan menggunakan rumus empiris dari Hasse dan "
                      "Wiesinger.",
           .font = Garamond(8.25), .align = Align::Centre},
          {.kind = Kind::Label, .name = "Label4", .container = "Frame1",
           .at = {1800, 4920, 1215, 255}, .caption = "h (meter)", .font = Garamond(12),
           .align = Align::Right, .back = white},
          {.kind = Kind::Label, .name = "Label3", .container = "Frame1",
           .at = {5520, 9960, 4455, 255}, .caption = windows::kWebAddress,
           .font = Garamond(12, true), .fore = System(SystemColour::Highlight)},
          {.kind = Kind::Label, .name = "Label2(1)", .container = "Frame1",
           .at = {5520, 2880, 1335, 255}, .caption = "Rs (meter)", .font = Garamond(12),
           .back = white},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame1",
           .at = {240, 360, 9705, 6705}, .picture = ":/assets/sudut-diagram.svg",
           .stretch = true,
           .accessibleName = "Diagram Jarak Sambar dan Sudut Proteksi Tower"},
      },
      .tabOrder = {"Text1", "Text2", "Text3", "Text5", "Command2", "Command3"},
  };
}

// BindStep takes a button, a lightning step, the field that receives the result, then the input
// fields.
Frm_Sudut::Frm_Sudut() : Window(Definition()) {
  const Controls& c = controls();
  QLineEdit* current = c.Field("Text1");
  QLineEdit* height = c.Field("Text3");
  // Text2 is the output of the Rs step and an input of the angle step, so the angle uses Rs as the
  // field shows it, including any edit made after Command3.
  QLineEdit* strikeDistance = c.Field("Text2");
  QLineEdit* angle = c.Field("Text5");
  windows::BindStep(c.Button("Command3"), lightning::StrikeDistanceStep, strikeDistance, current);
  // Height comes before Rs, the same order BindProtectedDistanceSteps uses for this step.
  windows::BindStep(c.Button("Command2"), lightning::ProtectionAngleStep, angle, height,
                    strikeDistance);
}
