#include "forms/build.h"

#include "forms/menu_bar.h"
#include "forms/picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <limits>
#include <vector>

namespace forms {
namespace {

int ToPixels(int twips) { return qRound(double(twips) / kTwipsPerPixel); }

QRect ToPixels(const QRect& twips) {
  return {ToPixels(twips.left()), ToPixels(twips.top()), ToPixels(twips.width()),
          ToPixels(twips.height())};
}

QPoint ToPixels(const QPoint& twips) { return {ToPixels(twips.x()), ToPixels(twips.y())}; }

// A palette whose every colour is set on the control itself, so that nothing is handed
// down from its container: a label on a white frame stays button-face grey.
QPalette OwnPalette(const QColor& back, const QColor& fore) {
  const QPalette system = QApplication::palette();
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    const auto g = QPalette::ColorGroup(group);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = QPalette::ColorRole(role);
      palette.setBrush(g, r, system.brush(g, r));
    }
    palette.setColor(g, QPalette::Window, back);
    palette.setColor(g, QPalette::Button, back);
    palette.setColor(g, QPalette::WindowText, fore);
    palette.setColor(g, QPalette::ButtonText, fore);
  }
  return palette;
}

// Controls of the same colours share one palette. The style keeps what it draws for a
// control (a button face, a frame) in the application's picture cache under a key that
// names the palette; were every control given a palette made afresh, each window opened
// would draw and store its buttons and frames again, and the cache would fill up to its
// limit with drawings that are never used again.
QPalette Shared(const QPalette& palette) {
  static std::vector<QPalette> palettes;
  const auto same = std::find(palettes.begin(), palettes.end(), palette);
  if (same != palettes.end()) return *same;
  palettes.push_back(palette);
  return palette;
}

Qt::Alignment ToQt(Align align) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Centre: return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

// A push button whose caption wraps at blanks within the button, centred.
class Button : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

// A label whose text wraps at blanks within its width; what does not fit its height is
// cut off at the bottom edge.
class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    int top = area.top();
    for (const QString& line : WrapAtBlanks(text(), metrics, area.width())) {
      if (top > area.bottom()) break;
      painter.drawText(QRect(area.left(), top, area.width(), metrics.lineSpacing()),
                       (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop, line);
      top += metrics.lineSpacing();
    }
  }
};

// A frame: the style's border and caption around an inside in exactly the frame's own
// background colour. The style tints the inside of a group box, which would make a white
// frame off-white and set the opaque labels on a frame apart from it.
class Frame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QGroupBox::paintEvent(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    QPainter(this).fillRect(inside, palette().color(QPalette::Window));
  }
};

// A check box that a click anywhere in its rectangle toggles, not only on its indicator.
class CheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A straight line of a colour and a width in pixels, drawn over what lies behind it.
class Line : public QWidget {
 public:
  Line(QLine line, const QColor& colour, int width, QWidget* parent)
      : QWidget(parent), colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int margin = width / 2 + 1;
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin,
                                                                        margin, margin);
    setGeometry(box);
    line_ = line.translated(-box.topLeft());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line_);
  }

 private:
  QLine line_;
  QColor colour_;
  int width_;
};

