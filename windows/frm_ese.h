#pragma once

#include "forms/build.h"

// The early streamer emission window: the strike distance Rc from the peak current, the
// ground strike distance Rg from Rc, and the attractive radii of an early streamer
// emission terminal and of a conventional finial on a tower.
class Frm_ESE : public forms::Window {
  Q_OBJECT
 public:
  Frm_ESE();

  static forms::WindowDefinition Definition();
};
