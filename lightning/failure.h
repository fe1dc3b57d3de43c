#pragma once

#include <QString>

#include <exception>

namespace lightning {

// The ways a calculation step (or opening and closing a window) can fail.
enum class FailureKind {
  Conversion,        // a field that is empty, holds only blanks or holds no number
  DivisionByZero,    // a number other than zero divided by zero
  InvalidOperation,  // 0 / 0, the root or fractional power of a negative number
  Overflow,          // a result beyond the range of a double
  Platform,          // a window could not be shown or closed
};

// Thrown where a step fails; caught only at the edge of the step, which reports it.
class Failure : public std::exception {
 public:
  explicit Failure(FailureKind kind) : kind_(kind) {}
  FailureKind kind() const { return kind_; }
  const char* what() const noexcept override;

 private:
  FailureKind kind_;
};

// The words the failure report shows for a kind.
QString FailureText(FailureKind kind);

}  // namespace lightning
