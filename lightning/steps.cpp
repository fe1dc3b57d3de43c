/*
 * Each calculation step is a lambda run by Run, which clears the arithmetic register and turns a
 * returned text or a thrown Failure into a StepResult. The order in which a step calls ReadNumber
 * and the formulas decides which failure it reports when several inputs are bad, since the first
 * throw ends the step. The attractive-radius steps pass Converted operands, so the formula itself
 * decides when each text is read.
 */
#include "lightning/steps.h"

#include "lightning/formulas.h"
#include "lightning/ieee.h"
#include "lightning/numbers.h"

namespace lightning {
namespace {

// Runs a step from a clear arithmetic register; a failure ends it with its kind.
template <class Compute>
StepResult Run(Compute&& compute) {
  // Clearing first stops an exception that an earlier step noted but never checked from failing
  // this one.
  ieee::Clear();
  try {
    return StepResult(compute());
  } catch (const Failure& failure) {
    return StepResult(failure.kind());
  }
}

// A text that the formula converts only where it first needs the number.
Operand Converted(const QString& text, const QLocale& locale) {
  // Captures by reference, so the operand must be taken while the text and locale still live, as
  // they do within the step's Run call.
  return Operand([&text, &locale] { return ReadNumber(text, locale); });
}

}  // namespace

StepResult StrikeDistanceStep(const QString& current, const QLocale& locale) {
  return Run([&] { return ToText(StrikeDistance(ReadNumber(current, locale)), locale); });
}

StepResult ProtectionAngleStep(const QString& height, const QString& strikeDistance,
                               const QLocale& locale) {
  return Run([&] {
    const double h = ReadNumber(height, locale);
    const double rs = ReadNumber(strikeDistance, locale);
    return AngleText(ProtectionAngle(h, rs), locale);
  });
}

StepResult ProtectedDistanceStep(const QString& angle, const QString& height,
                                 const QLocale& locale) {
  return Run([&] {
    // The tangent is computed before the height is read, so an overflowing angle with an empty
    // height reports Overflow rather than Conversion.
    const double tangent = ProtectionTangent(ReadNumber(angle, locale));
    const double h = ReadNumber(height, locale);
    return ToText(DistanceFromTangent(tangent, h), locale);
  });
}

StepResult GroundStrikeDistanceStep(const QString& strikeDistance, const QString& beta,
                                    const QLocale& locale) {
  return Run([&] {
    const double rc = ReadNumber(strikeDistance, locale);
    const double b = ReadNumber(beta, locale);
    return ToText(GroundStrikeDistance(b, rc), locale);
  });
}

StepResult AttractiveRadiusESEStep(const QString& strikeDistance, const QString& streamerLength,
                                   const QString& height, const QLocale& locale) {
  return Run([&] {
    return ToText(AttractiveRadiusESE(Converted(strikeDistance, locale),
                                      Converted(streamerLength, locale),
                                      Converted(height, locale)),
                  locale);
  });
}

StepResult AttractiveRadiusFinialStep(const QString& strikeDistance, const QString& height,
                                      const QLocale& locale) {
  return Run([&] {
    return ToText(
        AttractiveRadiusFinial(Converted(strikeDistance, locale), Converted(height, locale)),
        locale);
  });
}

}  // namespace lightning
