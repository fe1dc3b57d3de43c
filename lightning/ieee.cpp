/*
 * Keeps a sticky exception register for each thread. Add, Sub, Mul and Div compute the plain IEEE
 * result and note the first exception case they meet; Check throws the noted kind and resets the
 * register, and Clear resets it without throwing. Power and SquareRoot leave the register alone
 * and throw directly.
 */
#include "lightning/ieee.h"

#include <cmath>
#include <optional>

namespace lightning::ieee {
namespace {

// Empty means nothing was noted since the last Check or Clear; once set, it keeps the first kind.
thread_local std::optional<FailureKind> raised;

void Note(FailureKind kind) {
  if (!raised) raised = kind;
}

// A finite pair of operands that gives an infinite result has overflowed.
void NoteOverflow(double a, double b, double result) {
  // An infinite operand carries infinity through without counting as an overflow: 1e308 + 1e308
  // notes one, inf + 1 does not.
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) Note(FailureKind::Overflow);
}

}  // namespace

double Add(double a, double b) {
  const double result = a + b;
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) {
    Note(FailureKind::InvalidOperation);
  }
  NoteOverflow(a, b, result);
  return result;
}

double Sub(double a, double b) {
  const double result = a - b;
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) {
    Note(FailureKind::InvalidOperation);
  }
  NoteOverflow(a, b, result);
  return result;
}

double Mul(double a, double b) {
  const double result = a * b;
  if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) Note(FailureKind::InvalidOperation);
  NoteOverflow(a, b, result);
  return result;
}

double Div(double a, double b) {
  const double result = a / b;
  if ((a == 0 && b == 0) || (std::isinf(a) && std::isinf(b))) {
    Note(FailureKind::InvalidOperation);
  } else if (b == 0 && std::isfinite(a)) {
    Note(FailureKind::DivisionByZero);
  } else {
    NoteOverflow(a, b, result);
  }
  return result;
}

void Check() {
  if (raised) {
    const FailureKind kind = *raised;
    raised.reset();
    throw Failure(kind);
  }
}

void Clear() { raised.reset(); }

double Power(double base, double exponent) {
  if (base < 0) throw Failure(FailureKind::InvalidOperation);
  return std::pow(base, exponent);
}

double SquareRoot(double x) {
  if (x < 0) throw Failure(FailureKind::InvalidOperation);
  return std::sqrt(x);
}

}  // namespace lightning::ieee
