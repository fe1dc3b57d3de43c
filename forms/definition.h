#pragma once

#include <QColor>
#include <QKeySequence>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A window is defined as data: its controls in twips, front first within each container,
// with their captions, fonts and colours. forms::Build turns a definition into widgets.
namespace forms {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

enum class Kind { Frame, Label, TextField, Button, CheckBox, Picture, Line };

enum class Align { Left, Right, Centre };

// The colours of the desktop that controls take when no fixed colour is named.
enum class SystemColour { ButtonFace, ButtonText, Window, WindowText, Highlight, TitleBarText };
QColor System(SystemColour colour);

// A Garamond face at a point size; a control without one has the platform's default font.
struct Font {
  double points = 0;
  bool bold = false;
};
constexpr Font Garamond(double points, bool bold = false) { return {points, bold}; }

struct Control {
  Kind kind = Kind::Label;
  QString name;                   // "Text1", "Label2(0)" for an element of a label array
  QString container;              // the frame that holds it; empty for the client area
  QRect at;                       // left, top, width, height in twips within the container
  QString caption;
  std::optional<Font> font;
  Align align = Align::Left;
  std::optional<QColor> back;     // background; the kind's system colour when not set
  std::optional<QColor> fore;     // lettering; the kind's system colour when not set
  QString picture;                // resource path of the SVG artwork
  bool stretch = false;           // picture drawn to fill the control, else at natural size
  QLine line;                     // end points of a line in twips within the container
  int lineWidth = 1;              // in pixels
  // What a screen reader calls a field, a check box or a picture: the caption of the label
  // that names it (namedBy), or a name of its own. A frame is called by its caption.
  QString namedBy;
  QString accessibleName;
  QString accessibleDescription;
};

// A title of a window's menu bar with its items, top to bottom; a title without items is
// an action of its own. An & in a caption marks the access key.
struct MenuItem {
  QString name;
  QString caption;
  QKeySequence shortcut;
};
struct MenuTitle {
  QString name;
  QString caption;
  std::vector<MenuItem> items;
};

struct WindowDefinition {
  QString name;                   // the window class, as messages about it name it
  QString caption;
  QSize client;                   // client area in twips
  QStringList icon;               // the window's own icon, if any: one SVG image a size
  std::optional<QColor> background;
  QString backgroundPicture;      // drawn once at natural size at the top-left corner
  std::vector<Control> controls;  // front first within each container
  QStringList tabOrder;           // the focus starts on the first
  std::vector<MenuTitle> menu;    // left to right; the menu bar wraps where they don't fit
};

}  // namespace forms
