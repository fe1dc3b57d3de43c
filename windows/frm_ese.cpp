/*
 * Builds the early streamer window and binds its four buttons to steps. Step 1 turns the current
 * in Text1 into Rc in Text2. Steps 2, 3.A and 3.B all read Rc from Text2, as step 1 wrote it or as
 * the user changed it. Every button reads its fields' texts only at the click, so the steps may
 * run in any order. A step whose input is still empty reports a Conversion failure and leaves
 * every field as it was.
 */
#include "windows/frm_ese.h"

#include "windows/bind_step.h"
#include "windows/web_address.h"

using namespace forms;


WindowDefinition Frm_ESE::Definition() {
  // The same white serves as the window's background and as Frame3's, behind the diagram.
  const QColor white(255, 255, 255);
  return {
      .name = QStringLiteral("Frm_ESE"),
      .caption = QStringLiteral(
          "Perhitungan Radius Attractive Early Streamer Emission Vs Conventional  Air Terminal"),
      .client = {9810, 10290},
      .background = white,
      .backgroundPicture = ":/assets/ese-help-glyph.svg",
      // The buttons and fields lie over the frames but belong to the window, in front;
      // where the frames touch, the diagram and the input strip lie over the output strip.
      .controls = {
          {.kind = Kind::Button, .name = "Command2", .at = {6960, 4080, 1215, 855},
           .caption = "1. Hitung Rc (m)", .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text2", .at = {8280, 4080, 1215, 495},
           .accessibleName = "Hasil Rc (m)"},
          {.kind = Kind::Button, .name = "Command3", .at = {6960, 5160, 1215, 735},
           .caption = "2. Hitung Rg (m)", .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text7", .at = {8280, 5160, 1215, 495},
           .accessibleName = "Hasil Rg (m)"},
          {.kind = Kind::Button, .name = "Command1", .at = {1200, 7320, 2055, 615},
           .caption = "3.A. Hitung Radius Attractive ESE (m)", .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text6", .at = {3360, 7320, 855, 495},
           .accessibleName = "Hasil Radius Attractive ESE (m)"},
          {.kind = Kind::Button, .name = "Command4", .at = {4440, 7320, 2295, 615},
           .caption = "3.B. Hitung Radius Attractive Finial (m)", .font = Garamond(12)},
          {.kind = Kind::TextField, .name = "Text8", .at = {6840, 7320, 975, 495},
           .accessibleName = "Hasil Radius Attractive Finial (m)"},
          {.kind = Kind::TextField, .name = "Text1", .at = {3360, 8400, 855, 495},
           .namedBy = "Label7"},
          {.kind = Kind::TextField, .name = "Text5", .at = {6840, 8400, 975, 495},
           .accessibleName = "dL (m)"},
          {.kind = Kind::TextField, .name = "Text3", .at = {3360, 9120, 855, 495},
           .namedBy = "Label8"},
          {.kind = Kind::TextField, .name = "Text4", .at = {6840, 9120, 975, 495},
           .accessibleName = "Tinggi Tower h (m)"},
          {.kind = Kind::Label, .name = "Label3", .at = {5280, 9960, 4455, 255},
           .caption = windows::kWebAddress, .font = Garamond(12, true),
           .fore = System(SystemColour::Highlight)},

          {.kind = Kind::Frame, .name = "Frame3", .at = {120, 0, 9615, 6855}, .back = white},
          {.kind = Kind::Picture, .name = "Image1", .container = "Frame3",
           .at = {240, 240, 8115, 6420}, .picture = ":/assets/ese-diagram.svg",
           .accessibleName =
               "Diagram Radius Attractive ESE dan Air Terminal Konvensional"},

          {.kind = Kind::Frame, .name = "Frame1", .at = {120, 8040, 9615, 1815},
           .caption = "Input Data", .font = Garamond(9.75)},
          {.kind = Kind::Label, .name = "Label7", .container = "Frame1",
           .at = {1200, 360, 1935, 375}, .caption = "Arus Petir = I (kA)", .font = Garamond(12)},
          {.kind = Kind::Label, .name = "Label1", .container = "Frame1",
           .at = {5880, 360, 735, 375}, .caption = "dL=m", .font = Garamond(12)},
          {.kind = Kind::Label, .name = "Label8", .container = "Frame1",
           .at = {480, 960, 2415, 495}, .caption = "Beta (Koefisien Sambaran Petir = 0.9~1",
           .font = Garamond(12), .align = Align::Right},
          {.kind = Kind::Label, .name = "Label2", .container = "Frame1",
           .at = {5040, 960, 1455, 615}, .caption = "Tinggi Tower (h)=m", .font = Garamond(12),
           .align = Align::Right},

          {.kind = Kind::Frame, .name = "Frame2", .at = {120, 6840, 9615, 1215},
           .caption = "Output Data", .font = Garamond(9.75),
           .back = System(SystemColour::TitleBarText)},
      },
      .tabOrder = {"Text1", "Command1", "Text2", "Text3", "Text4", "Text5", "Command2", "Text6",
                   "Text7", "Command3", "Text8", "Command4"},
  };
}

Frm_ESE::Frm_ESE() : Window(Definition()) {
  const Controls& c = controls();
  // The field names follow the layout, not the quantities; these locals carry the meaning the
  // steps need.
  QLineEdit* current = c.Field("Text1");
  QLineEdit* beta = c.Field("Text3");
  QLineEdit* height = c.Field("Text4");
  QLineEdit* streamerLength = c.Field("Text5");
  // Text2 is step 1's result and an input of each of the other three steps.
  QLineEdit* strikeDistance = c.Field("Text2");
  QLineEdit* groundStrikeDistance = c.Field("Text7");
  QLineEdit* radiusESE = c.Field("Text6");
  QLineEdit* radiusFinial = c.Field("Text8");
  using namespace lightning;
  // BindStep takes the result field first, then the inputs in the order the step takes them;
  // swapping two inputs that both hold numbers feeds the step the wrong values with no failure.
  windows::BindStep(c.Button("Command2"), StrikeDistanceStep, strikeDistance, current);
  // Rg is Rc times beta: for I 10, Rc 42.274142080173 and beta 0.9 give 38.0467278721557.
  windows::BindStep(c.Button("Command3"), GroundStrikeDistanceStep, groundStrikeDistance,
                    strikeDistance, beta);
  // The step converts Rc, then dL, then h, each only when its formula first needs it; with Rc 10,
  // dL 5 and h 0 it writes 11.1803398874989.
  windows::BindStep(c.Button("Command1"), AttractiveRadiusESEStep, radiusESE, strikeDistance,
                    streamerLength, height);
  // Both radius steps read the same height, Text4, so the two radii are always for one tower
  // height; here h 0 fails with DivisionByZero, and h above 2 Rc fails with InvalidOperation.
  windows::BindStep(c.Button("Command4"), AttractiveRadiusFinialStep, radiusFinial,
                    strikeDistance, height);
}
