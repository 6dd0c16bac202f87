#pragma once

// Angles and polar numbers. An angle that is a rational multiple of π is held exactly as
// that fraction of π and stays exact through sums, whole multiples and division by a
// whole number; only an angle that is not (arctan 4/3) is a double. The special angles,
// the multiples of π/4 and π/6, have exact cosines and sines (0, ±1/2, ±√2/2, ±√3/2, ±1),
// so a polar number at one of them has exact Cartesian parts.

#include "exact_complex.h"
#include "expression.h"
#include "rational.h"

#include <optional>

namespace velmora::practice {

struct Angle {
    std::optional<Rational> overPi; // q for the angle q·π, when it is one
    double radians = 0.0;           // the angle; for an exact one q·π rounded once

    friend bool operator==(const Angle&, const Angle&) = default;
};

Angle PiAngle(const Rational& q);
// An angle that is not known to be a rational multiple of π.
Angle RadianAngle(double radians);
Angle operator+(const Angle& l, const Angle& r);
Angle operator-(const Angle& l, const Angle& r);
Angle operator-(const Angle& angle);
Angle operator*(std::int64_t n, const Angle& angle);
// angle / n, for n != 0.
Angle operator/(const Angle& angle, std::int64_t n);

// The angle in (−π, π] that differs from `angle` by whole turns.
Angle Principal(const Angle& angle);
bool IsPrincipal(const Angle& angle);

// Whether q·π is a multiple of π/4 or of π/6.
bool IsSpecial(const Rational& q);
// cos(qπ) and sin(qπ) exactly, for a special q only; none otherwise.
std::optional<ExactReal> ExactCosine(const Rational& q);
std::optional<ExactReal> ExactSine(const Rational& q);

// arg z in (−π, π] for z != 0: exact when it is special, by atan2 otherwise.
Angle ArgumentOf(const ExactComplex& z);

// r(cos θ + i sin θ) with an exact modulus r >= 0.
struct PolarNumber {
    ExactReal modulus;
    Angle argument;

    friend bool operator==(const PolarNumber&, const PolarNumber&) = default;
};

// |z| (exact, k√n) and arg z, for z != 0.
PolarNumber PolarOf(const ExactComplex& z);
// The Cartesian parts exactly, when the argument is special.
std::optional<ExactComplex> ExactCartesian(const PolarNumber& z);
Complex ToComplex(const PolarNumber& z);

enum class AngleUnit { Radians, Degrees };
// How a polar number is written: r∠θ, r cis θ, r(cos θ + i sin θ), re^(iθ).
enum class PolarWriting { AngleSign, Cis, Trigonometric, Exponential };

// The angle as written in `unit`: a fraction of π or exact degrees when exact, else three
// decimals of the radians or degrees.
Expr AngleForm(const Angle& angle, AngleUnit unit);
Expr PolarForm(const PolarNumber& z, PolarWriting writing, AngleUnit unit);

// The angle's measure in `unit`, as a double.
double InUnit(const Angle& angle, AngleUnit unit);

} // namespace velmora::practice
