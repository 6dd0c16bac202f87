#include "working.h"

#include "answer.h"
#include "question.h"
#include "random_source.h"
#include "same_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <variant>

namespace velmora {
namespace {

Exercise ExerciseOf(char op, Complex z1, Complex z2)
{
    Exercise exercise;
    exercise.question = "(" + ComplexToString(z1) + ") " + op + " (" + ComplexToString(z2) + ")";
    exercise.op = *OperationOfSymbol(op);
    exercise.z1 = z1;
    exercise.z2 = z2;
    return exercise;
}

void ExpectSameComplex(const Complex& actual, const Complex& expected)
{
    EXPECT_PRED_FORMAT2(SameDouble, actual.re, expected.re);
    EXPECT_PRED_FORMAT2(SameDouble, actual.im, expected.im);
}

TEST(WorkingOf, SumAndDifferencePartByPart)
{
    const Working sum = WorkingOf(ExerciseOf('+', {3, -1}, {-2, 5}));
    const auto& s = std::get<PartwiseWorking>(sum.steps);
    EXPECT_EQ(s.re.left, 3);
    EXPECT_EQ(s.re.right, -2);
    EXPECT_EQ(s.re.result, 1);
    EXPECT_EQ(s.im.left, -1);
    EXPECT_EQ(s.im.right, 5);
    EXPECT_EQ(s.im.result, 4);

    // (-15-i) - (7-3i) = (-15-7) + (-1-(-3))i = -22+2i
    const Working difference = WorkingOf(ExerciseOf('-', {-15, -1}, {7, -3}));
    const auto& d = std::get<PartwiseWorking>(difference.steps);
    EXPECT_EQ(d.re.result, -22);
    EXPECT_EQ(d.im.left, -1);
    EXPECT_EQ(d.im.right, -3);
    EXPECT_EQ(d.im.result, 2);
    ExpectSameComplex(difference.result, {-22, 2});
}

struct ProductCase {
    Complex z1;
    Complex z2;
    ProductWorking expected;
    const char* why;
};

TEST(WorkingOf, ProductTermByTerm)
{
    const ProductCase cases[] = {
        {{3, -1}, {-2, 5}, {-6, 15, 2, -5, 5, -1, 17}, "-6 + 15i + 2i - 5i² = -6 + 5 + 17i = -1+17i"},
        {{9, -7}, {4, -8}, {36, -72, -28, 56, -56, -20, -100}, "a part of exactly -100"},
        {{1, 1}, {1, 1}, {1, 1, 1, 1, -1, 0, 2}, "the real terms cancel to +0"},
    };
    for (const ProductCase& c : cases) {
        const Working working = WorkingOf(ExerciseOf('x', c.z1, c.z2));
        const auto& p = std::get<ProductWorking>(working.steps);
        EXPECT_EQ(p.first, c.expected.first) << c.why;
        EXPECT_EQ(p.outer, c.expected.outer) << c.why;
        EXPECT_EQ(p.inner, c.expected.inner) << c.why;
        EXPECT_EQ(p.last, c.expected.last) << c.why;
        EXPECT_EQ(p.lastAsReal, c.expected.lastAsReal) << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, p.re, c.expected.re) << c.why;
        EXPECT_EQ(p.im, c.expected.im) << c.why;
        ExpectSameComplex(working.result, {c.expected.re, c.expected.im});
    }
}

struct QuotientCase {
    Complex z1;
    Complex z2;
    Complex numerator;
    double divisorNorm;
    Fraction re;
    Fraction im;
    Complex result;
    Complex rounded;
    const char* why;
};

TEST(WorkingOf, QuotientByTheConjugate)
{
    const QuotientCase cases[] = {
        {{19, -3},
         {-19, 13},
         {-400, -190},
         530,
         {-40, 53},
         {-19, 53},
         {-0x1.826a439f656f2p-1, -0x1.6f1826a439f65p-2},
         {-0x1.828f5c28f5c29p-1, -0x1.6e978d4fdf3b6p-2},
         "-400/530 - (190/530)i reduced; -0.755-0.358i"},
        {{3, 1}, {1, 1}, {4, -2}, 2, {2, 1}, {-1, 1}, {2, -1}, {2, -1}, "whole parts are fractions over 1"},
        {{-7, 17},
         {1, 3},
         {44, 38},
         10,
         {22, 5},
         {19, 5},
         {0x1.199999999999ap+2, 0x1.e666666666666p+1},
         {0x1.199999999999ap+2, 0x1.e666666666666p+1},
         "4.4+3.8i"},
        {{2, 1},
         {8, 8},
         {24, -8},
         128,
         {3, 16},
         {-1, 16},
         {0x1.8p-3, -0x1p-4},
         {0x1.810624dd2f1aap-3, -0x1.fbe76c8b43958p-5},
         "ties at the fourth decimal go to even: 0.188-0.062i"},
        {{-1, 1},
         {-1, -1},
         {0, -2},
         2,
         {0, 1},
         {-1, 1},
         {-0.0, -1},
         {0, -1},
         "zero is 0/1; Smith's method gives -0, the rounding +0"},
    };
    for (const QuotientCase& c : cases) {
        const Working working = WorkingOf(ExerciseOf(':', c.z1, c.z2));
        const auto& q = std::get<QuotientWorking>(working.steps);
        EXPECT_EQ(q.conjugate.re, c.z2.re) << c.why;
        EXPECT_EQ(q.conjugate.im, -c.z2.im) << c.why;
        EXPECT_EQ(q.numerator.re, c.numerator.re) << c.why;
        EXPECT_EQ(q.numerator.im, c.numerator.im) << c.why;
        EXPECT_EQ(q.cSquared, c.z2.re * c.z2.re) << c.why;
        EXPECT_EQ(q.divisorNorm, c.divisorNorm) << c.why;
        EXPECT_EQ(q.re.numerator, c.re.numerator) << c.why;
        EXPECT_EQ(q.re.denominator, c.re.denominator) << c.why;
        EXPECT_EQ(q.im.numerator, c.im.numerator) << c.why;
        EXPECT_EQ(q.im.denominator, c.im.denominator) << c.why;
        ExpectSameComplex(working.result, c.result);
        ExpectSameComplex(working.rounded, c.rounded);
    }
}

// Exact integer arithmetic for the fractions: a double's value is a whole number times a
// power of two, and the products below need more than 64 bits.
__extension__ using Int128 = __int128;

// The three-decimal value of p/q by the rounding rule on exact rationals: the whole number
// nearest to 1000p/q, a tie to the even one.
std::int64_t ThousandthsNearest(std::int64_t p, std::int64_t q)
{
    const std::int64_t scaled = 1000 * p;
    std::int64_t n = scaled / q;
    std::int64_t remainder = scaled % q;
    if (remainder < 0) {
        remainder += q;
        --n;
    }
    if (2 * remainder > q || (2 * remainder == q && n % 2 != 0))
        ++n;
    return n;
}

// |p/q - x| <= 2^-49, decided exactly. Smith's method is not correctly rounded (it differs
// from the nearest double to the fraction by up to 268 units in the last place, at
// (-17-16i) : (-18-17i)), but for every quotient the drill can make it stays within 6.4 x 2^-52
// of it.
::testing::AssertionResult FractionIsClose(const Fraction& f, double x)
{
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);
    // x = m * 2^-k with m whole; the drill's parts lie within 20, so k >= 48.
    const auto m = static_cast<std::int64_t>(std::ldexp(mantissa, 53));
    const int k = 53 - exponent;
    if (k < 48 || k > 120)
        return ::testing::AssertionFailure() << "part " << x << " out of the drill's range";
    // |p 2^k - m q| <= q 2^(k-49), times 2 to keep the right side whole.
    const Int128 difference = (Int128{f.numerator} << (k + 1)) - 2 * Int128{m} * f.denominator;
    const Int128 bound = Int128{f.denominator} << (k - 48);
    if ((difference < 0 ? -difference : difference) <= bound)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << f.numerator << "/" << f.denominator << " is not within 2^-49 of " << x;
}

