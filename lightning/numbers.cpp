#include "lightning/numbers.h"

#include "lightning/failure.h"

#include <cmath>

namespace lightning {

namespace {
constexpr int kSignificantDigits = 15;
}

std::optional<double> ToNumber(QStringView text, const QLocale& locale) {
  // Blanks around the number are part of the field's text (the angle field starts with
  // two); any other white space or control character makes it no number.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  const QStringView number = text.sliced(first, last - first);
  if (number.isEmpty() || number.front().isSpace() || number.back().isSpace()) return {};

  QLocale format(locale);
  format.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = format.toDouble(number, &ok);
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
  // Next to the largest double, rounding to 15 digits can round beyond the range of a
  // double, and the text would read back as no number: step towards zero until the
  // digits shown stay within range. A few steps at most.
  while (std::isfinite(value) && !ToNumber(text, locale)) {
    value = std::nextafter(value, 0.0);
    text = format.toString(value, 'g', kSignificantDigits);
  }
  return text;
}

QString AngleText(double angleDegrees, const QLocale& locale) {
  return QStringLiteral("  ") + ToText(angleDegrees, locale);
}

}  // namespace lightning