QWidget* Create(const Control& c, QWidget* parent) {
  const bool textField = c.kind == Kind::TextField;
  const QColor back = c.back.value_or(
      System(textField ? SystemColour::Window : SystemColour::ButtonFace));
  const QColor fore = c.fore.value_or(
      System(textField ? SystemColour::WindowText : SystemColour::ButtonText));

  QWidget* widget = nullptr;
  switch (c.kind) {
    case Kind::Frame:
      widget = new Frame(c.caption, parent);
      break;
    case Kind::Label: {
      auto* label = new Label(c.caption, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(ToQt(c.align) | Qt::AlignTop);
      widget = label;
      break;
    }
    case Kind::TextField: {
      auto* field = new QLineEdit(parent);
      field->setMaxLength(std::numeric_limits<int>::max());
      QPalette palette = OwnPalette(System(SystemColour::ButtonFace),
                                    System(SystemColour::ButtonText));
      palette.setColor(QPalette::Base, back);
      palette.setColor(QPalette::Text, fore);
      field->setPalette(Shared(palette));
      widget = field;
      break;
    }
    case Kind::Button: {
      auto* button = new Button(c.caption, parent);
      button->setAutoDefault(false);
      button->setDefault(false);
      widget = button;
      break;
    }
    case Kind::CheckBox: {
      auto* box = new CheckBox(parent);
      box->setTristate(false);
      widget = box;
      break;
    }
    case Kind::Picture:
      widget = new Picture(c.picture, c.stretch, parent);
      break;
    case Kind::Line:
      widget = new Line(QLine(ToPixels(c.line.p1()), ToPixels(c.line.p2())),
                        c.fore.value_or(Qt::black), c.lineWidth, parent);
      break;
  }
  widget->setObjectName(c.name);
  // A widget without a name of its own would be called by the caption of the frame it
  // sits in: fields, check boxes and pictures are given one by their definitions.
  widget->setAccessibleName(c.kind == Kind::Frame ? c.caption : c.accessibleName);
  widget->setAccessibleDescription(c.accessibleDescription);
  widget->setFont(ToQFont(c.font));
  if (!textField) widget->setPalette(Shared(OwnPalette(back, fore)));
  if (c.kind != Kind::Line) {
    widget->setGeometry(ToPixels(c.at));
    widget->setAutoFillBackground(c.kind != Kind::Picture);
  }
  return widget;
}

}  // namespace

QColor System(SystemColour colour) {
  const QPalette palette = QApplication::palette();
  switch (colour) {
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::ButtonText: return palette.color(QPalette::ButtonText);
    case SystemColour::Window: return palette.color(QPalette::Base);
    case SystemColour::WindowText: return palette.color(QPalette::Text);
    case SystemColour::Highlight: return palette.color(QPalette::Highlight);
    case SystemColour::TitleBarText: return QColor(Qt::white);
  }
  return {};
}

QFont DefaultFont() {
  const QFont system = QApplication::font();
  QFont font(system.family());
  font.setPointSizeF(system.pointSizeF());
  font.setWeight(system.weight());
  font.setItalic(system.italic());
  return font;
}

QFont ToQFont(const std::optional<Font>& font) {
  if (!font) return DefaultFont();
  QFont garamond(QStringLiteral("EB Garamond"));
  garamond.setPointSizeF(font->points);
  garamond.setWeight(font->bold ? QFont::Bold : QFont::Normal);
  garamond.setItalic(false);
  return garamond;
}

void RegisterFonts() {
  for (const char* face : {":/fonts/EBGaramond12-Regular.otf", ":/fonts/EBGaramond12-Bold.otf"}) {
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0) {
      qWarning("The embedded font %s could not be loaded", face);
    }
  }
}

// A line ends before the blanks at which the next word would pass the width, and those
// blanks are dropped. Unlike Qt's own word wrap this never breaks after a hyphen or a
// slash ("barang-barang" stays whole).
QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  qsizetype i = 0;
  while (i < text.size()) {
    qsizetype word = i;
    while (word < text.size() && text[word] == u' ') ++word;
    qsizetype end = word;
    while (end < text.size() && text[end] != u' ') ++end;
    const QString blanks = text.mid(i, word - i);
    const QString next = text.mid(word, end - word);
    if (!line.isEmpty() && !next.isEmpty() &&
        metrics.horizontalAdvance(line + blanks + next) > width) {
      lines << line;
      line = next;
    } else {
      line += blanks + next;
    }
    i = end;
  }
  lines << line;
  return lines;
}

QWidget* Controls::Find(const QString& name) const {
  QWidget* widget = byName_.value(name);
  if (!widget) qFatal("Window %s has no control %s", qPrintable(window_), qPrintable(name));
  return widget;
}

void Controls::WrongKind(const QString& name, const char* kind) const {
  qFatal("Control %s of window %s is no %s", qPrintable(name), qPrintable(window_), kind);
}

QAction* Controls::MenuItem(const QString& name) const {
  QAction* item = menuItems_.value(name);
  if (!item) qFatal("Window %s has no menu item %s", qPrintable(window_), qPrintable(name));
  return item;
}

QLineEdit* Controls::Field(const QString& name) const { return Get<QLineEdit>(name); }
QPushButton* Controls::Button(const QString& name) const { return Get<QPushButton>(name); }
QCheckBox* Controls::Box(const QString& name) const { return Get<QCheckBox>(name); }

