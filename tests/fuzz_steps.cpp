// Feeds arbitrary bytes as field texts, in any number format that Qt knows, through the
// text-to-number conversion and through every calculation step on texts
// (lightning/steps.h), and aborts where a step's outcome differs from what the steps
// written again predict (reference_steps.h), or where a promise of the number rules breaks:
//   - a text reads the same (as the same number, or as no number) with blanks around it,
//     with the letter "e" in the other case, with the minus written the other way ("-" or
//     "−"), and with direction marks added at the start of the number or next to a sign;
//   - a text that converts reads the same without its direction marks, and never as
//     another number in another number format;
//   - every number written reads back, with or without two leading blanks, as the number
//     rounded to the 15 significant digits shown;
//   - a step fails with a kind that the reference gives for its texts, conversion failures
//     included: a text is converted where its step converts it, so a step that converted
//     its texts in another order would report another failure;
//   - a step that succeeds writes, as the number-to-text conversion does (a protection
//     angle after two blanks), a number within the reference's range rounded to the
//     digits shown.
//
// Input: field texts, one a line in UTF-8; or, after the bytes FF FE, in UTF-16
// little-endian separated by the unit FFFF, so that line feeds reach the fields too.
//   1. the number format: the name of one that Qt knows ("he_IL", "sv_SE"), else any text,
//      which chooses one of them all by its characters;
//   2. to 7. the current I, the strike distance Rs (Rc), the height h, the protection
//      angle, beta and dL; a text not given is empty.
// The steps then run as a user of the windows would click them: the strike distance, the
// protection angle, the protected distance, the ground strike distance and the two
// attractive radii. Each that succeeds writes its field, so that a later step reads its
// result back (Rs for the angle and the radii, the angle text for the protected distance);
// a typed Rs or angle counts where its step fails.
#include "lightning/numbers.h"
#include "lightning/steps.h"
#include "reference_steps.h"
#include "shown.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace {

using lightning::StepResult;

[[noreturn]] void Broken(const char* promise, const QString& detail) {
  std::fprintf(stderr, "Broken: %s\n%s\n", promise, detail.toUtf8().constData());
  std::abort();
}

QString Number(double value) { return QString::number(value, 'g', 17); }

QStringList SplitTexts(const std::uint8_t* data, std::size_t size) {
  QStringList texts;
  if (size < 2 || data[0] != 0xFF || data[1] != 0xFE) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : bytes.split('\n')) texts << QString::fromUtf8(line);
    return texts;
  }
  QString text;
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
    if (unit == 0xFFFF) {
      texts << text;
      text.clear();
    } else {
      text += QChar(unit);
    }
  }
  return texts << text;
}

// Every number format that Qt knows.
const QList<QLocale>& Formats() {
  static const QList<QLocale> formats =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  return formats;
}

// The format that a text names (by its name or its BCP 47 name), or else one chosen by
// the text's characters (FNV-1a), the same on every machine.
const QLocale& ChosenFormat(const QString& text) {
  static const QHash<QString, qsizetype> byName = [] {
    QHash<QString, qsizetype> names;  // the first format of a name; names before BCP 47 names
    for (qsizetype i = Formats().size() - 1; i >= 0; --i) names[Formats()[i].bcp47Name()] = i;
    for (qsizetype i = Formats().size() - 1; i >= 0; --i) names[Formats()[i].name()] = i;
    return names;
  }();
  if (const auto found = byName.constFind(text); found != byName.cend()) {
    return Formats()[*found];
  }
  std::uint32_t hash = 2166136261u;
  for (QChar c : text) hash = (hash ^ c.unicode()) * 16777619u;
  return Formats()[qsizetype(hash % std::uint32_t(Formats().size()))];
}

// The nearest double to a value rounded to 15 significant digits in a rounding mode of
// the C library; the largest such decimal below the range when the rounding leaves it.
double Rounded(double value, int mode = FE_TONEAREST) {
  char digits[64];
  std::fesetround(mode);
  std::snprintf(digits, sizeof digits, "%.14e", value);
  std::fesetround(FE_TONEAREST);
  const double rounded = std::strtod(digits, nullptr);
  if (std::isfinite(rounded)) return rounded;
  return std::copysign(1.79769313486231e308, value);
}

