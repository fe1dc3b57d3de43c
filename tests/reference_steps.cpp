#include "reference_steps.h"

#include "lightning/numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace reference {
namespace {

using lightning::FailureKind;
using Real = long double;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
constexpr Real kTruePi = 3.141592653589793238462643383279502884L;  // the tangent's period

// The constants of the formulas, each the double nearest its decimal.
constexpr double kApproximatePi = 3.14;
constexpr double kHalfTurn = 180;
constexpr double kOne = 1;
constexpr double kStrikeCoefficient = 6.7;
constexpr double kStrikeExponent = 0.8;
constexpr double kRadiusExponent = 0.5;

Range Point(double value) { return {value, value}; }
Range Hull(Range a, Range b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }
bool HoldsZero(Range r) { return r.lo <= 0 && 0 <= r.hi; }
bool IsZero(Range r) { return r.lo == 0 && r.hi == 0; }

// The double that rounding to nearest makes of an exact result, from the long double
// that holds the result rounded to 64 bits. That decides it, but where the long double
// lies exactly halfway between two doubles: there the sign of what its own rounding left
// out decides (`leftOut`, asked only then, exact). Beyond the largest double by half a
// unit or more the result is an infinity.
template <class LeftOut>
double Held(Real value, LeftOut leftOut) {
  const double nearest = static_cast<double>(value);
  if (static_cast<Real>(nearest) == value) return nearest;
  const double other = std::nextafter(nearest, value > nearest ? kInfinity : -kInfinity);
  const Real halfway =
      std::isinf(nearest)
          ? std::copysign(static_cast<Real>(kLargest) + std::ldexp(Real(1), 970), Real(nearest))
          : (static_cast<Real>(nearest) + static_cast<Real>(other)) / 2;
  if (value != halfway) return nearest;
  const Real left = leftOut();
  if (left == 0) return nearest;  // exactly halfway: to even, as the long double was rounded
  return (left > 0) == (other > nearest) ? other : nearest;
}

// The four operations and the root, each exactly as IEEE 754 rounds it. What the long
// double left out: of a sum, by the error-free sum of Knuth; of the others, by a fused
// multiply-add.
double Sum(double a, double b) {
  const Real s = Real(a) + b;
  return Held(s, [&] {
    const Real part = s - a;
    return (Real(a) - (s - part)) + (Real(b) - part);
  });
}
double Product(double a, double b) {
  const Real p = Real(a) * b;
  return Held(p, [&] { return std::fma(Real(a), Real(b), -p); });
}
double Quotient(double a, double b) {
  const Real q = Real(a) / b;
  return Held(q, [&] {
    const Real remainder = std::fma(-q, Real(b), Real(a));
    return b > 0 ? remainder : -remainder;
  });
}
double SquareRoot(double x) {
  const Real s = std::sqrt(Real(x));
  return Held(s, [&] { return std::fma(-s, s, Real(x)); });
}

// The doubles that the library's power, arctangent or tangent may give for a true value,
// here its long double: within one unit in the last place. Where the result is exact by
// the rules of C (the power of 0 or 1, the arctangent or the tangent of 0), that double.
Range Library(Real value, bool exact) {
  const double nearest = static_cast<double>(value);
  if (exact) return Point(nearest);
  return {std::nextafter(nearest, -kInfinity), std::nextafter(nearest, kInfinity)};
}

// An operation on two ranges that is monotonic in each operand between its corners: the
// hull of its four corners.
Range Corners(Range a, Range b, double (*operation)(double, double)) {
  Range r = Point(operation(a.lo, b.lo));
  for (const auto& [x, y] : {std::pair(a.lo, b.hi), std::pair(a.hi, b.lo), std::pair(a.hi, b.hi)}) {
    r = Hull(r, Point(operation(x, y)));
  }
  return r;
}

// Ends the model of a step: every double it may still hold fails there.
struct Ended {};

// One run of a step's formula over ranges, with the exceptions that its operations may
// note since the last check, and what the step may give so far.
class Model {
 public:
  explicit Model(const QLocale& locale) : locale_(locale) {}

  Prediction& prediction() { return prediction_; }

  // A field's text converted at this point of the step: a text that is no number fails
  // the step here.
  Range Read(const QString& text) {
    NothingNoted("a conversion");
    const std::optional<double> number = lightning::ToNumber(text, locale_);
    if (!number) Fail(FailureKind::Conversion);
    return Point(*number);
  }

