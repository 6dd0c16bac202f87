/*
 * Computes what each known wrong method would have answered and looks for the given answer among
 * those values. SlipAnswer yields one slip's value, or nothing where the slip does not fit the
 * operator. ClassifySlip rounds that value to three decimals, as the answer and the right result
 * already are, so that plain equality can decide.
 */
#include "slip.h"

#include "three_decimal_rounding.h"
#include "working.h"

#include <cmath>

namespace velmora {

namespace {

// School rounding of the thousandfold: std::round takes a half away from zero.
std::optional<double> RoundedHalfAwayFromZero(double x)
{
    // Only asks whether x has a three-decimal value at all; the value itself, rounded by the other
    // rule, is not used.
    if (!RoundedToThreeDecimals(x))
        return std::nullopt;
    // 0.0625 becomes 62.5, then 63, then 0.063, where a tie going to even would give 0.062.
    return std::round(1000.0 * x) / 1000.0;
}

std::optional<Complex> RoundedParts(const std::optional<Complex>& z)
{
    if (!z)
        return std::nullopt;
    const std::optional<double> re = RoundedToThreeDecimals(z->re);
    const std::optional<double> im = RoundedToThreeDecimals(z->im);
    if (!re || !im)
        return std::nullopt;
    return Complex{*re, *im};
}

// Compares by value, so -0 equals +0: the conjugate of a real result, whose imaginary part is
// negated to -0, still counts as the right answer.
bool SameParts(const Complex& l, const Complex& r) { return l.re == r.re && l.im == r.im; }

} // namespace

std::optional<Complex> SlipAnswer(Slip slip, const Exercise& exercise) noexcept
{
    const char op = exercise.op;
    const double a = exercise.z1.re, b = exercise.z1.im, c = exercise.z2.re, d = exercise.z2.im;
    // Computed for every operator but used for quotients only. The parts of generated operands are
    // non-zero whole numbers, so this is at least 2, and a / c and b / d below are finite.
    const double norm = (c * c) + (d * d);
    switch (slip) {
    case Slip::SubtrahendImaginarySignKept:
        if (op == '-')
            return Complex{a - c, b + d};
        break;
    case Slip::ISquaredAsPlusOne:
        // (1+2i) x (3+4i) gives 3 + 8 = 11 and 4 + 6 = 10, so 11+10i instead of the right -5+10i.
        if (op == 'x')
            return Complex{(a * c) + (b * d), (a * d) + (b * c)};
        if (op == ':')
            return Complex{((a * c) - (b * d)) / norm, ((b * c) - (a * d)) / norm};
        break;
    case Slip::PairwiseProduct:
        if (op == 'x')
            return Complex{a * c, b * d};
        break;
    case Slip::ConjugateProductNotDivided:
        if (op == ':')
            return Complex{(a * c) + (b * d), (b * c) - (a * d)};
        break;
    case Slip::DivisorConjugateNotTaken:
        if (op == ':')
            return Complex{((a * c) - (b * d)) / norm, ((a * d) + (b * c)) / norm};
        break;
    case Slip::PairwiseQuotient:
        if (op == ':')
            return Complex{a / c, b / d};
        break;
    case Slip::ConjugateOfResult: {
        const Complex right = WorkingOf(exercise).result;
        return Complex{right.re, -right.im};
    }
    case Slip::PartsSwapped: {
        const Complex right = WorkingOf(exercise).result;
        return Complex{right.im, right.re};
    }
    case Slip::HalfRoundedAwayFromZero: {
        const Complex right = WorkingOf(exercise).result;
        const std::optional<double> re = RoundedHalfAwayFromZero(right.re);
        const std::optional<double> im = RoundedHalfAwayFromZero(right.im);
        if (re && im)
            return Complex{*re, *im};
        break;
    }
    }
    // Reached when the operator does not fit the slip, or when a part has no three-decimal value.
    return std::nullopt;
}

std::optional<Slip> ClassifySlip(const Exercise& exercise, const AnswerReading& reading) noexcept
{
    if (reading.right || reading.re.kind == PartKind::NotANumber || reading.im.kind == PartKind::NotANumber
        || !reading.re.rounded || !reading.im.rounded)
        return std::nullopt;
    // Both parts hold a value here, as the test above has returned otherwise.
    const Complex answer{*reading.re.rounded, *reading.im.rounded};
    const Complex right = WorkingOf(exercise).rounded;
    for (const Slip slip : kSlipsInOrder) {
        const std::optional<Complex> wrong = RoundedParts(SlipAnswer(slip, exercise));
        // A slip that lands on the right value, as swapping the parts of 2+2i does, explains no
        // wrong answer and is passed over.
        if (wrong && !SameParts(*wrong, right) && SameParts(*wrong, answer))
            return slip;
    }
    return std::nullopt;
}

} // namespace velmora
