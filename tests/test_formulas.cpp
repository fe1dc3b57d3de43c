#include "lightning/formulas.h"
#include "lightning/ieee.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

using lightning::Failure;
using lightning::FailureKind;

// An input that is a field's number, or nothing for a field that holds no number.
Q_DECLARE_METATYPE(std::optional<double>)
using AngleConversion = double (*)(double);
Q_DECLARE_METATYPE(AngleConversion)

// Every table gives what a formula must give to the last bit, or the failure it must fail
// with. Each check that can fail has a row that fails when the check is removed, with
// these exceptions, which no row can tell apart:
// - the check of StrikeDistance, the second check of ProtectionAngle and the last check of
//   AttractiveRadiusFinial never fail: 6.7 × I^0.8 stays in range for every I, the
//   degrees of an arctangent stay below 90.05, and the finial radius is never much larger
//   than Rc, which its first check let through;
// - the first check of ProtectionAngle, and the second and fourth of AttractiveRadiusESE:
//   what they catch leaves an infinity or a NaN that the next check (the first of
//   ArcSin, the third and the fifth of the ESE radius) reports with the same kind, with
//   nothing taken, rooted or raised to a power in between.
// scripts/mutate.sh deletes each check in turn and shows that the tests notice every
// deletion but those six.

namespace {

// A double as its shortest text that reads back as the same double: -0 apart from 0.
QString Exact(double value) {
  char text[32];
  return QString::fromLatin1(text, std::to_chars(text, text + sizeof text, value).ptr - text);
}

QString Fails(FailureKind kind) { return lightning::FailureText(kind); }

// What a formula gives when a step runs it, from a clear register: its result to the last
// bit, or the words of its failure.
template <class F>
QString Outcome(F&& formula) {
  lightning::ieee::Clear();
  try {
    return Exact(formula());
  } catch (const Failure& failure) {
    return Fails(failure.kind());
  }
}

// A field as a step hands it to a formula: converted only when the formula takes it, which
// `taken` notes by the field's letter; a field with no number fails its conversion.
lightning::Operand Field(char letter, std::optional<double> value, QString* taken) {
  return lightning::Operand([=]() -> double {
    taken->append(QLatin1Char(letter));
    if (!value) throw Failure(FailureKind::Conversion);
    return *value;
  });
}

constexpr double kRs10 = 42.274142080173;  // Rs for I = 10 as its field shows it
constexpr double kAbove1 = 1.0000000000000002;
constexpr double kBelow1 = 0.99999999999999989;
const std::optional<double> kNoNumber;

}  // namespace

class TestFormulas : public QObject {
  Q_OBJECT
 private slots:
  void constants() {
    std::uint64_t bits;
    std::memcpy(&bits, &lightning::ApproxPi, sizeof bits);
    QCOMPARE(bits, std::uint64_t(0x40091EB851EB851F));
  }