  Range Negated(Range a) { return {-a.hi, -a.lo}; }
  Range Add(Range a, Range b) { return Finite({Sum(a.lo, b.lo), Sum(a.hi, b.hi)}); }
  Range Sub(Range a, Range b) { return Add(a, Negated(b)); }
  Range Mul(Range a, Range b) { return Finite(Corners(a, b, Product)); }
  Range Div(Range a, Range b) {
    if (HoldsZero(b)) {
      // Divided by zero: 0 / 0 is an invalid operation, any other number a division by
      // zero. Where every divisor is zero, every double fails at the next check.
      if (HoldsZero(a)) Note(FailureKind::InvalidOperation);
      if (!IsZero(a)) Note(FailureKind::DivisionByZero);
      if (IsZero(b)) {
        mustFail_ = true;
        return {-kLargest, kLargest};
      }
      if (b.lo < 0 && 0 < b.hi) {  // divisors on both sides of zero: any quotient
        if (!IsZero(a)) Note(FailureKind::Overflow);
        return {-kLargest, kLargest};
      }
      b = b.lo == 0 ? Range{kSmallest, b.hi} : Range{b.lo, -kSmallest};  // the other divisors
    }
    return Finite(Corners(a, b, Quotient));
  }

  // Fails the step with the first exception noted since the last check, if every double
  // noted one; where only some did, that failure is one outcome and the others go on.
  void Check() {
    for (FailureKind kind : noted_) MayFail(kind);
    noted_.clear();
    if (mustFail_) throw Ended();
  }

  // A negative base fails at once with an invalid argument.
  Range Power(Range base, double exponent) {
    NothingNoted("a power");
    base = NotNegative(base);
    const auto power = [exponent](double x) {
      return Library(std::pow(Real(x), Real(exponent)), x == 0 || x == 1);
    };
    return Hull(power(base.lo), power(base.hi));  // rising with the base
  }

  // A negative argument fails at once with an invalid argument.
  Range Root(Range x) {
    NothingNoted("a square root");
    x = NotNegative(x);
    return {SquareRoot(x.lo), SquareRoot(x.hi)};
  }

  Range ArcTangent(Range x) {  // rising
    return {Library(std::atan(Real(x.lo)), x.lo == 0).lo,
            Library(std::atan(Real(x.hi)), x.hi == 0).hi};
  }

  // Notes no exception: what the tangent signals is not tested.
  Range Tangent(Range t) {
    if (t.lo == t.hi) return Library(std::tan(Real(t.lo)), t.lo == 0);
    const Real lo = std::tan(Real(t.lo));
    const Real hi = std::tan(Real(t.hi));
    // Over less than a period the tangent falls from lo to hi only across a pole.
    if (Real(t.hi) - t.lo >= kTruePi || hi < lo) return {-kLargest, kLargest};
    return {Library(lo, false).lo, Library(hi, false).hi};
  }

  // The step writes the value, as a number or as a protection angle.
  void Writes(Range value, bool angle) {
    NothingNoted("the result");
    prediction_.written = value;
    prediction_.angle = angle;
  }

  void MayFail(FailureKind kind) {
    if (!prediction_.MayFailWith(kind)) prediction_.failures.push_back(kind);
  }

  // Every double fails here with the kind: the step ends.
  [[noreturn]] void Fail(FailureKind kind) {
    MayFail(kind);
    throw Ended();
  }

 private:
  // An exception that some doubles of the operation note. It is the first noted, and so
  // the failure of the next check, unless every double noted one before.
  void Note(FailureKind kind) {
    if (!mustFail_ && std::find(noted_.begin(), noted_.end(), kind) == noted_.end()) {
      noted_.push_back(kind);
    }
  }

  // The doubles of an operation on finite operands: an overflow where some are infinite
  // (every double fails where all are), and the finite ones go on.
  Range Finite(Range r) {
    if (std::isinf(r.lo) || std::isinf(r.hi)) Note(FailureKind::Overflow);
    if (r.lo == kInfinity || r.hi == -kInfinity) mustFail_ = true;
    return {std::clamp(r.lo, -kLargest, kLargest), std::clamp(r.hi, -kLargest, kLargest)};
  }

  Range NotNegative(Range x) {
    if (x.hi < 0) Fail(FailureKind::InvalidOperation);
    if (x.lo < 0) {
      MayFail(FailureKind::InvalidOperation);
      x.lo = 0;
    }
    return x;
  }

  // The formulas check before every conversion, power, root and result, so that no
  // exception is left noted there: this model relies on it.
  void NothingNoted(const char* where) const {
    if (!noted_.empty() || mustFail_) {
      qFatal("The reference notes an exception that no check has seen before %s", where);
    }
  }