void ExpectExactFractions(const Exercise& exercise, const Working& working)
{
    const auto& q = std::get<QuotientWorking>(working.steps);
    const auto a = static_cast<std::int64_t>(exercise.z1.re), b = static_cast<std::int64_t>(exercise.z1.im);
    const auto c = static_cast<std::int64_t>(exercise.z2.re), d = static_cast<std::int64_t>(exercise.z2.im);
    const std::int64_t norm = c * c + d * d;
    ASSERT_EQ(q.divisorNorm, static_cast<double>(norm));
    const std::int64_t numerators[] = {a * c + b * d, b * c - a * d};
    const Fraction fractions[] = {q.re, q.im};
    const double parts[] = {working.result.re, working.result.im};
    const double rounded[] = {working.rounded.re, working.rounded.im};
    for (int i = 0; i < 2; ++i) {
        const Fraction& f = fractions[i];
        ASSERT_GT(f.denominator, 0) << exercise.question;
        EXPECT_EQ(std::gcd(f.numerator, f.denominator), 1) << exercise.question;
        EXPECT_EQ(norm % f.denominator, 0) << exercise.question;
        EXPECT_EQ(f.numerator * norm, numerators[i] * f.denominator) << exercise.question;
        EXPECT_TRUE(FractionIsClose(f, parts[i])) << exercise.question;
        // A tie at the fourth decimal of the fraction is one of the Solution as well, which
        // the rounding slip relies on.
        const bool fractionTie = (2000 * f.numerator) % f.denominator == 0
            && (2000 * f.numerator / f.denominator) % 2 != 0;
        const double thousandfold = 1000.0 * parts[i];
        EXPECT_EQ(fractionTie, thousandfold - std::floor(thousandfold) == 0.5) << exercise.question;
        // The decimals the working shows come from the fraction, to the last judged digit.
        EXPECT_PRED_FORMAT2(SameDouble, static_cast<double>(ThousandthsNearest(f.numerator, f.denominator)) / 1000.0,
                            rounded[i])
            << exercise.question;
    }
}

