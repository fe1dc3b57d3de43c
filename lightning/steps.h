#pragma once

#include "lightning/failure.h"

#include <QLocale>
#include <QString>

#include <variant>

// The calculation steps of the calculator windows, on the texts of their fields. A step
// is handed the texts of its input fields and the user's number format; it converts them,
// computes and gives the text for its one result field, or the kind of its failure. The
// order of converting and checking is the step's own: the window only reads its fields,
// calls the step, and writes the result or reports the failure.
namespace lightning {

// The text for the result field, or the kind of the failure.
using StepResult = std::variant<QString, FailureKind>;

// Rs = StrikeDistance(I), from the text of the current.
StepResult StrikeDistanceStep(const QString& current, const QLocale& locale);

// The protection angle as AngleText, converting h first and then Rs.
StepResult ProtectionAngleStep(const QString& height, const QString& strikeDistance,
                               const QLocale& locale);

// S from the angle, whose tangent is taken before the height is converted.
StepResult ProtectedDistanceStep(const QString& angle, const QString& height,
                                 const QLocale& locale);

// Rg = beta * Rc, converting Rc first and then beta.
StepResult GroundStrikeDistanceStep(const QString& strikeDistance, const QString& beta,
                                    const QLocale& locale);

// The attractive radius of an early streamer emission terminal: each text converted only
// where the formula first needs its number (Rc, then dL, then h).
StepResult AttractiveRadiusESEStep(const QString& strikeDistance, const QString& streamerLength,
                                   const QString& height, const QLocale& locale);

// The attractive radius of a conventional finial: Rc converted first, h before the
// quotient.
StepResult AttractiveRadiusFinialStep(const QString& strikeDistance, const QString& height,
                                      const QLocale& locale);

}  // namespace lightning