// Whether the value lies exactly halfway between two 15-digit decimals, where either
// neighbour is a correct rounding.
bool Halfway(double value) {
  char digits[1100];
  std::snprintf(digits, sizeof digits, "%.767e", std::abs(value));  // every digit, exactly
  const char* rest = digits + 16;                                  // past "d." and 14 digits
  if (*rest++ != '5') return false;
  while (*rest == '0') ++rest;
  return *rest == 'e';
}

bool ShowsRounded(double back, double value) {
  if (back == Rounded(value)) return true;
  return Halfway(value) &&
         (back == Rounded(value, FE_UPWARD) || back == Rounded(value, FE_DOWNWARD));
}

// A number written reads back, with or without two leading blanks, as shown.
void CheckWritten(double value, const QLocale& format) {
  const QString text = lightning::ToText(value, format);
  for (const QString& t : {text, QStringLiteral("  ") + text}) {
    const std::optional<double> back = lightning::ToNumber(t, format);
    if (!back) Broken("a written number reads back", Number(value) + " as " + Shown(t));
    if (!ShowsRounded(*back, value)) {
      Broken("a written number reads back as shown",
             Number(value) + " as " + Shown(t) + " back " + Number(*back));
    }
  }
}

// The formats of the calculator's first users, and the C format.
const std::array<QLocale, 5>& SomeFormats() {
  static const std::array<QLocale, 5> formats = {
      QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
      QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale(QLocale::German, QLocale::Germany),
      QLocale(QLocale::French, QLocale::France)};
  return formats;
}

bool IsSign(QChar c) { return c == u'-' || c == u'+' || c == u'\u2212'; }

// The text as people of any format may type it otherwise: the letter "e" in the other
// case; the minus written the other way; a right-to-left mark at the start of the number;
// a left-to-right mark before each sign and an Arabic letter mark after it.
std::array<QString, 4> TypedOtherwise(const QString& text) {
  QString otherCase = text, otherMinus = text, markFirst = text, marksBySigns;
  for (QChar& c : otherCase) c = c == u'e' ? u'E' : c == u'E' ? u'e' : c;
  for (QChar& c : otherMinus) c = c == u'-' ? u'\u2212' : c == u'\u2212' ? u'-' : c;
  qsizetype start = 0;
  while (start < text.size() && text[start].isSpace()) ++start;
  markFirst.insert(start, u'\u200F');
  for (QChar c : text) {
    if (IsSign(c)) marksBySigns += u'\u200E';
    marksBySigns += c;
    if (IsSign(c)) marksBySigns += u'\u061C';
  }
  return {otherCase, otherMinus, markFirst, marksBySigns};
}

void CheckConversion(const QString& text, const QLocale& format) {
  const std::optional<double> value = lightning::ToNumber(text, format);
  const QString blank = QStringLiteral("  ");
  if (lightning::ToNumber(blank + text + blank, format) != value) {
    Broken("blanks around a number change nothing", Shown(text) + " in " + format.name());
  }
  for (const QString& typed : TypedOtherwise(text)) {
    if (lightning::ToNumber(typed, format) != value) {
      Broken("a number typed otherwise reads the same, a text of no number stays none",
             Shown(text) + " and " + Shown(typed) + " in " + format.name());
    }
  }
  if (!value) return;
  QString unmarked = text;
  unmarked.remove(u'\u200E').remove(u'\u200F').remove(u'\u061C');
  if (lightning::ToNumber(unmarked, format) != value) {
    Broken("a number reads the same without its direction marks",
           Shown(text) + " in " + format.name());
  }
  CheckWritten(*value, format);
  for (const QLocale& other : SomeFormats()) {
    const std::optional<double> there = lightning::ToNumber(text, other);
    if (there && *there != *value) {
      Broken("a text never reads as another number in another format",
             Shown(text) + ": " + Number(*value) + " in " + format.name() + ", " +
                 Number(*there) + " in " + other.name());
    }
  }
}

// The fields of the steps. The first six are the inputs, in the order of the input texts.
enum Field { kCurrent, kStrikeDistance, kHeight, kAngle, kBeta, kStreamerLength, kDistance,
             kGroundStrikeDistance, kRadiusESE, kRadiusFinial, kFieldCount };
constexpr int kInputFields = 6;

using Texts = std::array<QString, kFieldCount>;

// A step on N texts, called with the first N of an array of texts.
template <auto step, std::size_t... i>
auto CallWith(const QString* texts, const QLocale& format, std::index_sequence<i...>) {
  return step(texts[i]..., format);
}
template <std::size_t n, auto step>
auto OnTexts(const QString* texts, const QLocale& format) {
  return CallWith<step>(texts, format, std::make_index_sequence<n>());
}

