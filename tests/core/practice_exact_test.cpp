/*
 * Pins down the exact arithmetic on which answers are judged, from fractions through single surds
 * to complex numbers built of two such parts. Results are compared in normal form, so equal values
 * have to end up with equal numerators, denominators and radicands. What cannot be represented
 * must throw instead of being approximated. The last test shows how typed parts, exact or decimal,
 * are matched against an exact reference.
 */
#include "practice/equivalence.h"
#include "practice/exact_complex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace velmora::practice {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(Rational, KeepsLowestTermsWithAPositiveDenominator)
{
    // The common factor 2 goes and the sign moves to the numerator, so 6/-4 is stored as -3/2.
    const Rational r(6, -4);
    EXPECT_EQ(r.Numerator(), -3);
    EXPECT_EQ(r.Denominator(), 2);
    EXPECT_EQ(Rational(0, -7), Rational(0));
    EXPECT_EQ(Rational(1, 6) + Rational(1, 3), Rational(1, 2));
    EXPECT_EQ(Rational(2, 3) * Rational(9, 4), Rational(3, 2));
    EXPECT_EQ(Rational(2, 3) / Rational(-4, 9), Rational(-3, 2));
    EXPECT_TRUE(Rational(-1, 3) < Rational(-1, 4));
}

// Overflow and division by zero raise different exceptions. The cases reach past 64 bits in
// different ways: kMax / 2 + 1 is 2^62, so four times that is 2^64; kMax and kMax - 1 share no
// factor, so their common denominator is their full product; and the smallest int64 has no
// positive counterpart.
TEST(Rational, RefusesOverflowAndZeroDenominators)
{
    EXPECT_THROW(Rational(kMax) + Rational(1), ExactOverflow);
    EXPECT_THROW(Rational(kMax / 2 + 1) * Rational(4), ExactOverflow);
    EXPECT_THROW(Rational(1, kMax) + Rational(1, kMax - 1), ExactOverflow);
    EXPECT_THROW(Rational(std::numeric_limits<std::int64_t>::min()), ExactOverflow);
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1) / Rational(0), std::domain_error);
    // Cross-reduction keeps a product inside 64 bits where the result fits.
    EXPECT_EQ(Rational(kMax, 3) * Rational(3, kMax), Rational(1));
}

// The radicand expected is the one left after square factors have moved into the coefficient.
struct SurdCase {
    Rational coefficient;
    std::int64_t radicand;
    Rational expectedCoefficient;
    std::int64_t expectedRadicand;
    const char* why;
};

TEST(ExactReal, SurdsTakeTheSquareFreeForm)
{
    const SurdCase cases[] = {
        {1, 8, 2, 2, "√8 = 2√2"},
        {3, 72, 18, 2, "3√72 = 18√2"},
        {1, 49, 7, 1, "a perfect square is rational"},
        {Rational(1, 2), 12, 1, 3, "√12/2 = √3"},
        {5, 0, 0, 1, "√0 = 0"},
        {0, 7, 0, 1, "0·√7 = 0"},
        {1, 30, 1, 30, "square-free already"},
    };
    for (const SurdCase& c : cases) {
        const ExactReal s = ExactReal::Surd(c.coefficient, c.radicand);
        EXPECT_EQ(s.Coefficient(), c.expectedCoefficient) << c.why;
        EXPECT_EQ(s.Radicand(), c.expectedRadicand) << c.why;
    }
    // A root of a fraction ends up without a root in the denominator: √(1/2) is stored as √2/2.
    EXPECT_EQ(ExactReal::SquareRoot(Rational(1, 2)), ExactReal::Surd(Rational(1, 2), 2));
    EXPECT_THROW(ExactReal::Surd(1, kLargestRadicand + 1), ExactOverflow);
    EXPECT_THROW(ExactReal::SquareRoot(Rational(-1)), std::domain_error);
}

