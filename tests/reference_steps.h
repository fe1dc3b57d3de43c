#pragma once

#include "lightning/failure.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The calculation steps written again, for the fuzz target to compare the program's steps
// with: what each step may give for the texts of its fields. It shares no code with the
// program's formulas, steps or exception register; to tell whether a text holds a number,
// and which, it uses the program's text-to-number conversion, whose rules have tests of
// their own in every number format.
//
// Each sum, difference, product, quotient and square root is computed in long double and
// then held as the double that rounding to nearest makes of it. The 64 bits of a long
// double decide that rounding but where they lie exactly halfway between two doubles;
// there the sign of what they left out, found exactly, decides. So the reference holds the
// program's very double after each of these operations, to the last bit. The library's
// power, arctangent and tangent are only within one unit in the last place of the true
// value, so the three doubles around it are kept: from there a value is a range of
// doubles, and a step that succeeds must write a number within the range, rounded to the
// digits shown.
//
// A failure follows from the range: an operation whose doubles all overflow, or all divide
// by zero, fails at the next check; one where only some do may fail there or go on with the
// others. Such an "either" outcome needs a range, so it can only follow the library's
// functions, and of their results only the tangent meets a check that can fail: where h ×
// tan lies within a unit or two in the last place of the overflow threshold, either the
// overflow or the result is right. The model handles ranges everywhere as well (a root or a
// power whose argument range reaches below zero, a tangent whose range of radians holds a
// pole or a whole period), though in these formulas every value before the first library
// function is one double.

namespace reference {

// The doubles that the program may hold at a point of a formula: every double from lo to
// hi (lo <= hi).
struct Range {
  double lo;
  double hi;
};

// What a step may do with its texts: fail with one of `failures`, or write a value of
// `written` (as a protection angle text when `angle`). Mostly exactly one of the two.
struct Prediction {
  std::vector<lightning::FailureKind> failures;
  std::optional<Range> written;
  bool angle = false;

  bool MayFailWith(lightning::FailureKind kind) const;
  QString Describe() const;
};

Prediction StrikeDistanceStep(const QString& current, const QLocale& locale);
Prediction ProtectionAngleStep(const QString& height, const QString& strikeDistance,
                               const QLocale& locale);
Prediction ProtectedDistanceStep(const QString& angle, const QString& height,
                                 const QLocale& locale);
Prediction GroundStrikeDistanceStep(const QString& strikeDistance, const QString& beta,
                                    const QLocale& locale);
Prediction AttractiveRadiusESEStep(const QString& strikeDistance, const QString& streamerLength,
                                   const QString& height, const QLocale& locale);
Prediction AttractiveRadiusFinialStep(const QString& strikeDistance, const QString& height,
                                      const QLocale& locale);

}  // namespace reference
