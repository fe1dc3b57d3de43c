// The calculation steps on the texts of their fields, without a window: the texts of the
// input fields and a number format in, the text for the result field or the kind of the
// failure out. One table per step. Where several texts are bad, the failure shows the
// step's order of converting and checking: the protected distance step takes the angle's
// tangent before it converts the height, and the attractive radii convert each text only
// where the formula first needs its number (Rc, then dL, then h). Where a step converts
// all its texts before it computes, two bad texts both fail the conversion, and which was
// converted first shows in no outcome.
#include "lightning/failure.h"
#include "step_texts.h"

#include <QTest>

using lightning::FailureKind;

namespace {

QString Fails(FailureKind kind) { return lightning::FailureText(kind); }

// The text a step writes, or the words of its failure.
QString Outcome(const lightning::StepResult& result) {
  if (const auto* kind = std::get_if<FailureKind>(&result)) return Fails(*kind);
  return std::get<QString>(result);
}

const QString kRs10 = QStringLiteral("42.274142080173");     // Rs of I = 10 kA as written
const QString kRs10Id = QStringLiteral("42,274142080173");   // the same in id_ID
const char* const kIndonesian = "id_ID";

void Columns() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("texts");  // the input fields, in the order the step takes them
  QTest::addColumn<QString>("outcome");
}

void Row(const char* name, const QStringList& texts, const QString& outcome,
         const char* locale = "en_US") {
  QTest::newRow(name) << QString::fromLatin1(locale) << texts << outcome;
}

// Runs the step of the current row in the row's number format.
void Check(TextsStep step) {
  QFETCH(QString, locale);
  QFETCH(QStringList, texts);
  QFETCH(QString, outcome);
  QCOMPARE(Outcome(step(texts, QLocale(locale))), outcome);
}

}  // namespace

class TestSteps : public QObject {
  Q_OBJECT
 private slots:
  // The peak current I.
  void strikeDistance_data() {
    using enum FailureKind;
    Columns();
    Row("I 10", {"10"}, kRs10);
    Row("I 100", {"100"}, "266.731804270843");
    Row("I 1", {"1"}, "6.7");
    Row("I 0", {"0"}, "0");
    Row("I 0.000000001: Rs written with an exponent", {"0.000000001"}, "4.22741420801729E-07");
    Row("I pasted with blanks and a line end", {" 10\t\n"}, kRs10);
    Row("negative I", {"-5"}, Fails(InvalidOperation));
    Row("empty I", {""}, Fails(Conversion));
    Row("I no number", {"x"}, Fails(Conversion));
    Row("id_ID: I 100, Rs with a decimal comma", {"100"}, "266,731804270843", kIndonesian);
    Row("id_ID: a full stop is a group separator", {"2.5"}, Fails(Conversion), kIndonesian);
  }
  void strikeDistance() { Check(OnTexts<lightning::StrikeDistanceStep>); }

  // The finial's height h, then Rs as step 1 wrote it.
  void protectionAngle_data() {
    using enum FailureKind;
    Columns();
    Row("h 30, I 10", {"30", kRs10}, "  16.8872526495204");
    Row("h 30, I 100", {"30", "266.731804270843"}, "  62.5959094608748");
    Row("h 10", {"10", kRs10}, "  49.7944287582821");
    Row("h 20", {"20", kRs10}, "  31.8122011780769");
    Row("h between Rs and 2 Rs: negative angle", {"60", kRs10}, "  -24.8034387606735");
    Row("h = Rs of I 10", {kRs10, kRs10}, "  0");
    Row("h = Rs of I 1", {"6.7", "6.7"}, "  0");
    Row("empty Rs, as in a fresh window", {"30", ""}, Fails(Conversion));
    Row("empty h", {"", kRs10}, Fails(Conversion));
    Row("Rs 0", {"10", "0"}, Fails(DivisionByZero));
    Row("h and Rs 0", {"0", "0"}, Fails(InvalidOperation));
    Row("h 0", {"0", "6.7"}, Fails(DivisionByZero));
    Row("h = 2 Rs", {"13.4", "6.7"}, Fails(DivisionByZero));
    Row("h above 2 Rs", {"14", "6.7"}, Fails(InvalidOperation));
    Row("id_ID: h 30", {"30", kRs10Id}, "  16,8872526495204", kIndonesian);
    Row("id_ID: h 50, negative angle", {"50", kRs10Id}, "  -10,5356781117879", kIndonesian);
  }
  void protectionAngle() { Check(OnTexts<lightning::ProtectionAngleStep>); }