struct Step {
  const char* name;
  std::vector<Field> inputs;  // in the order that the step takes them
  Field result;
  StepResult (*run)(const QString* inputs, const QLocale& format);
  reference::Prediction (*predict)(const QString* inputs, const QLocale& format);
};

const Step kSteps[] = {
    {"strike distance", {kCurrent}, kStrikeDistance,
     OnTexts<1, lightning::StrikeDistanceStep>, OnTexts<1, reference::StrikeDistanceStep>},
    {"protection angle", {kHeight, kStrikeDistance}, kAngle,
     OnTexts<2, lightning::ProtectionAngleStep>, OnTexts<2, reference::ProtectionAngleStep>},
    {"protected distance", {kAngle, kHeight}, kDistance,
     OnTexts<2, lightning::ProtectedDistanceStep>, OnTexts<2, reference::ProtectedDistanceStep>},
    {"ground strike distance", {kStrikeDistance, kBeta}, kGroundStrikeDistance,
     OnTexts<2, lightning::GroundStrikeDistanceStep>,
     OnTexts<2, reference::GroundStrikeDistanceStep>},
    {"attractive radius ESE", {kStrikeDistance, kStreamerLength, kHeight}, kRadiusESE,
     OnTexts<3, lightning::AttractiveRadiusESEStep>,
     OnTexts<3, reference::AttractiveRadiusESEStep>},
    {"attractive radius finial", {kStrikeDistance, kHeight}, kRadiusFinial,
     OnTexts<2, lightning::AttractiveRadiusFinialStep>,
     OnTexts<2, reference::AttractiveRadiusFinialStep>},
};

// Runs a step on the texts of its fields, compares its outcome with the reference's and,
// when it succeeds, writes its result field.
void CheckStep(const Step& step, Texts& fields, const QLocale& format) {
  QString inputs[3];
  QString detail = QStringLiteral("%1 in %2 with").arg(step.name, format.name());
  for (std::size_t i = 0; i < step.inputs.size(); ++i) {
    inputs[i] = fields[step.inputs[i]];
    detail += " " + Shown(inputs[i]);
  }
  const StepResult outcome = step.run(inputs, format);
  const reference::Prediction expected = step.predict(inputs, format);
  detail += "\nthe reference: " + expected.Describe();

  if (const auto* kind = std::get_if<lightning::FailureKind>(&outcome)) {
    if (!expected.MayFailWith(*kind)) {
      Broken("a step fails as the reference does",
             detail + "\nthe step fails: " + lightning::FailureText(*kind));
    }
    return;
  }
  const QString& text = std::get<QString>(outcome);
  detail += "\nthe step writes " + Shown(text);
  if (!expected.written) Broken("a step succeeds only where the reference does", detail);
  const QStringView number = expected.angle ? QStringView(text).mid(2) : QStringView(text);
  if (expected.angle && !text.startsWith(QStringLiteral("  "))) {
    Broken("a protection angle is written after two blanks", detail);
  }
  const std::optional<double> back = lightning::ToNumber(number, format);
  if (!back) Broken("a step's result reads back", detail);
  if (number != lightning::ToText(*back, format)) {
    Broken("a step writes its result as the number-to-text conversion does", detail);
  }
  const reference::Range range = *expected.written;
  if (*back < Rounded(range.lo, FE_DOWNWARD) || *back > Rounded(range.hi, FE_UPWARD)) {
    Broken("a step writes the reference's value, rounded to the digits shown", detail);
  }
  CheckWritten(range.lo, format);
  if (range.hi != range.lo) CheckWritten(range.hi, format);
  fields[step.result] = text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ChosenFormat(QString());  // the list of formats and their names, once
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList texts = SplitTexts(data, size);
  const QLocale& format = ChosenFormat(texts.front());
  for (qsizetype i = 1; i < texts.size(); ++i) CheckConversion(texts[i], format);

  if (size >= sizeof(double)) {  // the bytes as a number, however it came about
    double value;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) CheckWritten(value, format);
  }

  Texts fields;
  for (int i = 0; i < kInputFields; ++i) fields[i] = texts.value(i + 1);
  for (const Step& step : kSteps) CheckStep(step, fields, format);
  return 0;
}
