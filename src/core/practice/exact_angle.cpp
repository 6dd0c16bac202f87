/*
 * Keeps angles as exact fractions of π where it can and as doubles where it cannot, and builds
 * polar numbers, their Cartesian parts and their written forms on top. Arithmetic looks at overPi
 * first: when it is set, the result comes from the fraction, and radians is derived from it again.
 * Exact sines and cosines share one table, open only to special angles, and ExactCartesian depends
 * on it.
 */
#include "exact_angle.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::practice {

namespace {

// ⌈n/d⌉ for d > 0.
std::int64_t CeilingOf(std::int64_t n, std::int64_t d)
{
    // C++ division truncates towards zero, which is already the ceiling for a negative n, so only
    // a positive remainder adds one: 5/4 gives 2, −5/4 gives −1.
    const std::int64_t quotient = n / d;
    return quotient + (n % d > 0 ? 1 : 0);
}

constexpr double kTurn = 2.0 * std::numbers::pi;

} // namespace

// Deriving radians from q each time gives equal fractions equal doubles, which the defaulted ==
// relies on: π/4 + π/4 equals π/2 exactly.
Angle PiAngle(const Rational& q) { return {q, q.ToDouble() * std::numbers::pi}; }

Angle RadianAngle(double radians) { return {std::nullopt, radians}; }

Angle operator+(const Angle& l, const Angle& r)
{
    // One inexact operand is enough to make the sum inexact.
    if (l.overPi && r.overPi)
        return PiAngle(*l.overPi + *r.overPi);
    return RadianAngle(l.radians + r.radians);
}

Angle operator-(const Angle& angle) { return angle.overPi ? PiAngle(-*angle.overPi) : RadianAngle(-angle.radians); }

Angle operator-(const Angle& l, const Angle& r) { return l + (-r); }

Angle operator*(std::int64_t n, const Angle& angle)
{
    return angle.overPi ? PiAngle(Rational(n) * *angle.overPi) : RadianAngle(static_cast<double>(n) * angle.radians);
}

Angle operator/(const Angle& angle, std::int64_t n)
{
    return angle.overPi ? PiAngle(*angle.overPi / Rational(n)) : RadianAngle(angle.radians / static_cast<double>(n));
}

Angle Principal(const Angle& angle)
{
    if (angle.overPi) {
        // q − 2k in (−1, 1]: k = ⌈(q − 1)/2⌉.
        const Rational& q = *angle.overPi;
        // With q = 9/4 this is ⌈5/8⌉ = 1, leaving 1/4. With q = −1 it is ⌈−2/2⌉ = −1, giving 1, so
        // −π becomes π.
        const std::int64_t k = CeilingOf(CheckedAdd(q.Numerator(), -q.Denominator()),
                                         CheckedMultiply(2, q.Denominator()));
        return PiAngle(q - Rational(CheckedMultiply(2, k)));
    }
    double reduced = std::remainder(angle.radians, kTurn);
    // std::remainder can return either end of [−π, π]; the lower one is moved up a turn to keep
    // the range half-open.
    if (reduced <= -std::numbers::pi)
        reduced += kTurn;
    return RadianAngle(reduced);
}

bool IsPrincipal(const Angle& angle)
{
    if (angle.overPi)
        return Rational(-1) < *angle.overPi && !(Rational(1) < *angle.overPi);
    return angle.radians > -std::numbers::pi && angle.radians <= std::numbers::pi;
}

bool IsSpecial(const Rational& q)
{
    // Needs q in lowest terms: 2/8 would be refused where 1/4 passes.
    const std::int64_t d = q.Denominator();
    return d == 1 || d == 2 || d == 3 || d == 4 || d == 6;
}

std::optional<ExactReal> ExactCosine(const Rational& q)
{
    if (!IsSpecial(q))
        return std::nullopt;
    // In twelfths of π, brought into [0, 24) and then, by symmetry, into the first quadrant.
    const Rational twelfths = q * Rational(12);
    // A special q has a whole number of twelfths, so the numerator is the entire value. For q =
    // −3/4, m goes from −9 to 15, then 9, then 3 with the sign negative: −√2/2.
    std::int64_t m = twelfths.Numerator() % 24;
    if (m < 0)
        m += 24;
    if (m > 12)
        m = 24 - m;
    const bool negative = m > 6;
    if (negative)
        m = 12 - m;
    ExactReal value;
    // Special angles are multiples of 2 or 3 twelfths, so after folding m is 0, 2, 3, 4 or 6, and
    // the default case means 6.
    switch (m) {
    case 0:
        value = ExactReal(1);
        break;
    case 2:
        value = ExactReal::Surd(Rational(1, 2), 3);
        break;
    case 3:
        value = ExactReal::Surd(Rational(1, 2), 2);
        break;
    case 4:
        value = ExactReal(Rational(1, 2));
        break;
    default: // 6: a right angle
        value = ExactReal(0);
        break;
    }
    return negative ? -value : value;
}

