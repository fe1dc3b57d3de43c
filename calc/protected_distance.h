#pragma once

#include "calc/steps.h"
#include "forms/build.h"

#include <QPushButton>

namespace calc {

// The fields and buttons of a window that computes the protected distance S in three
// steps: Rs from the peak current, the protection angle from the finial's height and Rs,
// then S from the angle and the height. Each step reads back the field that the step
// before it wrote, as that field shows it.
struct ProtectedDistanceSteps {
  QString current;         // I in kA, typed by the user
  QString height;          // h in m, typed by the user
  QString strikeDistance;  // Rs in m, written by step 1
  QString angle;           // the protection angle as AngleText, written by step 2
  QString distance;        // S in m, written by step 3
  QString step1, step2, step3;  // the buttons that start the steps
};

// Binds the three steps to the clicks of their buttons in a built window.
inline void BindProtectedDistanceSteps(const forms::Window* window,
                                       const ProtectedDistanceSteps& steps) {
  const forms::Controls& c = window->controls();
  QLineEdit* current = c.Field(steps.current);
  QLineEdit* height = c.Field(steps.height);
  QLineEdit* strikeDistance = c.Field(steps.strikeDistance);
  QLineEdit* angle = c.Field(steps.angle);
  QLineEdit* distance = c.Field(steps.distance);
  QObject::connect(c.Button(steps.step1), &QPushButton::clicked, window,
                   [=] { StrikeDistanceStep(current, strikeDistance); });
  QObject::connect(c.Button(steps.step2), &QPushButton::clicked, window,
                   [=] { ProtectionAngleStep(height, strikeDistance, angle); });
  QObject::connect(c.Button(steps.step3), &QPushButton::clicked, window,
                   [=] { ProtectedDistanceStep(angle, height, distance); });
}

}  // namespace calc
