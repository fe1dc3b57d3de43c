#include "lightning/numbers.h"

#include "lightning/failure.h"

#include <cmath>

namespace lightning {

namespace {
constexpr int kSignificantDigits = 15;

// The largest number of 15 significant digits within the range of a double. The four
// doubles above 1.797693134862315e308 round to 15 digits beyond the range.
constexpr double kLargestShown = 1.79769313486231e308;
// Steps towards zero that a double next to the largest may take before its 15 digits lie
// within the range: four are enough, the rest is a margin.
constexpr int kStepsFromTheTop = 8;

bool IsDirectionMark(QChar c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; }
bool IsSign(QChar c) { return c == u'-' || c == u'+' || c == u'\u2212'; }

// The number as people of a format type it, in the plain form that Qt reads in every
// format: Qt reads a number one character at a time, so a symbol of more than one
// character not at all, and it does not read every form that people type.
// - The exponent: "E" in most formats, "e" in some, "×10^" in Swedish and others, two
//   letters in Arabic, "×۱۰^" in Persian. The format's own and the letter "e" in either
//   case read as "E". No format's digits, separators or signs hold an "e".
// - The signs: in every format a "-", "+" or "−" (U+2212), in right-to-left formats with
//   a direction mark before it or on either side (U+200E, U+200F or U+061C). Either minus
//   reads as "-", and direction marks at the start of the number or next to a sign are
//   dropped, however many. No format's digits or separators hold a mark, so a mark
//   dropped stood before the number or by a sign and never joins two digits; a mark
//   anywhere else stays and makes the text no number.
// test_numbers reads these forms, and refuses the rest, in every format that Qt knows.
QString PlainNumber(QStringView number, const QLocale& format) {
  const QString text =
      number.toString().replace(format.exponential(), QStringLiteral("E"), Qt::CaseInsensitive);
  QString plain;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype end = i;  // past the direction marks from i on
    while (end < text.size() && IsDirectionMark(text[end])) ++end;
    if (end > i) {
      const bool nextToSign = (i > 0 && IsSign(text[i - 1])) ||
                              (end < text.size() && IsSign(text[end]));
      if (i > 0 && !nextToSign) plain += QStringView(text).sliced(i, end - i);
      i = end;
      continue;
    }
    const QChar c = text[i++];
    plain += c == u'e' ? QChar(u'E') : c == u'\u2212' ? QChar(u'-') : c;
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
  const QString plain = PlainNumber(number, format);
  // Qt skips white space around what it reads: white space that a dropped direction mark
  // uncovered ("\u200E 5") lies inside the number.
  if (QStringView(plain).trimmed().size() != plain.size()) return {};
  bool ok = false;
  const double value = format.toDouble(plain, &ok);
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
