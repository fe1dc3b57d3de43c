#pragma once

#include "forms/build.h"

// The protected distance in the vertical projection by the protection-angle method: Rs
// from the peak current, the protection angle from the finial's height and Rs, then the
// distance S that the angle protects at the foot of the finial.
class Frm_Vertikal : public forms::Window {
  Q_OBJECT
 public:
  Frm_Vertikal();

  static forms::WindowDefinition Definition();
};