  // Its one check never fails (see the top of this file).
  void strikeDistance_data() {
    using enum FailureKind;
    QTest::addColumn<double>("current");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("I 10: the power, then the product") << 10.0 << Exact(42.27414208017296);
    QTest::newRow("I 1") << 1.0 << Exact(6.7);
    QTest::newRow("I 0") << 0.0 << Exact(0);
    QTest::newRow("I 100") << 100.0 << Exact(266.7318042708432);
    QTest::newRow("largest double") << 1.7976931348623157e308 << Exact(2.690588308038063e247);
    QTest::newRow("negative I at the power") << -1.0 << Fails(InvalidOperation);
  }
  void strikeDistance() {
    QFETCH(double, current);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return lightning::StrikeDistance(current); }), outcome);
  }

  void arcSin_data() {
    using enum FailureKind;
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("0.5") << 0.5 << Exact(0.5235987755982989);
    QTest::newRow("-0.5") << -0.5 << Exact(-0.5235987755982989);
    QTest::newRow("0") << 0.0 << Exact(0);
    QTest::newRow("largest below 1") << kBelow1 << Exact(1.5707963118937354);
    QTest::newRow("check 1: x * x overflows") << 1.4e154 << Fails(Overflow);
    QTest::newRow("check 1: -x * x overflows") << -1.4e154 << Fails(Overflow);
    QTest::newRow("x * x in range, root of a negative") << 1e154 << Fails(InvalidOperation);
    QTest::newRow("smallest above 1: root of a negative") << kAbove1 << Fails(InvalidOperation);
    QTest::newRow("-2: root of a negative") << -2.0 << Fails(InvalidOperation);
    QTest::newRow("check 2: x = 1") << 1.0 << Fails(DivisionByZero);
    QTest::newRow("check 2: x = -1") << -1.0 << Fails(DivisionByZero);
  }
  // x is taken by reference and never written, whether the arcsine fails or not.
  void arcSin() {
    QFETCH(double, x);
    QFETCH(QString, outcome);
    double argument = x;
    QCOMPARE(Outcome([&] { return lightning::ArcSin(argument); }), outcome);
    QCOMPARE(Exact(argument), Exact(x));
  }

  // Neither conversion checks: an overflow is left to the check of the formula using it.
  void angleConversions_data() {
    QTest::addColumn<AngleConversion>("conversion");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("outcome");
    const AngleConversion toDegrees = lightning::ToDegrees, toRadians = lightning::ToRadians;
    QTest::newRow("1.57 rad is 90 degrees: pi is 3.14") << toDegrees << 1.57 << Exact(90);
    QTest::newRow("0.13 rad: times 180, then over 3.14")
        << toDegrees << 0.13 << Exact(7.452229299363058);
    QTest::newRow("1e307 rad overflows unchecked") << toDegrees << 1e307 << Exact(INFINITY);
    QTest::newRow("90 degrees is 1.57 rad") << toRadians << 90.0 << Exact(1.57);
    QTest::newRow("9 degrees: times 3.14, then over 180") << toRadians << 9.0 << Exact(0.157);
    QTest::newRow("1e308 degrees overflow unchecked") << toRadians << 1e308 << Exact(INFINITY);
  }
  void angleConversions() {
    QFETCH(AngleConversion, conversion);
    QFETCH(double, angle);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return conversion(angle); }), outcome);
  }

  // The first check cannot be told apart from ArcSin's first, and the second never fails
  // (see the top of this file); the rows of both check kinds stay.
  void protectionAngle_data() {
    using enum FailureKind;
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("rs");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("h 30") << 30.0 << kRs10 << Exact(16.88725264952037);
    QTest::newRow("h 50, negative") << 50.0 << kRs10 << Exact(-10.535678111787863);
    QTest::newRow("h = Rs") << kRs10 << kRs10 << Exact(0);
    QTest::newRow("I 100, h 30") << 30.0 << 266.731804270843 << Exact(62.595909460874786);
    QTest::newRow("h 2.4e-15 nearly 90") << 2.4e-15 << kRs10 << Exact(90.04564845250712);
    QTest::newRow("check 1: Rs 0, h 10") << 10.0 << 0.0 << Fails(DivisionByZero);
    QTest::newRow("check 1: Rs 0, h 0") << 0.0 << 0.0 << Fails(InvalidOperation);
    QTest::newRow("check 1: h / Rs overflows") << 1e300 << 1e-10 << Fails(Overflow);
    QTest::newRow("ArcSin check 1: x * x overflows") << 1e160 << 1.0 << Fails(Overflow);
    QTest::newRow("h > 2 Rs: root of a negative") << 100.0 << kRs10 << Fails(InvalidOperation);
    QTest::newRow("negative h") << -1.0 << kRs10 << Fails(InvalidOperation);
    QTest::newRow("negative Rs") << 1.0 << -kRs10 << Fails(InvalidOperation);
    QTest::newRow("ArcSin check 2: h 0, x = 1") << 0.0 << kRs10 << Fails(DivisionByZero);
    QTest::newRow("ArcSin check 2: h 2e-15, x rounds to 1")
        << 2e-15 << kRs10 << Fails(DivisionByZero);
    QTest::newRow("ArcSin check 2: h = 2 Rs, x = -1")
        << 84.548284160346 << kRs10 << Fails(DivisionByZero);
  }
  void protectionAngle() {
    QFETCH(double, height);
    QFETCH(double, rs);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return lightning::ProtectionAngle(height, rs); }), outcome);
  }

  // The protected distance step takes the tangent before it converts the height, so each
  // row runs the two halves in that order, and the whole formula where h is a number.
  void protectedDistance_data() {
    using enum FailureKind;
    QTest::addColumn<double>("angle");
    QTest::addColumn<std::optional<double>>("height");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("16.8872526495204, h 30")
        << 16.8872526495204 << std::optional(30.0) << Exact(9.102511293419115);
    QTest::newRow("-10.5356781117879, h 50")
        << -10.5356781117879 << std::optional(50.0) << Exact(-9.294338335781967);
    QTest::newRow("0") << 0.0 << std::optional(30.0) << Exact(0);
    QTest::newRow("45, h 10") << 45.0 << std::optional(10.0) << Exact(9.992039901050427);
    QTest::newRow("90 is no pole") << 90.0 << std::optional(1.0) << Exact(1255.7655915007897);
    QTest::newRow("91") << 91.0 << std::optional(1.0) << Exact(-60.06130138760556);
    QTest::newRow("180") << 180.0 << std::optional(1.0) << Exact(-0.001592654936407223);
    QTest::newRow("check 1: angle * 3.14 overflows")
        << 1e308 << std::optional(1.0) << Fails(Overflow);
    QTest::newRow("check 1: before the height is converted")
        << 1e308 << kNoNumber << Fails(Overflow);
    QTest::newRow("height no number") << 45.0 << kNoNumber << Fails(Conversion);
    QTest::newRow("check 2: h * tan overflows")
        << 90.0 << std::optional(1e306) << Fails(Overflow);
  }
  void protectedDistance() {
    QFETCH(double, angle);
    QFETCH(std::optional<double>, height);
    QFETCH(QString, outcome);
    QString taken;  // not compared: the outcome shows whether h was converted
    QCOMPARE(Outcome([&] {
               const double tangent = lightning::ProtectionTangent(angle);
               return lightning::DistanceFromTangent(tangent, Field('h', height, &taken).Take());
             }),
             outcome);
    if (height) QCOMPARE(Outcome([&] { return lightning::ProtectedDistance(angle, *height); }), outcome);
  }

  void groundStrikeDistance_data() {
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("rc");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("beta 0.9") << 0.9 << kRs10 << Exact(38.0467278721557);
    QTest::newRow("beta 2 is used") << 2.0 << 10.0 << Exact(20);
    QTest::newRow("negative beta is used") << -1.0 << 10.0 << Exact(-10);
    QTest::newRow("underflow to 0 never fails") << 1e-200 << 1e-200 << Exact(0);
    QTest::newRow("check: overflows") << 1e200 << 1e200 << Fails(FailureKind::Overflow);
  }
  void groundStrikeDistance() {
    QFETCH(double, beta);
    QFETCH(double, rc);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return lightning::GroundStrikeDistance(beta, rc); }), outcome);
  }

  // `taken` is the order in which the formula takes its operands: Rc first, dL before the
  // dL term, h before the h term, and none after a failure. The second and fourth checks
  // cannot be told apart from the third and fifth (see the top of this file).
  void attractiveRadiusESE_data() {
    using enum FailureKind;
    QTest::addColumn<std::optional<double>>("rc");
    QTest::addColumn<std::optional<double>>("dL");
    QTest::addColumn<std::optional<double>>("height");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("taken");
    const auto row = [](const char* name, std::optional<double> rc, std::optional<double> dL,
                        std::optional<double> h, const QString& outcome, const char* taken) {
      QTest::newRow(name) << rc << dL << h << outcome << QString(taken);
    };
    row("I 10, h 20, dL 10", kRs10, 10, 20, Exact(47.291104076880885), "rdh");
    row("dL 0", kRs10, 0, 20, Exact(35.93001089906486), "rdh");
    row("h = 2Rc", 10, 0, 20, Exact(0), "rdh");
    row("h > 2Rc, dL 0: power of -125", 10, 0, 25, Fails(InvalidOperation), "rdh");
    row("h > 2Rc, dL 5: sum exactly 0", 10, 5, 25, Exact(0), "rdh");
    row("h > 2Rc, dL 6", 10, 6, 25, Exact(5.5677643628300215), "rdh");
    row("h 0", 10, 5, 0, Exact(11.180339887498949), "rdh");
    row("Rc 0", 0, 0, 10, Fails(InvalidOperation), "rdh");
    row("Rc 0, h 0", 0, 0, 0, Exact(0), "rdh");
    row("negative dL is used", 10, -2, 10, Exact(8), "rdh");
    row("Rc and h below ground", -10, 0, -5, Exact(8.660254037844387), "rdh");
    row("no quotient: h 1e-10", 1e300, 0, 1e-10, Exact(1.414213562373095e145), "rdh");
    row("Rc no number", kNoNumber, 1, 1, Fails(Conversion), "r");
    row("check 1: Rc + Rc overflows before dL is converted", 1e308, kNoNumber, kNoNumber,
        Fails(Overflow), "r");
    row("dL no number", 10, kNoNumber, 1, Fails(Conversion), "rd");
    row("check 2: dL + 2Rc overflows before h is converted", 8e307, 1e308, kNoNumber,
        Fails(Overflow), "rd");
    row("check 3: the dL term overflows before h is converted", 1, 1e155, kNoNumber,
        Fails(Overflow), "rd");
    row("h no number", 10, 5, kNoNumber, Fails(Conversion), "rdh");
    row("check 4: 2Rc - h overflows", 8e307, 0, -1e308, Fails(Overflow), "rdh");
    row("check 5: the h term overflows", 1e200, 0, 1e200, Fails(Overflow), "rdh");
    row("check 5: the h term overflows below 0", 1e200, 0, -1e200, Fails(Overflow), "rdh");
    row("check 5: the sum overflows", 1e154, 5e153, 1e154, Fails(Overflow), "rdh");
  }
  void attractiveRadiusESE() {
    QFETCH(std::optional<double>, rc);
    QFETCH(std::optional<double>, dL);
    QFETCH(std::optional<double>, height);
    QFETCH(QString, outcome);
    QFETCH(QString, taken);
    QString took;
    QCOMPARE(Outcome([&] {
               return lightning::AttractiveRadiusESE(Field('r', rc, &took), Field('d', dL, &took),
                                                Field('h', height, &took));
             }),
             outcome);
    QCOMPARE(took, taken);
  }

  // `taken` as for the ESE radius: Rc first, h before the quotient. The last check never
  // fails (see the top of this file).
  void attractiveRadiusFinial_data() {
    using enum FailureKind;
    QTest::addColumn<std::optional<double>>("rc");
    QTest::addColumn<std::optional<double>>("height");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("taken");
    const auto row = [](const char* name, std::optional<double> rc, std::optional<double> h,
                        const QString& outcome, const char* taken) {
      QTest::newRow(name) << rc << h << outcome << QString(taken);
    };
    row("I 10, h 20", kRs10, 20, Exact(35.93001089906486), "rh");
    row("h = 2Rc", 10, 20, Exact(0), "rh");
    row("h = Rc", 10, 10, Exact(10), "rh");
    row("h > 2Rc: power of a negative", 10, 25, Fails(InvalidOperation), "rh");
    row("Rc 0", 0, 10, Fails(InvalidOperation), "rh");
    row("Rc and h of opposite signs", 10, -5, Fails(InvalidOperation), "rh");
    row("Rc and h below ground: negative radius", -10, -5, Exact(-8.660254037844386), "rh");
    row("Rc no number, whatever h holds", kNoNumber, 0, Fails(Conversion), "r");
    row("check 1: Rc + Rc overflows before h is converted", 1e308, kNoNumber, Fails(Overflow),
        "r");
    row("h no number", 10, kNoNumber, Fails(Conversion), "rh");
    row("check 2: h 0", 10, 0, Fails(DivisionByZero), "rh");
    row("check 2: h 0, Rc below ground", -10, 0, Fails(DivisionByZero), "rh");
    row("check 2: Rc 0, h 0", 0, 0, Fails(InvalidOperation), "rh");
    row("check 2: 2Rc / h overflows", 1e300, 1e-10, Fails(Overflow), "rh");
    row("check 2: 2Rc / h overflows below 0", -1e300, 1e-10, Fails(Overflow), "rh");
  }
  void attractiveRadiusFinial() {
    QFETCH(std::optional<double>, rc);
    QFETCH(std::optional<double>, height);
    QFETCH(QString, outcome);
    QFETCH(QString, taken);
    QString took;
    QCOMPARE(Outcome([&] {
               return lightning::AttractiveRadiusFinial(Field('r', rc, &took),
                                                   Field('h', height, &took));
             }),
             outcome);
    QCOMPARE(took, taken);
  }

  // The checks see only what was signalled since the previous check.
  void checksAreSticky() {
    lightning::ieee::Clear();
    lightning::ieee::Div(1, 0);
    lightning::ieee::Add(1, 1);
    try {
      lightning::ieee::Check();
      QFAIL("no failure");
    } catch (const Failure& f) {
      QCOMPARE(f.kind(), FailureKind::DivisionByZero);
    }
    lightning::ieee::Check();  // cleared by the failing check
    lightning::ieee::Mul(1e-300, 1e-300);  // underflow never fails
    lightning::ieee::Check();
  }
};

QTEST_APPLESS_MAIN(TestFormulas)
#include "test_formulas.moc"