// 1/2 − q is special exactly when q is, so sine and cosine exist together, as ExactCartesian
// assumes when it dereferences both.
std::optional<ExactReal> ExactSine(const Rational& q) { return ExactCosine(Rational(1, 2) - q); }

Angle ArgumentOf(const ExactComplex& z)
{
    const int a = z.re.Sign();
    const int b = z.im.Sign();
    // Gives π/2 or −π/2 by the sign of the imaginary part, and also keeps the division below from
    // meeting a zero real part.
    if (a == 0)
        return PiAngle(Rational(b, 2));
    if (b == 0)
        return PiAngle(Rational(a > 0 ? 0 : 1));
    const ExactReal ratio = z.im / z.re;
    const ExactReal slope = ratio.Sign() < 0 ? -ratio : ratio;
    std::optional<Rational> reference;
    if (slope == ExactReal(1))
        reference = Rational(1, 4);
    else if (slope == ExactReal::Surd(1, 3))
        reference = Rational(1, 3);
    else if (slope == ExactReal::Surd(Rational(1, 3), 3))
        reference = Rational(1, 6);
    if (!reference)
        return RadianAngle(std::atan2(z.im.ToDouble(), z.re.ToDouble()));
    // For −1 + √3i the slope √3 gives 1/3, the left half-plane turns it into 2/3, and the positive
    // imaginary part keeps it at 2π/3.
    const Rational inQuadrant = a > 0 ? *reference : Rational(1) - *reference;
    return PiAngle(b > 0 ? inQuadrant : -inQuadrant);
}

// A part q√n squares to q²n, so the norm is rational and AsRational does not throw: −1 + √3i has
// norm 4 and modulus 2.
PolarNumber PolarOf(const ExactComplex& z) { return {ExactReal::SquareRoot(Norm(z).AsRational()), ArgumentOf(z)}; }

std::optional<ExactComplex> ExactCartesian(const PolarNumber& z)
{
    if (!z.argument.overPi || !IsSpecial(*z.argument.overPi))
        return std::nullopt;
    return ExactComplex{z.modulus * *ExactCosine(*z.argument.overPi), z.modulus * *ExactSine(*z.argument.overPi)};
}

Complex ToComplex(const PolarNumber& z)
{
    // The exact route comes first because std::cos of a rounded π/2 is not quite 0, while the
    // table gives exactly 0.
    if (const std::optional<ExactComplex> exact = ExactCartesian(z))
        return ToComplex(*exact);
    const double r = z.modulus.ToDouble();
    return {r * std::cos(z.argument.radians), r * std::sin(z.argument.radians)};
}

double InUnit(const Angle& angle, AngleUnit unit)
{
    if (unit == AngleUnit::Radians)
        return angle.radians;
    return angle.overPi ? angle.overPi->ToDouble() * 180.0 : angle.radians * (180.0 / std::numbers::pi);
}

Expr AngleForm(const Angle& angle, AngleUnit unit)
{
    if (angle.overPi)
        return unit == AngleUnit::Radians ? PiTimes(*angle.overPi) : DegreesOf(*angle.overPi * Rational(180));
    Expr measure = DecimalOf(InUnit(angle, unit));
    if (unit == AngleUnit::Radians)
        return measure;
    return Op(ExprKind::Degrees, {std::move(measure)});
}

Expr PolarForm(const PolarNumber& z, PolarWriting writing, AngleUnit unit)
{
    const Expr modulus = Num(z.modulus);
    const Expr angle = AngleForm(z.argument, unit);
    switch (writing) {
    case PolarWriting::AngleSign:
        return Op(ExprKind::Polar, {modulus, angle});
    case PolarWriting::Cis:
        return Op(ExprKind::Cis, {modulus, angle});
    case PolarWriting::Trigonometric:
        return Op(ExprKind::Trigonometric, {modulus, angle});
    case PolarWriting::Exponential:
        return Op(ExprKind::Exponential, {modulus, angle});
    }
    // Reached only by a value outside the enumeration, which is then written with the angle sign.
    return Op(ExprKind::Polar, {modulus, angle});
}

} // namespace velmora::practice