  // The angle as step 2 wrote it or as the user typed it, then h. The conversion to
  // radians takes pi as 3.14.
  void protectedDistance_data() {
    using enum FailureKind;
    Columns();
    Row("angle of h 10, I 10", {"  49.7944287582821", "10"}, "11.8205009049227");
    Row("angle of h 20, I 10", {"  31.8122011780769", "20"}, "12.3986280676317");
    Row("negative angle: negative S", {"  -24.8034387606735", "60"}, "-27.7122838161034");
    Row("angle 0", {"  0", kRs10}, "0");
    Row("45 typed", {"45", "10"}, "9.99203990105043");
    Row("90 typed is no pole", {"90", "1"}, "1255.76559150079");
    Row("90 typed, h 7", {"90", "7"}, "8790.35914050553");
    Row("empty angle, as in a fresh window", {"", "10"}, Fails(Conversion));
    Row("empty angle, height no number", {"", "x"}, Fails(Conversion));
    Row("empty height", {"  45", ""}, Fails(Conversion));
    Row("angle overflows before the height is converted", {"1e308", "x"}, Fails(Overflow));
    Row("angle overflows before an empty height", {"1e308", ""}, Fails(Overflow));
    Row("S beyond the range of numbers", {"90", "1e306"}, Fails(Overflow));
    Row("id_ID: angle of h 10", {"  49,7944287582821", "10"}, "11,8205009049227", kIndonesian);
  }
  void protectedDistance() { Check(OnTexts<lightning::ProtectedDistanceStep>); }

  // Rc as step 1 wrote it, then beta.
  void groundStrikeDistance_data() {
    using enum FailureKind;
    Columns();
    Row("beta 0.9", {kRs10, "0.9"}, "38.0467278721557");
    Row("beta 2 is used", {"10", "2"}, "20");
    Row("negative beta is used", {"10", "-1"}, "-10");
    Row("Rc read with blanks around it", {"  10 ", "0.9"}, "9");
    Row("Rg overflows", {"1e200", "1e200"}, Fails(Overflow));
    Row("empty Rc, beta no number", {"", "x"}, Fails(Conversion));
    Row("empty beta", {"10", ""}, Fails(Conversion));
    Row("id_ID: beta 0,9", {kRs10Id, "0,9"}, "38,0467278721557", kIndonesian);
    Row("id_ID: beta 0.9 is no number", {kRs10Id, "0.9"}, Fails(Conversion), kIndonesian);
  }
  void groundStrikeDistance() { Check(OnTexts<lightning::GroundStrikeDistanceStep>); }

  // Rc as step 1 wrote it, the streamer length dL, then the tower's height h.
  void attractiveRadiusESE_data() {
    using enum FailureKind;
    Columns();
    Row("I 10, h 20, dL 10", {kRs10, "10", "20"}, "47.2911040768809");
    Row("dL 0 agrees with the finial", {kRs10, "0", "20"}, "35.9300108990649");
    Row("h = 2 Rc, dL 0", {"10", "0", "20"}, "0");
    Row("h above 2 Rc, dL 0", {"10", "0", "25"}, Fails(InvalidOperation));
    Row("h above 2 Rc, dL 5: the sum is 0", {"10", "5", "25"}, "0");
    Row("h above 2 Rc, dL 6", {"10", "6", "25"}, "5.56776436283002");
    Row("h 0", {"10", "5", "0"}, "11.1803398874989");
    Row("negative dL is used", {"10", "-2", "10"}, "8");
    Row("empty Rc", {"", "10", "20"}, Fails(Conversion));
    Row("Rc + Rc overflows before dL is converted", {"1e308", "", "x"}, Fails(Overflow));
    Row("Rc + Rc overflows before h is converted", {"1e308", "1", ""}, Fails(Overflow));
    Row("empty dL", {"10", "", "20"}, Fails(Conversion));
    Row("dL + 2 Rc overflows before h is converted", {"8e307", "1e308", "x"}, Fails(Overflow));
    Row("the dL term overflows before h is converted", {"1", "1e155", ""}, Fails(Overflow));
    Row("h no number", {"10", "5", "x"}, Fails(Conversion));
    Row("id_ID: I 10, h 20, dL 10", {kRs10Id, "10", "20"}, "47,2911040768809", kIndonesian);
  }
  void attractiveRadiusESE() { Check(OnTexts<lightning::AttractiveRadiusESEStep>); }

  // Rc as step 1 wrote it, then the finial's height h.
  void attractiveRadiusFinial_data() {
    using enum FailureKind;
    Columns();
    Row("I 10, h 20", {kRs10, "20"}, "35.9300108990649");
    Row("h = 2 Rc", {"10", "20"}, "0");
    Row("h above 2 Rc", {"10", "25"}, Fails(InvalidOperation));
    Row("h 0", {"10", "0"}, Fails(DivisionByZero));
    Row("Rc 0", {"0", "10"}, Fails(InvalidOperation));
    Row("Rc 0, h 0", {"0", "0"}, Fails(InvalidOperation));
    Row("empty Rc, h 0", {"", "0"}, Fails(Conversion));
    Row("empty Rc, h no number", {"", "x"}, Fails(Conversion));
    Row("Rc + Rc overflows before h is converted", {"1e308", ""}, Fails(Overflow));
    Row("empty h", {"10", ""}, Fails(Conversion));
    Row("id_ID: I 10, h 20", {kRs10Id, "20"}, "35,9300108990649", kIndonesian);
  }
  void attractiveRadiusFinial() { Check(OnTexts<lightning::AttractiveRadiusFinialStep>); }
};

QTEST_APPLESS_MAIN(TestSteps)
#include "test_steps.moc"
