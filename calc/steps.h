#pragma once

#include <QLineEdit>

// The calculation steps that the calculator windows bind to their buttons. A step reads
// its fields, converts them, computes, and as its last action writes its one result
// field. A step that fails writes nothing and goes to the failure report.
namespace calc {

// Runs a step of a window: clears the arithmetic register, runs it, and reports a failure
// over the window.
template <class Step>
void RunStep(QWidget* window, Step&& step);

// The number that a field holds; a conversion failure for a field that holds none.
double ReadField(const QLineEdit* field);

// Writes a result into its field, replacing its whole text, and shows it from its start.
void WriteText(QLineEdit* field, const QString& text);
void WriteField(QLineEdit* field, double value);

// Rs = StrikeDistance(I) from the current field into the Rs field.
void StrikeDistanceStep(const QLineEdit* current, QLineEdit* strikeDistance);

// The protection angle from the height and Rs fields, written as AngleText.
void ProtectionAngleStep(const QLineEdit* height, const QLineEdit* strikeDistance,
                         QLineEdit* angle);

// S from the angle field, whose tangent is taken before the height field is read.
void ProtectedDistanceStep(const QLineEdit* angle, const QLineEdit* height,
                           QLineEdit* distance);

}  // namespace calc

#include "calc/ieee.h"
#include "calc/report.h"

template <class Step>
void calc::RunStep(QWidget* window, Step&& step) {
  ieee::Clear();
  try {
    step();
  } catch (const Failure& failure) {
    ReportFailure(failure.kind(), window);
  }
}
