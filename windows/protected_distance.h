#pragma once

#include <QLineEdit>
#include <QPushButton>

namespace windows {

// The fields and buttons of a window that computes the protected distance S in three
// steps: Rs from the peak current, the protection angle from the finial's height and Rs,
// then S from the angle and the height. Each step reads back the field that the step
// before it wrote, as that field shows it.
struct ProtectedDistanceControls {
  QLineEdit* current;         // I in kA, typed by the user
  QLineEdit* height;          // h in m, typed by the user
  QLineEdit* strikeDistance;  // Rs in m, written by step 1
  QLineEdit* angle;           // the protection angle as AngleText, written by step 2
  QLineEdit* distance;        // S in m, written by step 3
  QPushButton* strikeDistanceStep;
  QPushButton* angleStep;
  QPushButton* distanceStep;
};

// Binds the three steps to the clicks of their buttons.
void BindProtectedDistanceSteps(const ProtectedDistanceControls& c);

}  // namespace windows