  const QLocale& locale_;
  Prediction prediction_;
  std::vector<FailureKind> noted_;  // since the last check, in order, for some doubles
  bool mustFail_ = false;           // every double has noted one
};

Prediction Run(const QLocale& locale, const std::function<void(Model&)>& step) {
  Model model(locale);
  try {
    step(model);
  } catch (const Ended&) {
  }
  return model.prediction();
}

// ArcSin(x) as atan(x / sqrt(1 − x²)), with 1 − x² as the negated x times x, plus one.
Range ArcSin(Model& m, Range x) {
  const Range t = m.Add(m.Mul(m.Negated(x), x), Point(kOne));
  m.Check();
  const Range s = m.Root(t);
  const Range q = m.Div(x, s);
  m.Check();
  return m.ArcTangent(q);
}

}  // namespace

bool Prediction::MayFailWith(lightning::FailureKind kind) const {
  return std::find(failures.begin(), failures.end(), kind) != failures.end();
}

QString Prediction::Describe() const {
  QStringList outcomes;
  for (FailureKind kind : failures) outcomes << "fails: " + lightning::FailureText(kind);
  if (written) {
    outcomes << QStringLiteral("writes %1%2 to %3")
                    .arg(angle ? "an angle of " : "", QString::number(written->lo, 'g', 17),
                         QString::number(written->hi, 'g', 17));
  }
  return outcomes.join(QStringLiteral(" | "));
}

// Rs = I^0.8, the power first, times 6.7.
Prediction StrikeDistanceStep(const QString& current, const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range i = m.Read(current);
    const Range rs = m.Mul(m.Power(i, kStrikeExponent), Point(kStrikeCoefficient));
    m.Check();
    m.Writes(rs, false);
  });
}

// h, then Rs; the angle in degrees of ArcSin(1 − h / Rs), as r × 180 / 3.14.
Prediction ProtectionAngleStep(const QString& height, const QString& strikeDistance,
                               const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range h = m.Read(height);
    const Range rs = m.Read(strikeDistance);
    const Range x = m.Sub(Point(kOne), m.Div(h, rs));
    m.Check();
    const Range r = ArcSin(m, x);
    const Range angle = m.Div(m.Mul(r, Point(kHalfTurn)), Point(kApproximatePi));
    m.Check();
    m.Writes(angle, true);
  });
}

// The angle, its radians as angle × 3.14 / 180 and their tangent; only then h, and h × tan.
Prediction ProtectedDistanceStep(const QString& angle, const QString& height,
                                 const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range degrees = m.Read(angle);
    const Range t = m.Div(m.Mul(degrees, Point(kApproximatePi)), Point(kHalfTurn));
    m.Check();
    const Range tangent = m.Tangent(t);
    const Range h = m.Read(height);
    const Range s = m.Mul(h, tangent);
    m.Check();
    m.Writes(s, false);
  });
}

// Rc, then beta; Rg = beta × Rc.
Prediction GroundStrikeDistanceStep(const QString& strikeDistance, const QString& beta,
                                    const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range rc = m.Read(strikeDistance);
    const Range b = m.Read(beta);
    const Range rg = m.Mul(b, rc);
    m.Check();
    m.Writes(rg, false);
  });
}

// (h × (2Rc − h) + dL × (2Rc + dL))^0.5, with Rc read first, dL just before 2Rc + dL and h
// just before 2Rc − h, and a check after each of 2Rc, 2Rc + dL, the dL term, 2Rc − h and
// the sum.
Prediction AttractiveRadiusESEStep(const QString& strikeDistance, const QString& streamerLength,
                                   const QString& height, const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range rc = m.Read(strikeDistance);
    const Range twice = m.Add(rc, rc);
    m.Check();
    const Range dL = m.Read(streamerLength);
    const Range longer = m.Add(dL, twice);
    m.Check();
    const Range streamerTerm = m.Mul(dL, longer);
    m.Check();
    const Range h = m.Read(height);
    const Range rest = m.Sub(twice, h);
    m.Check();
    const Range sum = m.Add(m.Mul(h, rest), streamerTerm);
    m.Check();
    m.Writes(m.Power(sum, kRadiusExponent), false);
  });
}

// h × (2Rc / h − 1)^0.5, with Rc read first and h just before the quotient, a check after
// 2Rc, after 2Rc / h − 1 and after the product.
Prediction AttractiveRadiusFinialStep(const QString& strikeDistance, const QString& height,
                                      const QLocale& locale) {
  return Run(locale, [&](Model& m) {
    const Range rc = m.Read(strikeDistance);
    const Range twice = m.Add(rc, rc);
    m.Check();
    const Range h = m.Read(height);
    const Range s = m.Sub(m.Div(twice, h), Point(kOne));
    m.Check();
    const Range radius = m.Mul(h, m.Power(s, kRadiusExponent));
    m.Check();
    m.Writes(radius, false);
  });
}

}  // namespace reference
