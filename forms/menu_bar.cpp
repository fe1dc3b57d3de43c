#include "forms/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace forms {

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
  for (QMenuBar* row : rows_) {
    if (!row->actions().isEmpty()) shown << row;
  }
  return shown;
}

QMenuBar* MenuBar::Row(qsizetype index) {
  while (rows_.size() <= index) {
    auto* row = new QMenuBar(this);
    row->setNativeMenuBar(false);
    rows_ << row;
  }
  return rows_[index];
}

namespace {

// Whether a row shows every title it holds: a menu bar puts the titles that pass its right
// edge behind its overflow button, and shows the button only then.
bool ShowsAll(const QMenuBar* row) {
  const QList<QAction*> titles = row->actions();
  row->actionGeometry(titles.back());  // lays the row out anew
  const auto* overflow = row->findChild<const QWidget*>(QStringLiteral("qt_menubar_ext_button"));
  if (overflow) return overflow->isHidden();
  return std::all_of(titles.begin(), titles.end(),
                     [row](QAction* t) { return row->rect().contains(row->actionGeometry(t)); });
}

}  // namespace

// Fills the rows from the left, starting a new row with the title that the row could not
// show within the width. A title wider than the width alone stands on a row of its own.
void MenuBar::Flow(int width) {
  if (width == flowedWidth_) return;
  flowedWidth_ = width;
  for (QMenuBar* row : rows_) {
    for (QAction* title : row->actions()) row->removeAction(title);
  }
  qsizetype index = 0;
  for (QAction* title : titles_) {
    QMenuBar* row = Row(index);
    row->resize(width, row->sizeHint().height());
    row->addAction(title);
    if (row->actions().size() > 1 && !ShowsAll(row)) {
      row->removeAction(title);
      Row(++index)->addAction(title);
    }
  }
  int top = 0;
  for (QMenuBar* row : rows_) {
    const bool used = !row->actions().isEmpty();
    row->setVisible(used);
    if (!used) continue;
    const int height = row->sizeHint().height();
    row->setGeometry(0, top, width, height);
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
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    flowedWidth_ = -1;
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

}  // namespace forms
