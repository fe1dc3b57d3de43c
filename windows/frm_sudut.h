#pragma once

#include "forms/build.h"

// The strike distance and protection angle window: Rs from the peak current, then the
// protection angle of a tower or finial from its height and that Rs.
class Frm_Sudut : public forms::Window {
  Q_OBJECT
 public:
  Frm_Sudut();

  static forms::WindowDefinition Definition();
};