TEST(ExactReal, ArithmeticStaysExact)
{
    const ExactReal r2 = ExactReal::Surd(1, 2);
    const ExactReal r6 = ExactReal::Surd(1, 6);
    EXPECT_EQ(r2 * r2, ExactReal(2));
    EXPECT_EQ(r2 * r6, ExactReal::Surd(2, 3));
    EXPECT_EQ(ExactReal(1) / r2, ExactReal::Surd(Rational(1, 2), 2));
    EXPECT_EQ(r2 + r2, ExactReal::Surd(2, 2));
    // The difference must equal a plain zero, so the radicand 2 may not survive in it.
    EXPECT_EQ(r2 - r2, ExactReal(0));
    // √2 + 1 is not a single coefficient times a root, so the sum is refused.
    EXPECT_THROW(r2 + ExactReal(1), std::domain_error);
    EXPECT_EQ(ExactReal::Surd(Rational(-3, 4), 2).ToDouble(), -0x1.0f876ccdf6cd9p+0);
}

TEST(ExactComplex, SchoolbookOperations)
{
    EXPECT_EQ(Whole(3, 4) * Whole(1, -2), Whole(11, -2));
    // Multiplying by the conjugate gives (-400 - 190i)/530, which reduces to -40/53 - (19/53)i.
    EXPECT_EQ(Whole(19, -3) / Whole(-19, 13), (ExactComplex{Rational(-40, 53), Rational(-19, 53)}));
    // The norm is a² + b², here 9 + 16, without the square root.
    EXPECT_EQ(Norm(Whole(3, -4)), ExactReal(25));
    EXPECT_THROW(Whole(1, 1) / Whole(0, 0), std::domain_error);
}

// Both parts are marked exact and carry their value as a double too.
AnswerNumber Exactly(const ExactComplex& z) { return {{true, z.re, z.re.ToDouble()}, {true, z.im, z.im.ToDouble()}}; }

// Both parts are marked as decimals, with no exact value to compare.
AnswerNumber Decimally(double re, double im) { return {{false, {}, re}, {false, {}, im}}; }

struct EquivalenceCase {
    AnswerNumber answer;
    ExactComplex reference;
    bool equivalent;
    const char* why;
};

TEST(IsEquivalent, ExactAgainstExactAndDecimalsAtThreeDecimals)
{
    const ExactComplex third{Rational(1, 3), Rational(-2, 3)};
    const ExactComplex rootTwo{ExactReal::Surd(2, 2), {}};
    // An exact part is judged by its exact value alone: the row with 1/3 passes although its
    // double is 0.0. Decimal parts are rounded to three places along with the reference, and
    // infinity simply does not match.
    const EquivalenceCase cases[] = {
        {Exactly(third), third, true, "the same fractions"},
        {Exactly({Rational(333, 1000), Rational(-2, 3)}), third, false, "an exact 0.333 is not 1/3"},
        {Decimally(0.333, -0.667), third, true, "decimals agree at three decimals"},
        {Decimally(0.3334, -0.6666), third, true, "more decimals round the same"},
        {Decimally(0.334, -0.667), third, false, "the third decimal differs"},
        {Exactly({ExactReal::Surd(1, 8), {}}), rootTwo, true, "√8 is 2√2"},
        {Decimally(2.828, 0), rootTwo, true, "2√2 to three decimals"},
        {Decimally(2.829, 0), rootTwo, false, "2.829 is not 2√2 at three decimals"},
        {{{true, ExactReal(Rational(1, 3)), 0.0}, {false, {}, -0.667}}, third, true, "one part exact, one decimal"},
        {Decimally(std::numeric_limits<double>::infinity(), -0.667), third, false, "no three-decimal value"},
        {Decimally(0.0625, 0), {Rational(1, 16), {}}, true, "1/16 = 0.0625 both ways (ties to even: 0.062)"},
    };
    for (const EquivalenceCase& c : cases)
        EXPECT_EQ(IsEquivalent(c.answer, c.reference), c.equivalent) << c.why;
}

} // namespace
} // namespace velmora::practice
