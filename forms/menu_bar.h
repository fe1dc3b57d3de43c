#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;

namespace forms {

// A menu bar that wraps: the titles that do not fit the window's width go on to another
// row below, never behind an overflow button. Each row is a menu bar of its own, and
// every title stands in exactly one row, so its access key belongs to one bar alone.
// The rows follow the titles' measured widths, so they stay right with another font or
// scale. Set it with QMainWindow::setMenuWidget.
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
  void Flow(int width);
  QMenuBar* Row(qsizetype index);

  QList<QAction*> titles_;
  QList<QMenuBar*> rows_;
  int flowedWidth_ = -1;
};

}  // namespace forms
