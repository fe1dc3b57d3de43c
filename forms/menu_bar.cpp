#include "forms/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace forms {

// One row of the bar: a menu bar that leaves to the whole bar the walks that cross its
// edges, and the Alt key when another row is the one to take it.
class MenuBar::Row : public QMenuBar {
 public:
  explicit Row(MenuBar* bar) : QMenuBar(bar), bar_(bar) { setNativeMenuBar(false); }

  // Whether the title is pressed: its menu is open, or, for a title without a menu, the
  // walk came to it from an open menu and goes on with menus open.
  bool Pressed(const QAction* title) const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, title);
    return option.state & QStyle::State_Sunken;
  }

  // Leaves the row as Esc leaves a menu bar: the menu closed, no title highlighted, and the
  // keyboard back with the widget that had it before the bar.
  void Leave() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
  }

  // Takes the keyboard with the title highlighted and, if `open`, its menu open with its
  // first item highlighted, as Right opens the next menu in a menu bar. The row takes the
  // keyboard as Alt pressed and released alone gives it to a menu bar: it keeps the widget
  // that had the keyboard, to give it back, and highlights its first title. A title that
  // a walk reaches with no menu open is the first or the last of its row: Backtab walks
  // back from the first to the last.
  void Enter(QAction* title, bool open) {
    // The event of the Alt key itself tells the modifiers as they are after it: pressed,
    // Alt; released, none.
    QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QMenuBar::eventFilter(window(), &altPressed);
    QMenuBar::eventFilter(window(), &altReleased);
    if (open) {
      setActiveAction(title);
      if (QMenu* menu = title->menu()) {
        const QList<QAction*> items = menu->actions();
        const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
          return !item->isSeparator() && item->isVisible() && item->isEnabled();
        });
        if (first != items.end()) menu->setActiveAction(*first);
      }
    } else if (activeAction() != title) {
      QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::NoModifier);
      QMenuBar::keyPressEvent(&backtab);
    }
  }

 protected:
  // The keys pressed in the row, or passed on by the open menu of one of its titles: Left
  // and Right walk on over the row's edges, and an access key alone that the row does not
  // hold goes to the row that holds it.
  void keyPressEvent(QKeyEvent* event) override {
    if (!bar_->Walk(this, event)) {
      QMenuBar::keyPressEvent(event);
      if (event->isAccepted() || !bar_->GoToAccessKey(this, event)) return;
    }
    event->accept();
  }

  // A click on a title ends the walk of the keyboard in the other rows.
  void mousePressEvent(QMouseEvent* event) override {
    for (Row* row : bar_->rows_) {
      if (row != this && row->activeAction()) row->Leave();
    }
    QMenuBar::mousePressEvent(event);
  }

  // Every row watches its window for Alt alone; only one of them may answer it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && !bar_->OwnsAlt(this)) {
      const int key = static_cast<const QKeyEvent*>(event)->key();
      if (key == Qt::Key_Alt || key == Qt::Key_Meta) return false;
    }
    return QMenuBar::eventFilter(watched, event);
  }

 private:
  MenuBar* bar_;
};

MenuBar::MenuBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QMenu* MenuBar::addMenu(const QString& title) {
  auto* menu = new QMenu(title, this);
  titles_ << menu->menuAction();
  flowedWidth_ = -1;
  updateGeometry();
  return menu;
}

QAction* MenuBar::addAction(const QString& title) {
  auto* action = new QAction(title, this);
  titles_ << action;
  flowedWidth_ = -1;
  updateGeometry();
  return action;
}

QList<QMenuBar*> MenuBar::rows() const {
  QList<QMenuBar*> shown;
  for (Row* row : rows_) {
    if (!row->actions().isEmpty()) shown << row;
  }
  return shown;
}

MenuBar::Row* MenuBar::RowAt(qsizetype index) {
  while (rows_.size() <= index) rows_ << new Row(this);
  return rows_[index];
}

MenuBar::Row* MenuBar::RowOf(const QAction* title) const {
  for (Row* row : rows_) {
    if (row->actions().contains(title)) return row;
  }
  return nullptr;
}

namespace {

// How far the titles of a row pass its edges at its present width. A menu bar shows the
// titles that lie within its frame and puts the others behind its overflow button.
int Overhang(const QMenuBar* row) {
  const int frame = row->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, row);
  const QRect inside = row->rect().adjusted(frame, 0, -frame, 0);
  int overhang = 0;
  for (QAction* title : row->actions()) {
    const QRect at = row->actionGeometry(title);
    overhang = std::max({overhang, at.right() - inside.right(), inside.left() - at.left()});
  }
  return overhang;
}

}  // namespace

