#pragma once

#include "forms/build.h"

// The protected distance in the horizontal projection by the protection-angle method: the
// same three steps as the vertical window, with S read as the radius of the circle on
// the ground that a finial protects.
class Frm_Horisontal : public forms::Window {
  Q_OBJECT
 public:
  Frm_Horisontal();

  static forms::WindowDefinition Definition();
};