// The working's last step is the drill's Solution, bit for bit, and its rounded form the
// Solution CheckAnswer leaves.
TEST(WorkingOf, EndsAtTheSolutionOfEveryGeneratedExercise)
{
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        SeedRandom(seed);
        for (const char op : {'+', '-', 'x', ':'}) {
            const Exercise exercise = GenerateQuestion(1, {op, ' ', ' ', ' '});
            ASSERT_EQ(SymbolOf(exercise.op), op);
            const Working working = WorkingOf(exercise);
            EXPECT_EQ(SymbolOf(working.op), op);
            ExpectSameComplex(working.z1, exercise.z1);
            ExpectSameComplex(working.z2, exercise.z2);
            ExpectSameComplex(working.result, exercise.solution);
            Complex checked = exercise.solution;
            CheckAnswer("", checked);
            ExpectSameComplex(working.rounded, checked);
            if (op == 'x') {
                const auto& p = std::get<ProductWorking>(working.steps);
                ExpectSameComplex({p.re, p.im}, exercise.solution);
            } else if (op == ':') {
                ExpectExactFractions(exercise, working);
            } else {
                const auto& s = std::get<PartwiseWorking>(working.steps);
                ExpectSameComplex({s.re.result, s.im.result}, exercise.solution);
            }
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// Every quotient the drill can ask, so that the fraction and its decimals agree everywhere.
TEST(WorkingOf, FractionsOfEveryPossibleQuotient)
{
    for (int a = -20; a <= 20; ++a)
        for (int b = -20; b <= 20; ++b)
            for (int c = -20; c <= 20; ++c)
                for (int d = -20; d <= 20; ++d) {
                    const Exercise exercise = ExerciseOf(':', {double(a), double(b)}, {double(c), double(d)});
                    if (a == 0 || b == 0 || c == 0 || d == 0
                        || !AcceptedSolution(Operation::Division, exercise.z1, exercise.z2))
                        continue;
                    ExpectExactFractions(exercise, WorkingOf(exercise));
                    if (::testing::Test::HasFailure())
                        return;
                }
}

} // namespace
} // namespace velmora
