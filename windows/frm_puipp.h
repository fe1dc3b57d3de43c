#pragma once

#include "forms/build.h"

// The PUIPP hazard-index window: the tables A to E of the regulation, from which the need
// of a building for lightning protection is assessed, each row a check box beside the
// row's class. A sheet filled in by hand: "Calculate" and the result field are the
// engineer's, and nothing is computed here.
class Frm_PUIPP : public forms::Window {
  Q_OBJECT
 public:
  Frm_PUIPP();

  static forms::WindowDefinition Definition();
};