// Fills the rows from the left, starting a new row with the title that the row could not
// show within the width. A title wider than the width stands alone on a row as much wider
// as it needs: the bar cuts it off at its edge, and the row never hides it behind its
// overflow button.
void MenuBar::Flow(int width) {
  if (width == flowedWidth_) return;
  flowedWidth_ = width;
  for (Row* row : rows_) {
    for (QAction* title : row->actions()) row->removeAction(title);
  }
  qsizetype index = 0;
  for (QAction* title : titles_) {
    Row* row = RowAt(index);
    row->resize(width, row->sizeHint().height());
    row->addAction(title);
    if (row->actions().size() > 1 && Overhang(row) > 0) {
      row->removeAction(title);
      RowAt(++index)->addAction(title);
    }
  }
  int top = 0;
  for (Row* row : rows_) {
    const bool used = !row->actions().isEmpty();
    row->setVisible(used);
    if (!used) continue;
    const int height = row->sizeHint().height();
    row->setGeometry(0, top, width, height);
    if (const int overhang = Overhang(row)) {
      QRect at(0, top, width + overhang, height);
      if (isRightToLeft()) at.moveRight(width - 1);  // cut off at the left edge
      row->setGeometry(at);
    }
    top += height;
  }
}

int MenuBar::heightForWidth(int width) const {
  const_cast<MenuBar*>(this)->Flow(width);
  int height = 0;
  for (QMenuBar* row : rows()) height += row->sizeHint().height();
  return height;
}

QSize MenuBar::sizeHint() const { return {width(), heightForWidth(width())}; }

QSize MenuBar::minimumSizeHint() const { return {0, heightForWidth(width())}; }

void MenuBar::resizeEvent(QResizeEvent*) { Flow(width()); }

void MenuBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    flowedWidth_ = -1;
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

// The title that Left (-1) or Right (+1) comes to from `title`, over the titles of every
// row in order and around from the last to the first: the next that a menu bar would
// highlight, visible and, unless the style lets a disabled title be highlighted, enabled.
QAction* MenuBar::Neighbour(const QAction* title, int step) const {
  const qsizetype count = titles_.size();
  const qsizetype from = titles_.indexOf(title);
  const bool disabledToo = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
  for (qsizetype i = 1; from >= 0 && i < count; ++i) {
    QAction* next = titles_[((from + step * i) % count + count) % count];
    if (next->isVisible() && (next->isEnabled() || disabledToo)) return next;
  }
  return nullptr;
}

// A walk from the highlighted title of a row to a title in another row: the row leaves,
// and the other takes the keyboard with the title highlighted, its menu open if the walk
// left an open menu (or a pressed title). A walk within a row is the row's own.
bool MenuBar::Walk(Row* from, const QKeyEvent* event) {
  int key = event->key();
  if (from->isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
  }
  const int step = key == Qt::Key_Right || key == Qt::Key_Tab      ? 1
                   : key == Qt::Key_Left || key == Qt::Key_Backtab ? -1
                                                                   : 0;
  QAction* current = from->activeAction();
  if (!step || !current) return false;
  QAction* target = Neighbour(current, step);
  Row* to = target ? RowOf(target) : nullptr;
  if (!to || to == from) return false;
  const bool open = from->Pressed(current);
  from->Leave();
  to->Enter(target, open);
  return true;
}

// An access key pressed alone while a row has the keyboard and no menu is open, as after
// Alt: the title of another row that it marks opens its menu, as in one menu bar.
bool MenuBar::GoToAccessKey(Row* from, const QKeyEvent* event) {
  const QAction* current = from->activeAction();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if ((current && from->Pressed(current)) || event->text().size() != 1 ||
      (modifiers && !(modifiers & (Qt::AltModifier | Qt::MetaModifier)))) {
    return false;
  }
  const QKeySequence key = QKeySequence::mnemonic(QLatin1Char('&') + event->text());
  for (QAction* title : titles_) {
    Row* to = RowOf(title);
    if (to && to != from && title->isVisible() && title->isEnabled() &&
        QKeySequence::mnemonic(title->text()) == key) {
      from->Leave();
      to->Enter(title, true);
      return true;
    }
  }
  return false;
}

// The row that answers Alt alone: the row that holds the keyboard with a title highlighted,
// which Alt makes leave, or else the first row, which Alt makes take the keyboard.
bool MenuBar::OwnsAlt(const Row* row) const {
  const Row* first = nullptr;
  for (const Row* r : rows_) {
    if (r->actions().isEmpty()) continue;
    if (r->hasFocus() && r->activeAction()) return r == row;
    if (!first) first = r;
  }
  return row == first;
}

}  // namespace forms
