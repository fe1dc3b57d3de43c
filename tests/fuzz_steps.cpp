// Feeds arbitrary bytes as field texts through the text-to-number conversion and through
// every step of every calculator window, and aborts where a promise of the number rules
// or of the step rule breaks:
//   - a text that converts reads the same with blanks around it, and the same in every
//     number format that reads it at all;
//   - every number written reads back, with or without two leading blanks, as the number
//     rounded to the 15 significant digits shown;
//   - a step either writes its result field and reports nothing, or reports exactly one
//     failure and changes no field; what it writes is its formula's value for the numbers
//     its inputs hold, and it fails exactly when the formula or a conversion fails.
//
// Input: one byte that chooses the number format (bits 0-1: English, Indonesian, German,
// French) and the encoding (bit 2: UTF-16 little-endian, else UTF-8), then the field
// texts. In UTF-8 they are separated by line feeds, one text a line, so that a seed is
// readable; in UTF-16 by the unit FFFF, so that line feeds reach the fields too. The
// texts go to the fields of each window in the order its steps name them (Fields()).
#include "app/startup.h"
#include "lightning/failure.h"
#include "lightning/ieee.h"
#include "calculator_windows.h"
#include "support.h"

#include <QApplication>
#include <QList>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

struct Opened {
  const calculators::Window* entry;
  QWidget* window;
};
std::vector<Opened> openWindows;

const QLocale& Format(std::uint8_t choice) {
  static const QLocale formats[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                    QLocale(QLocale::Indonesian, QLocale::Indonesia),
                                    QLocale(QLocale::German, QLocale::Germany),
                                    QLocale(QLocale::French, QLocale::France)};
  return formats[choice & 3];
}

[[noreturn]] void Broken(const char* promise, const QString& detail) {
  std::fprintf(stderr, "Broken: %s\n%s\n", promise, detail.toUtf8().constData());
  std::abort();
}

QString Number(double value) { return QString::number(value, 'g', 17); }

QStringList SplitTexts(const std::uint8_t* data, std::size_t size, bool utf16) {
  QStringList texts;
  if (!utf16) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : bytes.split('\n')) texts << QString::fromUtf8(line);
    return texts;
  }
  QString text;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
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
void CheckWritten(double value, const QString& text, const QLocale& format) {
  for (const QString& t : {text, QStringLiteral("  ") + text}) {
    const std::optional<double> back = lightning::ToNumber(t, format);
    if (!back) Broken("a written number reads back", Number(value) + " as " + Shown(t));
    if (!ShowsRounded(*back, value)) {
      Broken("a written number reads back as shown",
             Number(value) + " as " + Shown(t) + " back " + Number(*back));
    }
  }
}

void CheckConversion(const QString& text, const QLocale& format) {
  const std::optional<double> value = lightning::ToNumber(text, format);
  const QString blank = QStringLiteral("  ");
  if (lightning::ToNumber(blank + text + blank, format) != value) {
    Broken("blanks around a number change nothing", Shown(text));
  }
  if (!value) return;
  CheckWritten(*value, lightning::ToText(*value, format), format);
  for (int other = 0; other < 4; ++other) {
    const std::optional<double> there = lightning::ToNumber(text, Format(other));
    if (there && *there != *value) {
      Broken("a text never reads as another number in another format",
             Shown(text) + ": " + Number(*value) + " in " + format.name() + ", " +
                 Number(*there) + " in " + Format(other).name());
    }
  }
}

// What a step ought to do with the texts that its inputs hold.
struct Expected {
  std::optional<lightning::FailureKind> failure;  // none when it writes
  bool someInputIsNoNumber = false;
  double value = 0;
};

Expected Reckon(const calculators::Step& step, const QStringList& inputs,
                const QLocale& format) {
  Expected expected;
  std::vector<double> numbers;
  for (const QString& text : inputs) {
    const std::optional<double> number = lightning::ToNumber(text, format);
    if (!number) {
      expected.someInputIsNoNumber = true;
      return expected;
    }
    numbers.push_back(*number);
  }
  lightning::ieee::Clear();
  try {
    expected.value = step.formula(numbers.data());
  } catch (const lightning::Failure& failure) {
    expected.failure = failure.kind();
  }
  lightning::ieee::Clear();
  return expected;
}

void CheckStep(const Opened& open, const calculators::Step& step, const QLocale& format) {
  const QList<QLineEdit*> fields = open.window->findChildren<QLineEdit*>();
  QStringList before;
  for (const QLineEdit* f : fields) before << f->text();
  QStringList inputs;
  for (const QString& name : step.inputs) inputs << calculators::Field(open.window, name)->text();
  const Expected expected = Reckon(step, inputs, format);

  FailureRecorder failures;
  calculators::Click(open.window, step.button);

  QString detail = open.entry->className + " " + step.button + " with";
  for (const QString& text : inputs) detail += " " + Shown(text);
  QLineEdit* result = calculators::Field(open.window, step.result);
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (fields[i] != result && fields[i]->text() != before[i]) {
      Broken("a step changes no field but its result", detail);
    }
  }
  if (failures.kinds.size() > 1) Broken("a step reports at most one failure", detail);
  if (failures.kinds.size() == 1) {
    if (result->text() != before[fields.indexOf(result)]) {
      Broken("a failed step writes nothing", detail);
    }
    if (!expected.someInputIsNoNumber && expected.failure != failures.kinds.front()) {
      Broken("a step fails as its formula does", detail);
    }
    return;
  }
  if (expected.someInputIsNoNumber) Broken("a text that is no number fails the step", detail);
  if (expected.failure) Broken("a step fails where its formula fails", detail);
  const QString written = step.writer(expected.value, format);
  if (result->text() != written) {
    Broken("a step writes its formula's value",
           detail + ": " + Shown(result->text()) + ", not " + Shown(written));
  }
  CheckWritten(expected.value, lightning::ToText(expected.value, format), format);  // and blanks
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_steps";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  StartUp();
  auto* main = new Form10;
  for (const calculators::Window& entry : calculators::Windows()) {
    if (!entry.steps.empty()) openWindows.push_back({&entry, calculators::Open(*main, entry)});
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QLocale& format = Format(data[0]);
  QLocale::setDefault(format);
  const QStringList texts = SplitTexts(data + 1, size - 1, data[0] & 4);
  for (const QString& text : texts) CheckConversion(text, format);

  if (size >= 9) {  // the bytes as a number, however it came about
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    if (std::isfinite(value)) CheckWritten(value, lightning::ToText(value, format), format);
  }

  for (const Opened& open : openWindows) {
    const QStringList fields = calculators::Fields(*open.entry);
    for (qsizetype i = 0; i < fields.size(); ++i) {
      const QString text = i < texts.size() ? texts[i] : QString();
      calculators::Field(open.window, fields[i])->setText(text);
    }
    for (const calculators::Step& step : open.entry->steps) CheckStep(open, step, format);
  }
  QCoreApplication::processEvents();  // the windows show what they hold
  return 0;
}
