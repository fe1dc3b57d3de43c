#pragma once

// The lightning formulas that the calculator windows share. Every function is pure: it
// takes and gives doubles and fails by throwing calc::Failure at the point where its
// checks place the failure.

namespace calc {

// π as the protection-angle conversions take it: 3.14, not the full value.
inline constexpr double ApproxPi = 3.14;
inline constexpr double kHalfTurnDegrees = 180;
inline constexpr double kOne = 1;
inline constexpr double kStrikeCoefficient = 6.7;
inline constexpr double kStrikeExponent = 0.8;

// Strike distance Rs in m of a stroke of peak current I in kA (Armstrong and Whitehead):
// the power I^0.8 first, then times 6.7. A negative current fails with an invalid argument.
double StrikeDistance(double current);

// The arcsine of x in radians as atan(x / sqrt(1 - x*x)), with no range test of its own:
// |x| > 1 fails at the root, x = 1 and x = -1 divide by zero, a huge |x| overflows.
double ArcSin(const double& x);

// Angle conversions with π taken as 3.14: the product first, then the quotient.
// Neither checks; the formula that uses one checks right after it.
double ToDegrees(double radians);
double ToRadians(double degrees);

// Protection angle in degrees of a finial of height h under strike distance Rs
// (Hasse and Wiesinger): ToDegrees(ArcSin(1 - h / Rs)).
double ProtectionAngle(double height, double strikeDistance);

// Protected distance S in m on the ground: h * tan(ToRadians(angle)). The protected
// distance step reads the height only after the tangent, so the formula comes in two
// halves as well as whole.
double ProtectionTangent(double angleDegrees);                  // ToRadians, check, tangent
double DistanceFromTangent(double tangent, double height);      // h * tangent, check
double ProtectedDistance(double angleDegrees, double height);

}  // namespace calc
