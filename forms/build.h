#pragma once

#include "forms/artwork.h"
#include "forms/definition.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace forms {

// The controls of a built window, by name.
class Controls {
 public:
  QWidget* Find(const QString& name) const;  // asserts the name exists
  template <class W>
  W* Get(const QString& name) const {
    return qobject_cast<W*>(Find(name));
  }
  QLineEdit* Field(const QString& name) const;
  QPushButton* Button(const QString& name) const;
  QCheckBox* Box(const QString& name) const;

 private:
  friend Controls Build(QWidget* client, const WindowDefinition& definition);
  QHash<QString, QWidget*> byName_;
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
class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(const WindowDefinition& definition);

  const Controls& controls() const { return controls_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Artwork backgroundPicture_;
  Controls controls_;
};

// Makes the embedded Garamond faces known; called once at start, before any window.
void RegisterFonts();

// The lines of a label's text wrapped at blanks to a width in pixels. A word wider than
// the width stands alone on its line, to be cut off at the label's right edge.
QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace forms
