#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace forms {

// A menu bar that wraps: the titles that do not fit the window's width go on to another
// row below, never behind an overflow button. Each row is a menu bar of its own, and
// every title stands in exactly one row, so its access key belongs to one bar alone.
// The rows follow the titles' measured widths, so they stay right with another font or
// scale. A title wider than the window stands alone on a row as wide as the title, which
// the bar cuts off at its own edge; a click on what shows of it opens its menu.
//
// The rows act as one bar: Left and Right walk every title in order across the rows and
// wrap around, carrying an open menu along; Alt pressed and released alone highlights the
// first title only, or leaves the row that has the keyboard; after it, a title's access
// key alone opens its menu, whichever row holds it.
//
// The bar does not place itself: forms::Window puts it at its top, as high as
// heightForWidth gives for the window's width, with the client area below it, and lays it
// out anew when the bar asks (QEvent::LayoutRequest, after a change of font, style or
// layout direction).
class MenuBar : public QWidget {
  Q_OBJECT
 public:
  explicit MenuBar(QWidget* parent = nullptr);

  // A title with items, and a title that is an action of its own.
  QMenu* addMenu(const QString& title);
  QAction* addAction(const QString& title);

  // The titles, left to right and top to bottom, and the rows that show them.
  const QList<QAction*>& titles() const { return titles_; }
  QList<QMenuBar*> rows() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class Row;

  void Flow(int width);
  Row* RowAt(qsizetype index);
  Row* RowOf(const QAction* title) const;
  QAction* Neighbour(const QAction* title, int step) const;
  bool Walk(Row* from, const QKeyEvent* event);
  bool GoToAccessKey(Row* from, const QKeyEvent* event);
  bool OwnsAlt(const Row* row) const;

  QList<QAction*> titles_;
  QList<Row*> rows_;
  int flowedWidth_ = -1;
};

}  // namespace forms
