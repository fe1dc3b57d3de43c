#include "lightning/formulas.h"
#include "lightning/ieee.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using lightning::Failure;
using lightning::FailureKind;

Q_DECLARE_METATYPE(std::optional<FailureKind>)

namespace {

// Runs a formula as a step does: from a clear register, catching its failure.
template <class F>
std::optional<FailureKind> FailureOf(F&& formula, double* result = nullptr) {
  lightning::ieee::Clear();
  try {
    const double value = formula();
    if (result) *result = value;
    return std::nullopt;
  } catch (const Failure& failure) {
    return failure.kind();
  }
}

constexpr double kRs10 = 42.274142080173;  // Rs for I = 10 as its field shows it

}  // namespace

class TestFormulas : public QObject {
  Q_OBJECT
 private slots:
  void constants() {
    std::uint64_t bits;
    std::memcpy(&bits, &lightning::ApproxPi, sizeof bits);
    QCOMPARE(bits, std::uint64_t(0x40091EB851EB851F));
  }

  void strikeDistance_data() {
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");  // relative
    QTest::addColumn<std::optional<FailureKind>>("failure");
    const std::optional<FailureKind> ok;
    QTest::newRow("I = 10") << 10.0 << 42.27414208017296 << 1e-15 << ok;
    QTest::newRow("I = 1") << 1.0 << 6.7 << 0.0 << ok;
    QTest::newRow("I = 0") << 0.0 << 0.0 << 0.0 << ok;
    QTest::newRow("I = 100") << 100.0 << 266.731804270843 << 1e-14 << ok;
    QTest::newRow("largest double") << 1.7976931348623157e308 << 2.7e247 << 0.01 << ok;
    QTest::newRow("negative") << -1.0 << 0.0 << 0.0
                              << std::optional(FailureKind::InvalidOperation);
  }
  void strikeDistance() {
    QFETCH(double, current);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(std::optional<FailureKind>, failure);
    double rs = 0;
    QCOMPARE(FailureOf([&] { return lightning::StrikeDistance(current); }, &rs), failure);
    if (!failure) QVERIFY(std::abs(rs - expected) <= tolerance * expected);
  }

  // The product is taken after the power, never fused: 6.7 * 10^0.8 to the last bit.
  void strikeDistanceOrderOfOperations() {
    const double p = std::pow(10.0, 0.8);
    QCOMPARE(lightning::StrikeDistance(10), p * 6.7);
  }

