#pragma once

#include "lightning/failure.h"

namespace lightning::ieee {

// The arithmetic of the lightning formulas, one IEEE 754 double operation at a time,
// rounded to nearest. Each operation notes the exception that IEEE 754 would signal for it
// (invalid operation, division by zero, overflow) in a sticky register of the thread, as
// the processor's status flags do; Check() fails the step with the first exception noted
// since the previous check and clears the register. Underflow and inexact results are
// never noted. Keeping the register ourselves, rather than reading the processor's flags,
// makes the checks independent of how the compiler orders or folds the operations.

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

// Throws Failure with the kind of the first exception noted since the last check, if any.
void Check();

// Forgets the exceptions noted so far; a calculation step starts with a clear register.
void Clear();

// The power for the fractional exponents of the formulas: a negative base fails at once
// with an invalid argument, since its fractional power is no real number.
double Power(double base, double exponent);

// The square root: a negative argument fails at once with an invalid argument.
double SquareRoot(double x);

}  // namespace lightning::ieee
