#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The text rules of the numeric text fields: every input and result of a calculator
// window is one number held as text in the user's number format.
namespace lightning {

// Text to number in the given number format (the user's by default): an optional sign,
// digits with the format's decimal separator, an optional exponent, and white space
// (blanks, tabs, line ends) before and after. The exponent reads as the format writes it
// or as the letter "e" in either case, the minus as the format writes it, as "-" or as
// "−" (U+2212); direction marks (U+200E, U+200F, U+061C) at the start of the number or
// next to a sign are no part of it. Group separators, white space inside the number,
// direction marks elsewhere, other control characters, "inf", "nan" and numbers beyond
// the range of a double are no number. Returns nothing for a text that is no number.
std::optional<double> ToNumber(QStringView text, const QLocale& locale = QLocale());

// The same, failing the step with a conversion failure for a text that is no number.
double ReadNumber(QStringView text, const QLocale& locale = QLocale());

// Number to text: at most 15 significant digits without trailing zeros, the format's
// decimal separator, digits and signs and no group separator, so that ToNumber reads it
// back. A double next to the largest shows the largest 15 digits within the range. Fails
// with a conversion failure should a text of a finite number not read back.
QString ToText(double value, const QLocale& locale = QLocale());

// A protection angle as its field shows it: two blanks, then the number of degrees.
QString AngleText(double angleDegrees, const QLocale& locale = QLocale());

}  // namespace lightning
