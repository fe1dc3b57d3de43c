#pragma once

// The lightning formulas of the calculator windows. Every function is pure: it takes and
// gives doubles (or operands that give doubles) and fails by throwing lightning::Failure at the
// point where its checks place the failure.

#include <functional>
#include <type_traits>

namespace lightning {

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

// An operand that a formula takes at the point where it first needs it: a number known
// beforehand, or a field that its step converts only then, so that a failure of the
// items before that point is reported before a failure of the field's conversion.
class Operand {
 public:
  Operand(double value) : take_([value] { return value; }) {}
  template <class Take, class = std::enable_if_t<std::is_invocable_r_v<double, Take&>>>
  Operand(Take take) : take_(std::move(take)) {}

  double Take() const { return take_(); }

 private:
  std::function<double()> take_;
};

// The exponent of the attractive radii: a power, not a square root.
inline constexpr double kRadiusExponent = 0.5;

// Ground strike distance Rg in m of an early streamer emission terminal: beta * Rc.
double GroundStrikeDistance(double beta, double strikeDistance);

// Attractive radius in m of an early streamer emission terminal, whose early streamer
// lengthens the strike distance Rc by dL, on a tower of height h:
// (h * (2Rc - h) + dL * (2Rc + dL))^0.5. Takes Rc first, dL before the dL term and h
// before the h term. A negative sum fails with an invalid argument.
double AttractiveRadiusESE(const Operand& strikeDistance, const Operand& streamerLength,
                           const Operand& height);

// Attractive radius in m of a conventional finial of height h under strike distance Rc:
// h * (2Rc / h - 1)^0.5. Takes Rc first and h before the quotient. h = 0 divides by zero;
// a finial taller than 2Rc fails with an invalid argument.
double AttractiveRadiusFinial(const Operand& strikeDistance, const Operand& height);

}  // namespace lightning