Controls Build(QWidget* client, const WindowDefinition& definition) {
  Controls controls;
  controls.window_ = definition.name;
  // A container is created before what it holds, whatever their order in the list.
  std::function<QWidget*(const Control&)> make = [&](const Control& c) -> QWidget* {
    if (QWidget* made = controls.byName_.value(c.name)) return made;
    QWidget* parent = client;
    if (!c.container.isEmpty()) {
      const auto holder = std::find_if(definition.controls.begin(), definition.controls.end(),
                                       [&](const Control& o) { return o.name == c.container; });
      if (holder == definition.controls.end()) {
        qFatal("Control %s of window %s lies in %s, which the window does not have",
               qPrintable(c.name), qPrintable(definition.name), qPrintable(c.container));
      }
      parent = make(*holder);
    }
    QWidget* widget = Create(c, parent);
    controls.byName_.insert(c.name, widget);
    return widget;
  };
  for (const Control& c : definition.controls) make(c);

  // Listed front first: raising from the back to the front leaves the first on top.
  for (auto c = definition.controls.rbegin(); c != definition.controls.rend(); ++c) {
    controls.byName_.value(c->name)->raise();
  }

  // A field named by the label beside it: the label's caption, and the label as its buddy.
  for (const Control& c : definition.controls) {
    if (c.namedBy.isEmpty()) continue;
    QLabel* label = controls.Get<QLabel>(c.namedBy);
    label->setBuddy(controls.Find(c.name));
    controls.Find(c.name)->setAccessibleName(label->text());
  }

  for (qsizetype i = 1; i < definition.tabOrder.size(); ++i) {
    QWidget::setTabOrder(controls.Find(definition.tabOrder[i - 1]),
                         controls.Find(definition.tabOrder[i]));
  }
  if (!definition.tabOrder.isEmpty()) controls.Find(definition.tabOrder.front())->setFocus();
  return controls;
}

Window::Window(const WindowDefinition& definition) {
  setObjectName(definition.name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(definition.caption);
  if (!definition.icon.isEmpty()) setWindowIcon(WindowIcon(definition.icon));
  QPalette palette = OwnPalette(definition.background.value_or(System(SystemColour::ButtonFace)),
                                System(SystemColour::ButtonText));
  setPalette(Shared(palette));
  setAutoFillBackground(true);
  backgroundPicture_ = Artwork(definition.backgroundPicture);
  const QSize client = ToPixels(QRect(QPoint(), definition.client)).size();
  if (!definition.menu.empty()) {
    menuBar_ = new MenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
  }
  controls_ = Build(client_, definition);
  for (const MenuTitle& title : definition.menu) {
    QAction* action = nullptr;
    if (title.items.empty()) {
      action = menuBar_->addAction(title.caption);
    } else {
      QMenu* menu = menuBar_->addMenu(title.caption);
      menu->setObjectName(title.name);
      action = menu->menuAction();
      for (const MenuItem& item : title.items) {
        QAction* entry = menu->addAction(item.caption);
        entry->setObjectName(item.name);
        entry->setShortcut(item.shortcut);
        controls_.menuItems_.insert(item.name, entry);
      }
    }
    action->setObjectName(title.name);
    controls_.menuItems_.insert(title.name, action);
  }
  // The client area keeps its size; a menu bar adds its rows above it.
  if (menuBar_) {
    resize(client.width(), client.height() + menuBar_->heightForWidth(client.width()));
    LayOutMenu();
  } else {
    resize(client);
  }
}

void Window::LayOutMenu() {
  const int menuHeight = menuBar_->heightForWidth(width());
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (menuBar_) LayOutMenu();
}

bool Window::event(QEvent* event) {
  // The menu bar asks for this when its rows change with another font or style: the
  // window grows or shrinks with the bar, and the client area keeps its size. A change of
  // the bar that comes with the user's resize is laid out in resizeEvent, and the user's
  // size stands.
  if (event->type() == QEvent::LayoutRequest && menuBar_) {
    const int menuHeight = menuBar_->heightForWidth(width());
    if (menuHeight != menuBar_->height()) resize(width(), client_->height() + menuHeight);
    LayOutMenu();
  }
  return QWidget::event(event);
}

void Window::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!backgroundPicture_.isNull()) {
    QPainter painter(this);
    backgroundPicture_.Draw(painter, client_->pos());
  }
}

}  // namespace forms
