#pragma once

#include "forms/artwork.h"

#include <QWidget>

namespace forms {

// A picture control: the artwork at its natural size, or stretched to fill the control.
// To assistive technology it is an image, called by the name that its window gives it.
class Picture : public QWidget {
  Q_OBJECT
 public:
  Picture(const QString& resource, bool stretch, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Artwork artwork_;
  bool stretch_;
};

}  // namespace forms
