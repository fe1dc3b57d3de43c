/*
 * Binds the three steps in order; each step's output field is passed as an input of the next, so
 * the chain runs through what the fields show.
 */
#include "windows/protected_distance.h"

#include "windows/bind_step.h"

namespace windows {

void BindProtectedDistanceSteps(const ProtectedDistanceControls& c) {
  BindStep(c.strikeDistanceStep, lightning::StrikeDistanceStep, c.strikeDistance, c.current);
  BindStep(c.angleStep, lightning::ProtectionAngleStep, c.angle, c.height, c.strikeDistance);
  BindStep(c.distanceStep, lightning::ProtectedDistanceStep, c.distance, c.angle, c.height);
}

}  // namespace windows
