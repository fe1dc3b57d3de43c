/*
 * Paints the artwork on each paint event, either stretched over the control or at its natural
 * size.
 */
#include "forms/picture.h"

#include <QPainter>

namespace forms {

Picture::Picture(const QString& resource, bool stretch, QWidget* parent)
    : QWidget(parent), artwork_(resource), stretch_(stretch) {}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (stretch_) {
    artwork_.Draw(painter, rect());
  } else {
    // At natural size the artwork starts at the control's top-left corner.
    artwork_.Draw(painter, QPoint(0, 0));
  }
}

}  // namespace forms
