/*
 * Computes the lightning formulas with the register-keeping arithmetic of lightning::ieee, calling
 * Check after each group of operations so that a noted exception becomes a Failure at that point.
 * Power and SquareRoot throw at once on a negative argument, while std::atan and std::tan touch no
 * register. Operands are taken lazily, so a field's conversion fails only once the formula reaches
 * it.
 */
#include "lightning/formulas.h"

#include "lightning/ieee.h"

#include <cmath>

namespace lightning {

using namespace ieee;

double StrikeDistance(double current) {
  const double p = Power(current, kStrikeExponent);
  const double rs = Mul(p, kStrikeCoefficient);
  // Checked after the product, so a current large enough for 6.7 times I^0.8 to overflow fails
  // here with Overflow.
  Check();
  return rs;
}

double ArcSin(const double& x) {
  const double t = Add(Mul(-x, x), kOne);  // 1 - x*x as (-x) * x + 1
  Check();
  const double s = SquareRoot(t);
  // x = 1 gives t = 0 and so a division by zero. For example, x = 0.5 gives t = 0.75, q ≈ 0.577
  // and an atan of ≈ 0.5236 rad.
  const double q = Div(x, s);
  Check();
  return std::atan(q);
}

double ToDegrees(double radians) { return Div(Mul(radians, kHalfTurnDegrees), ApproxPi); }

double ToRadians(double degrees) { return Div(Mul(degrees, ApproxPi), kHalfTurnDegrees); }

double ProtectionAngle(double height, double strikeDistance) {
  const double q = Div(height, strikeDistance);
  // Example: h = 20 and Rs = 40 give q = 0.5 and x = 0.5, whose arcsine of 0.5236 rad reads as
  // about 30.015 degrees with π as 3.14.
  const double x = Sub(kOne, q);
  Check();
  const double r = ArcSin(x);
  const double angle = ToDegrees(r);
  Check();
  return angle;
}

double ProtectionTangent(double angleDegrees) {
  const double t = ToRadians(angleDegrees);
  Check();
  // What the tangent signals is not tested: it touches no register of ours.
  return std::tan(t);
}

double DistanceFromTangent(double tangent, double height) {
  const double s = Mul(height, tangent);
  Check();
  return s;
}

double ProtectedDistance(double angleDegrees, double height) {
  return DistanceFromTangent(ProtectionTangent(angleDegrees), height);
}

double GroundStrikeDistance(double beta, double strikeDistance) {
  const double rg = Mul(beta, strikeDistance);
  Check();
  return rg;
}

double AttractiveRadiusESE(const Operand& strikeDistance, const Operand& streamerLength,
                           const Operand& height) {
  const double rc = strikeDistance.Take();
  // a = 2Rc is checked before dL is taken, so an overflowing Rc is reported before any conversion
  // failure of dL.
  const double a = Add(rc, rc);
  Check();
  const double dL = streamerLength.Take();
  const double b = Add(dL, a);
  Check();
  const double c = Mul(dL, b);  // the dL term
  Check();
  const double h = height.Take();
  const double e = Sub(a, h);
  Check();
  const double f = Mul(h, e);  // the h term
  const double g = Add(f, c);
  Check();
  return Power(g, kRadiusExponent);
}

double AttractiveRadiusFinial(const Operand& strikeDistance, const Operand& height) {
  const double rc = strikeDistance.Take();
  const double a = Add(rc, rc);
  Check();
  // Divided by h first: h = 0 fails here, and a finial and Rc both below ground give a
  // negative radius.
  const double h = height.Take();
  const double q = Div(a, h);
  const double s = Sub(q, kOne);
  Check();
  const double p = Power(s, kRadiusExponent);
  // Example: Rc = 30 and h = 10 give q = 6, s = 5 and r = 10 * √5 ≈ 22.36.
  const double r = Mul(h, p);
  Check();
  return r;
}

}  // namespace lightning