  void protectionAngle_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("expected");
    QTest::addColumn<std::optional<FailureKind>>("failure");
    const std::optional<FailureKind> ok;
    QTest::newRow("h 30") << 30.0 << kRs10 << 16.8872526495204 << ok;
    QTest::newRow("h 50, negative") << 50.0 << kRs10 << -10.5356781117879 << ok;
    QTest::newRow("h = Rs") << kRs10 << kRs10 << 0.0 << ok;
    QTest::newRow("I 100, h 30") << 30.0 << 266.731804270843 << 62.5959094608748 << ok;
    QTest::newRow("h 2.4e-15 nearly 90") << 2.4e-15 << kRs10 << 90.04565 << ok;
    QTest::newRow("h 0: x = 1") << 0.0 << kRs10 << 0.0
                                << std::optional(FailureKind::DivisionByZero);
    QTest::newRow("h 2e-15: x rounds to 1") << 2e-15 << kRs10 << 0.0
                                            << std::optional(FailureKind::DivisionByZero);
    QTest::newRow("h = 2 Rs: x = -1") << 84.548284160346 << kRs10 << 0.0
                                      << std::optional(FailureKind::DivisionByZero);
    QTest::newRow("h > 2 Rs") << 100.0 << kRs10 << 0.0
                              << std::optional(FailureKind::InvalidOperation);
    QTest::newRow("negative h") << -1.0 << kRs10 << 0.0
                                << std::optional(FailureKind::InvalidOperation);
    QTest::newRow("negative Rs") << 1.0 << -kRs10 << 0.0
                                 << std::optional(FailureKind::InvalidOperation);
    QTest::newRow("Rs 0, h 10") << 10.0 << 0.0 << 0.0
                                << std::optional(FailureKind::DivisionByZero);
    QTest::newRow("Rs 0, h 0") << 0.0 << 0.0 << 0.0
                               << std::optional(FailureKind::InvalidOperation);
    QTest::newRow("h/Rs overflows") << 1e300 << 1e-10 << 0.0
                                    << std::optional(FailureKind::Overflow);
    QTest::newRow("x*x overflows") << 1e160 << 1.0 << 0.0
                                   << std::optional(FailureKind::Overflow);
  }
  void protectionAngle() {
    QFETCH(double, height);
    QFETCH(double, rs);
    QFETCH(double, expected);
    QFETCH(std::optional<FailureKind>, failure);
    double angle = 0;
    QCOMPARE(FailureOf([&] { return lightning::ProtectionAngle(height, rs); }, &angle), failure);
    if (!failure) QVERIFY2(std::abs(angle - expected) < 1e-5, qPrintable(QString::number(angle, 'g', 17)));
  }

  void arcSinLeavesItsArgument() {
    const double x = 0.5;
    lightning::ieee::Clear();
    const double r = lightning::ArcSin(x);
    QCOMPARE(x, 0.5);
    QCOMPARE(r, std::atan(0.5 / std::sqrt((-0.5) * 0.5 + 1)));
  }

  void protectedDistance_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::addColumn<std::optional<FailureKind>>("failure");
    const std::optional<FailureKind> ok;
    QTest::newRow("16.887..., h 30") << 16.8872526495204 << 30.0 << 9.1025 << ok;
    QTest::newRow("-10.53..., h 50") << -10.5356781117879 << 50.0 << -9.2943 << ok;
    QTest::newRow("0") << 0.0 << 30.0 << 0.0 << ok;
    QTest::newRow("45, h 10") << 45.0 << 10.0 << 9.99204 << ok;
    QTest::newRow("90 is no pole") << 90.0 << 1.0 << 1255.77 << ok;
    QTest::newRow("91") << 91.0 << 1.0 << -60.06 << ok;
    QTest::newRow("180") << 180.0 << 1.0 << -0.0015927 << ok;
    QTest::newRow("angle*3.14 overflows") << 1e308 << 1.0 << 0.0
                                          << std::optional(FailureKind::Overflow);
    QTest::newRow("h*tan overflows") << 90.0 << 1e306 << 0.0
                                     << std::optional(FailureKind::Overflow);
  }
  void protectedDistance() {
    QFETCH(double, angle);
    QFETCH(double, height);
    QFETCH(double, expected);
    QFETCH(std::optional<FailureKind>, failure);
    double s = 0;
    QCOMPARE(FailureOf([&] { return lightning::ProtectedDistance(angle, height); }, &s), failure);
    if (!failure) {
      QVERIFY2(std::abs(s - expected) <= 1e-4 * std::max(1.0, std::abs(expected)),
               qPrintable(QString::number(s, 'g', 17)));
    }
  }

  void groundStrikeDistance_data() {
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("rc");
    QTest::addColumn<double>("expected");
    QTest::addColumn<std::optional<FailureKind>>("failure");
    const std::optional<FailureKind> ok;
    QTest::newRow("beta 0.9") << 0.9 << kRs10 << 38.0467278721557 << ok;
    QTest::newRow("beta 2 is used") << 2.0 << 10.0 << 20.0 << ok;
    QTest::newRow("negative beta is used") << -1.0 << 10.0 << -10.0 << ok;
    QTest::newRow("overflows") << 1e200 << 1e200 << 0.0 << std::optional(FailureKind::Overflow);
  }
  void groundStrikeDistance() {
    QFETCH(double, beta);
    QFETCH(double, rc);
    QFETCH(double, expected);
    QFETCH(std::optional<FailureKind>, failure);
    double rg = 0;
    QCOMPARE(FailureOf([&] { return lightning::GroundStrikeDistance(beta, rc); }, &rg), failure);
    if (!failure) QVERIFY(std::abs(rg - expected) <= 1e-14 * std::abs(expected));
  }

  void attractiveRadii_data() {
    QTest::addColumn<double>("rc");
    QTest::addColumn<double>("dL");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ese");
    QTest::addColumn<std::optional<FailureKind>>("eseFailure");
    QTest::addColumn<double>("finial");
    QTest::addColumn<std::optional<FailureKind>>("finialFailure");
    const std::optional<FailureKind> ok;
    const auto invalid = std::optional(FailureKind::InvalidOperation);
    QTest::newRow("I 10, h 20, dL 10")
        << kRs10 << 10.0 << 20.0 << 47.2911040768809 << ok << 35.9300108990649 << ok;
    QTest::newRow("dL 0: both radii agree")
        << kRs10 << 0.0 << 20.0 << 35.9300108990649 << ok << 35.9300108990649 << ok;
    QTest::newRow("h = 2Rc") << 10.0 << 0.0 << 20.0 << 0.0 << ok << 0.0 << ok;
    QTest::newRow("h > 2Rc, dL 0") << 10.0 << 0.0 << 25.0 << 0.0 << invalid << 0.0 << invalid;
    QTest::newRow("h > 2Rc, dL 5: sum exactly 0")
        << 10.0 << 5.0 << 25.0 << 0.0 << ok << 0.0 << invalid;
    QTest::newRow("h > 2Rc, dL 6") << 10.0 << 6.0 << 25.0 << std::sqrt(31.0) << ok << 0.0
                                   << invalid;
    QTest::newRow("h 0") << 10.0 << 5.0 << 0.0 << 11.1803398874989 << ok << 0.0
                         << std::optional(FailureKind::DivisionByZero);
    QTest::newRow("Rc 0") << 0.0 << 0.0 << 10.0 << 0.0 << invalid << 0.0 << invalid;
    QTest::newRow("Rc 0, h 0") << 0.0 << 0.0 << 0.0 << 0.0 << ok << 0.0 << invalid;
    QTest::newRow("negative dL is used") << 10.0 << -2.0 << 10.0 << 8.0 << ok << 10.0 << ok;
    QTest::newRow("Rc and h below ground: negative finial radius")
        << -10.0 << 0.0 << -5.0 << std::sqrt(75.0) << ok << -std::sqrt(75.0) << ok;
    QTest::newRow("Rc + Rc overflows") << 1e308 << 0.0 << 1.0 << 0.0
                                       << std::optional(FailureKind::Overflow) << 0.0
                                       << std::optional(FailureKind::Overflow);
    QTest::newRow("dL term overflows") << 1.0 << 1e155 << 1.0 << 0.0
                                       << std::optional(FailureKind::Overflow) << 1.0 << ok;
    QTest::newRow("2Rc / h overflows") << 1e300 << 0.0 << 1e-10 << std::sqrt(2e290) << ok
                                       << 0.0
                                       << std::optional(FailureKind::Overflow);
  }
  void attractiveRadii() {
    QFETCH(double, rc);
    QFETCH(double, dL);
    QFETCH(double, height);
    QFETCH(double, ese);
    QFETCH(std::optional<FailureKind>, eseFailure);
    QFETCH(double, finial);
    QFETCH(std::optional<FailureKind>, finialFailure);
    double r = 0;
    QCOMPARE(FailureOf([&] { return lightning::AttractiveRadiusESE(rc, dL, height); }, &r),
             eseFailure);
    if (!eseFailure) {
      QVERIFY2(std::abs(r - ese) <= 1e-14 * std::max(1.0, std::abs(ese)),
               qPrintable(QString::number(r, 'g', 17)));
    }
    QCOMPARE(FailureOf([&] { return lightning::AttractiveRadiusFinial(rc, height); }, &r),
             finialFailure);
    if (!finialFailure) {
      QVERIFY2(std::abs(r - finial) <= 1e-14 * std::max(1.0, std::abs(finial)),
               qPrintable(QString::number(r, 'g', 17)));
    }
  }

  // An operand given as a conversion is taken only where the formula first needs it: a
  // failure before that point is reported, and the operand is never taken.
  void operandsTakenInOrder() {
    std::vector<char> taken;
    auto take = [&](char name, double value) {
      return lightning::Operand([&taken, name, value] {
        taken.push_back(name);
        return value;
      });
    };
    auto noNumber = [&](char name) {
      return lightning::Operand([&taken, name]() -> double {
        taken.push_back(name);
        throw Failure(FailureKind::Conversion);
      });
    };
    QCOMPARE(FailureOf([&] {
               return lightning::AttractiveRadiusESE(take('r', 10), take('d', 5), take('h', 20));
             }),
             std::nullopt);
    QCOMPARE(taken, (std::vector{'r', 'd', 'h'}));
    taken.clear();
    QCOMPARE(FailureOf([&] {
               return lightning::AttractiveRadiusESE(take('r', 1e308), noNumber('d'), noNumber('h'));
             }),
             FailureKind::Overflow);
    QCOMPARE(taken, std::vector{'r'});
    taken.clear();
    QCOMPARE(FailureOf([&] {
               return lightning::AttractiveRadiusESE(take('r', 1), take('d', 1e155), noNumber('h'));
             }),
             FailureKind::Overflow);
    QCOMPARE(taken, (std::vector{'r', 'd'}));
    taken.clear();
    QCOMPARE(FailureOf([&] {
               return lightning::AttractiveRadiusFinial(take('r', 1e308), noNumber('h'));
             }),
             FailureKind::Overflow);
    QCOMPARE(FailureOf([&] {
               return lightning::AttractiveRadiusFinial(noNumber('r'), take('h', 0));
             }),
             FailureKind::Conversion);
    QCOMPARE(taken, (std::vector{'r', 'r'}));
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
