#include "lightning/numbers.h"

#include "lightning/failure.h"

#include <cmath>
#include <utility>

namespace lightning {

namespace {
constexpr int kSignificantDigits = 15;

// The largest number of 15 significant digits within the range of a double. The four
// doubles above 1.797693134862315e308 round to 15 digits beyond the range.
constexpr double kLargestShown = 1.79769313486231e308;
// Steps towards zero that a double next to the largest may take before its 15 digits lie
// within the range: four are enough, the rest is a margin.
constexpr int kStepsFromTheTop = 8;

// Qt reads a number one character at a time, yet some formats write a sign or the
// exponent with more than one: right-to-left formats put a direction mark with the sign
// (U+200E, U+200F or U+061C), Swedish and others write the exponent as "×10^", Arabic
// as two letters. The number with each such symbol of its format in the plain form that
// Qt reads in every format.
QString PlainSymbols(QStringView number, const QLocale& format) {
  QString plain = number.toString();
  const std::pair<QString, QChar> symbols[] = {
      {format.exponential(), u'E'}, {format.negativeSign(), u'-'}, {format.positiveSign(), u'+'}};
  for (const auto& [written, read] : symbols) {
    if (written.size() > 1) plain.replace(written, QString(read));
  }
  return plain;
}
}  // namespace

std::optional<double> ToNumber(QStringView text, const QLocale& locale) {
  // White space around the number is part of the field's text: the angle field starts
  // with two blanks, and a number pasted from a spreadsheet brings a tab or a line end.
  // White space inside the number, or any other control character, makes it no number.
  const QStringView number = text.trimmed();
  if (number.isEmpty()) return {};

  QLocale format(locale);
  format.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = format.toDouble(PlainSymbols(number, format), &ok);
  if (!ok || !std::isfinite(value)) return {};
  return value;
}

double ReadNumber(QStringView text, const QLocale& locale) {
  const std::optional<double> value = ToNumber(text, locale);
  if (!value) throw Failure(FailureKind::Conversion);
  return *value;
}

QString ToText(double value, const QLocale& locale) {
  QLocale format(locale);
  format.setNumberOptions(QLocale::OmitGroupSeparator);
  QString text = format.toString(value, 'g', kSignificantDigits);
  if (!std::isfinite(value)) return text;
  // Next to the largest double, rounding to 15 digits rounds beyond the range of a
  // double, and the text would read back as no number: such a double steps towards zero
  // until its digits lie within the range. Any other text that does not read back, and
  // a step too many, fail the calculation step with a conversion failure.
  for (int step = 0; !ToNumber(text, locale); ++step) {
    if (step == kStepsFromTheTop || std::abs(value) <= kLargestShown) {
      throw Failure(FailureKind::Conversion);
    }
    value = std::nextafter(value, 0.0);
    text = format.toString(value, 'g', kSignificantDigits);
  }
  return text;
}

QString AngleText(double angleDegrees, const QLocale& locale) {
  return QStringLiteral("  ") + ToText(angleDegrees, locale);
}

}  // namespace lightning
