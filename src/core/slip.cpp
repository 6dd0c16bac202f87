/*
 * Recognises typical mistakes by working out the answer each one would lead to and comparing it
 * with the pupil's. SlipAnswer holds the formula of each slip, and EachSlip runs through the slips
 * in a fixed order and compares answers after rounding to three decimals. ClassifySlip stops at
 * the first match, while ClassifySlips collects them all.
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
    // A value that RoundedToThreeDecimals refuses is refused here too. Otherwise 0.0625 becomes
    // 62.5, then 63, and so 0.063.
    if (!RoundedToThreeDecimals(x))
        return std::nullopt;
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

bool SameParts(const Complex& l, const Complex& r) { return l.re == r.re && l.im == r.im; }

} // namespace

std::optional<Complex> SlipAnswer(Slip slip, const Exercise& exercise) noexcept
{
    return SlipAnswer(slip, WorkingOf(exercise));
}

std::optional<Complex> SlipAnswer(Slip slip, const Working& working) noexcept
{
    const Operation op = working.op;
    // With z1 = a+bi and z2 = c+di, the examples below use 3+2i and 1+4i, so norm is 1 + 16 = 17.
    const double a = working.z1.re, b = working.z1.im, c = working.z2.re, d = working.z2.im;
    const double norm = (c * c) + (d * d);
    switch (slip) {
    case Slip::SubtrahendImaginarySignKept:
        // The right difference is 2-2i; adding the imaginary parts gives 2+6i.
        if (op == Operation::Subtraction)
            return Complex{a - c, b + d};
        break;
    case Slip::ISquaredAsPlusOne:
        // With i² taken as +1 the product -5+14i becomes 11+14i, as bd is added and not taken
        // away.
        if (op == Operation::Multiplication)
            return Complex{(a * c) + (b * d), (a * d) + (b * c)};
        // Here only the numerator has the wrong sign, giving (-5-10i)/17 in place of (11-10i)/17.
        if (op == Operation::Division)
            return Complex{((a * c) - (b * d)) / norm, ((b * c) - (a * d)) / norm};
        break;
    case Slip::DivisorISquaredAsPlusOne:
        // The wrong sign now reaches the divisor as well, 1 - 16 = -15, giving 1/3 + 2/3i. When c²
        // equals d², as for 3+3i, that divisor would be zero, so the slip has no answer.
        if (op == Operation::Division && (c * c) != (d * d))
            return Complex{((a * c) - (b * d)) / ((c * c) - (d * d)), ((b * c) - (a * d)) / ((c * c) - (d * d))};
        break;
    case Slip::PairwiseProduct:
        if (op == Operation::Multiplication)
            return Complex{a * c, b * d};
        break;
    case Slip::ConjugateProductNotDivided:
        // This is the right numerator, 11-10i, left without its division by 17.
        if (op == Operation::Division)
            return Complex{(a * c) + (b * d), (b * c) - (a * d)};
        break;
    case Slip::DivisorConjugateNotTaken:
        // Multiplying by z2 itself and not its conjugate gives (-5+14i)/17.
        if (op == Operation::Division)
            return Complex{((a * c) - (b * d)) / norm, ((a * d) + (b * c)) / norm};
        break;
    case Slip::PairwiseQuotient:
        if (op == Operation::Division)
            return Complex{a / c, b / d};
        break;
    case Slip::ConjugateOfResult:
        // This slip and the next two start from the result, so they apply to every operation.
        return Complex{working.result.re, -working.result.im};
    case Slip::PartsSwapped:
        return Complex{working.result.im, working.result.re};
    case Slip::HalfRoundedAwayFromZero: {
        const Complex& right = working.result;
        const std::optional<double> re = RoundedHalfAwayFromZero(right.re);
        const std::optional<double> im = RoundedHalfAwayFromZero(right.im);
        if (re && im)
            return Complex{*re, *im};
        break;
    }
    }
    // Reached when the slip does not belong to the operation or has no value for these numbers;
    // EachSlip then passes over it.
    return std::nullopt;
}

namespace {

// Calls `found` with each slip that gives the answer, in order, until it returns false.
template <typename Found>
void EachSlip(const Working& working, const AnswerReading& reading, Found found)
{
    // A right answer has no slip to look for, and one without two rounded numbers has nothing to
    // compare.
    if (reading.right || reading.re.kind == PartKind::NotANumber || reading.im.kind == PartKind::NotANumber
        || !reading.re.rounded || !reading.im.rounded)
        return;
    const Complex answer{*reading.re.rounded, *reading.im.rounded};
    const Complex& right = working.rounded;
    for (const Slip slip : kSlipsInOrder) {
        const std::optional<Complex> wrong = RoundedParts(SlipAnswer(slip, working));
        // A slip can land on the right answer, as swapping the parts of 2+2i does; it explains
        // nothing then and is passed over. Exact comparison works because the slip's answer has
        // been rounded first.
        if (wrong && !SameParts(*wrong, right) && SameParts(*wrong, answer) && !found(slip))
            return;
    }
}

} // namespace

std::optional<Slip> ClassifySlip(const Working& working, const AnswerReading& reading) noexcept
{
    std::optional<Slip> first;
    // Returning false ends the search, so when several slips give the same answer the earliest in
    // kSlipsInOrder wins.
    EachSlip(working, reading, [&first](Slip slip) {
        first = slip;
        return false;
    });
    return first;
}

std::vector<Slip> ClassifySlips(const Working& working, const AnswerReading& reading)
{
    std::vector<Slip> slips;
    EachSlip(working, reading, [&slips](Slip slip) {
        slips.push_back(slip);
        return true;
    });
    return slips;
}

} // namespace velmora
