#pragma once

#include "forms/artwork.h"
#include "forms/definition.h"

#include <QHash>
#include <QWidget>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace forms {

class MenuBar;

// The controls and menu items of a built window, by name. A window resolves the ones it
// binds once, when it is built; a name that its definition does not hold, or a control of
// another kind, stops the program with a message that names the window and the control,
// in every build.
class Controls {
 public:
  QWidget* Find(const QString& name) const;
  template <class W>
  W* Get(const QString& name) const {
    QWidget* widget = Find(name);
    W* control = qobject_cast<W*>(widget);
    if (!control) WrongKind(name, W::staticMetaObject.className());
    return control;
  }
  QLineEdit* Field(const QString& name) const;
  QPushButton* Button(const QString& name) const;
  QCheckBox* Box(const QString& name) const;
  QAction* MenuItem(const QString& name) const;

 private:
  friend Controls Build(QWidget* client, const WindowDefinition& definition);
  friend class Window;
  [[noreturn]] void WrongKind(const QString& name, const char* kind) const;

  QString window_;
  QHash<QString, QWidget*> byName_;
  QHash<QString, QAction*> menuItems_;
};

// Builds the controls of a definition into a client area: places them in pixels, gives
// each its font, colours and caption, stacks them as listed, chains the tab order and
// puts the first focus.
Controls Build(QWidget* client, const WindowDefinition& definition);

// Fonts and colours as the program's controls have them.
QFont DefaultFont();
QFont ToQFont(const std::optional<Font>& font);

// A top-level window built from its definition. It has no owner and unloads itself when
// it is closed: its controls are destroyed, and the next showing builds a new one.
// A window with a menu has its menu bar at the top and its client area below it.
class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(const WindowDefinition& definition);

  const Controls& controls() const { return controls_; }
  // The client area, which holds the controls; the window itself when it has no menu.
  QWidget* client() const { return client_; }
  MenuBar* menuBar() const { return menuBar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void LayOutMenu();

  Artwork backgroundPicture_;
  QWidget* client_ = this;
  MenuBar* menuBar_ = nullptr;
  Controls controls_;
};

// Makes the embedded Garamond faces known; called once at start, before any window.
void RegisterFonts();

// The lines of a label's text wrapped at blanks to a width in pixels. A word wider than
// the width stands alone on its line, to be cut off at the label's right edge.
QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace forms
