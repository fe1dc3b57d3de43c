/*
 * Gives the fixed what() text of a step failure and the words that the failure report shows for
 * each kind.
 */
#include "lightning/failure.h"

namespace lightning {

const char* Failure::what() const noexcept { return "calculation step failed"; }

QString FailureText(FailureKind kind) {
  switch (kind) {
    case FailureKind::Conversion:
      return QStringLiteral("A field is empty or does not hold a number.");
    case FailureKind::DivisionByZero:
      return QStringLiteral("Division by zero.");
    case FailureKind::InvalidOperation:
      return QStringLiteral(
          "Invalid argument or operation: the root or power of a negative number, or 0 / 0.");
    case FailureKind::Overflow:
      return QStringLiteral("Overflow: the result lies beyond the range of numbers.");
    case FailureKind::Platform:
      return QStringLiteral("The window could not be shown or closed.");
  }
  // Reached only for a value outside the listed kinds, such as one cast from an integer, and the
  // report then shows an empty text.
  return {};
}

}  // namespace lightning
