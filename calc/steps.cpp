#include "calc/steps.h"

#include "calc/formulas.h"
#include "calc/numbers.h"

namespace calc {

double ReadField(const QLineEdit* field) { return ReadNumber(field->text()); }

void WriteText(QLineEdit* field, const QString& text) {
  field->setText(text);
  // setText leaves the cursor at the end, and a result wider than its field would show
  // only its tail: show it from its first character.
  field->setCursorPosition(0);
}

void WriteField(QLineEdit* field, double value) { WriteText(field, ToText(value)); }

void StrikeDistanceStep(const QLineEdit* current, QLineEdit* strikeDistance) {
  RunStep(strikeDistance->window(), [&] {
    const double i = ReadField(current);
    WriteField(strikeDistance, StrikeDistance(i));
  });
}

void ProtectionAngleStep(const QLineEdit* height, const QLineEdit* strikeDistance,
                         QLineEdit* angle) {
  RunStep(angle->window(), [&] {
    const QString heightText = height->text();
    const QString strikeDistanceText = strikeDistance->text();
    const double h = ReadNumber(heightText);
    const double rs = ReadNumber(strikeDistanceText);
    WriteText(angle, AngleText(ProtectionAngle(h, rs)));
  });
}

void ProtectedDistanceStep(const QLineEdit* angle, const QLineEdit* height,
                           QLineEdit* distance) {
  RunStep(distance->window(), [&] {
    const double tangent = ProtectionTangent(ReadField(angle));
    const double h = ReadField(height);
    WriteField(distance, DistanceFromTangent(tangent, h));
  });
}

}  // namespace calc
