#include "complex.h"

#include "complex_text.h"
#include "question.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

struct TextCase {
    Complex z;
    const char* text;
    const char* why;
};

// A new row is picked up by three tests, so its text must hold in any numeric locale. A decimal
// literal stands for the nearest double, which decides the rows near a half: 1.00000005 is stored
// slightly below it, and the two hex rows lie on either side of the point where raising starts.
const TextCase kTextCases[] = {
    {{0, 0}, "0", "both parts zero"},
    {{0.00000009, -0.00000009}, "0", "both parts below the threshold, neither exactly zero"},
    {{1e-7, 0}, "0.0000001", "exactly the threshold is not zero; its double lies just below 1e-7"},
    {{3, -1}, "3-i", "imaginary magnitude one writes as a bare i"},
    {{0, 1}, "i", "no real part, positive unit"},
    {{0, -1}, "-i", "no real part, negative unit"},
    {{0, -20}, "-20i", "no real part keeps the minus sign"},
    {{-2, 0}, "-2", "no imaginary tail"},
    {{5, 0.00000005}, "5", "an imaginary part below the threshold is dropped"},
    {{1, 1}, "1+i", "plus sign between the parts"},
    {{-20, -20}, "-20-20i", "both negative"},
    {{1.5, 2.25}, "1.5+2.25i", "trailing zeros trimmed"},
    {{-0.5, -0.125}, "-0.5-0.125i", "magnitudes below one keep their leading zero"},
    {{100, -100}, "100-100i", "zeros before the point stay"},
    {{0.001, -0.999}, "0.001-0.999i", "three-decimal values as the drill shows them"},
    {{2, 1.00000001}, "2+1i", "not exactly one: the digits stay although they trim to 1"},
    {{2.99999999, 0}, "3", "rounding carries into the integer digits"},
    {{9.99999996, 0}, "10", "a carry adds an integer digit"},
    {{0.99999999, 0}, "1", "a carry out of the decimals of a number below one"},
    {{12.34567891, 0}, "12.3456789", "the eighth decimal 1 is cut"},
    {{1.00000005, 0}, "1.0000001", "stored just below the half, raised by the 4-9s rule"},
    {{0x1.000000d6bf945p+0, 0}, "1.0000001", "1.0000000499999981: the 4-9s rule with an 8 second-last also raises"},
    {{0x1.000000d6bf944p+0, 0}, "1", "1.0000000499999979: a 7 second-last does not"},
    {{2.00000015, 0}, "2.0000002", "a half in the eighth decimal as typed"},
    {{0.00000015, 0}, "0.0000002", "the same below one"},
    {{1.00000004, 0}, "1", "below the half: cut"},
    {{1.00000006, 0}, "1.0000001", "the first dropped digit 6 raises"},
    {{-400.0 / 530.0, -190.0 / 530.0}, "-0.754717-0.3584906i", "a quotient result, 17 digits"},
    {{123456789012.5, 0}, "123456789012.5", "a large non-integral value"},
    {{1e20, 0}, "100000000000000000000", "a huge part writes every integer digit"},
};

TEST(ComplexToString, WritesTheShortForm)
{
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(ComplexToString(c.z), c.text) << c.why;
    // The largest double: its 17 digits, then zeros up to the point.
    EXPECT_EQ(ComplexToString({0x1.fffffffffffffp+1023, 0}), "17976931348623157" + std::string(292, '0'));
}

// Whole-number parts skip the 17-digit expansion; every operand the drill can show must
// still read exactly as the rule writes it.
TEST(ComplexToString, WritesEveryDrillOperand)
{
    for (int re = -20; re <= 20; ++re)
        for (int im = -20; im <= 20; ++im) {
            // The expected text built below has both parts in every case, so the axes are left
            // out; 40 x 40 = 1600 operands remain.
            if (re == 0 || im == 0)
                continue;
            const int magnitude = im < 0 ? -im : im;
            // std::to_string brings the real part's own minus, while the imaginary sign is written
            // apart from its magnitude: re = -3, im = -1 gives "-3", "-", nothing for the 1, then
            // "i".
            const std::string expected = std::to_string(re) + (im < 0 ? "-" : "+")
                + (magnitude == 1 ? "" : std::to_string(magnitude)) + "i";
            EXPECT_EQ(ComplexToString({double(re), double(im)}), expected);
        }
}

// The exact integer way to a part's text, where it applies, against the general way through
// std::to_chars; fails on the first part that differs.
::testing::AssertionResult BothWaysWriteAlike(double magnitude)
{
    // The writers get a start pointer but no size, so the buffers must be large enough for the
    // longest text; the largest double alone has 309 digits before the point.
    std::array<char, 400> exact;
    std::array<char, 400> general;
    const char* const exactEnd = WriteTrimmedFixedExact(exact.data(), magnitude);
    // A null end means that the exact way declines this magnitude, which must be known before the
    // length is computed from it.
    if (!exactEnd)
        return ::testing::AssertionFailure() << std::hexfloat << magnitude << " is outside the exact way's range";
    const std::string_view exactText(exact.data(), static_cast<std::size_t>(exactEnd - exact.data()));
    const std::string_view generalText(
        general.data(), static_cast<std::size_t>(WriteTrimmedFixedGeneral(general.data(), magnitude) - general.data()));
    if (exactText != generalText)
        return ::testing::AssertionFailure()
            << std::hexfloat << magnitude << " writes " << exactText << " exactly but " << generalText << " in general";
    return ::testing::AssertionSuccess();
}

TEST(ComplexToString, BothWaysWriteTheTableAlike)
{
    // A part outside the exact way's half-open range would fail in BothWaysWriteAlike without
    // showing any difference in text, so it is filtered out here. Both writers take a magnitude,
    // hence the fabs.
    for (const TextCase& c : kTextCases)
        for (const double part : {c.z.re, c.z.im})
            if (std::fabs(part) >= kExactFixedLow && std::fabs(part) < kExactFixedHigh) {
                EXPECT_TRUE(BothWaysWriteAlike(std::fabs(part))) << c.why;
            }
}

// The results the drill can show, through both ways: of the operand pairs with whole parts
// -20..-1, 1..20 that the generator accepts, every quotient and every seventh sum,
// difference and product (whole numbers all, so a sample is plenty and keeps the test
// quick under the sanitizers). The exact way must cover each written part and agree with
// the general one byte for byte.
TEST(ComplexToString, BothWaysWriteTheDrillResultsAlike)
{
    std::vector<double> parts;
    for (int m = -20; m <= 20; ++m)
        if (m != 0)
            parts.push_back(m);
    for (const char op : {'+', '-', 'x', ':'}) {
        const long stride = op == ':' ? 1 : 7;
        long pair = 0;
        for (const double a : parts)
            for (const double b : parts)
                for (const double c : parts)
                    for (const double d : parts) {
                        if (pair++ % stride != 0)
                            continue;
                        const std::optional<Complex> result = AcceptedSolution(*OperationOfSymbol(op), {a, b}, {c, d});
                        if (!result)
                            continue;
                        for (const double part : {result->re, result->im}) {
                            if (std::fabs(part) < kExactFixedLow)
                                continue;
                            ASSERT_TRUE(BothWaysWriteAlike(std::fabs(part)))
                                << "(" << a << "," << b << ") " << op << " (" << c << "," << d << ")";
                        }
                    }
    }
}

TEST(ComplexToString, WritesNonFinitePartsInPlace)
{
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    // NaN takes a plus between the parts, and a zero part drops out as it does beside finite
    // numbers: {-inf, 0} has no tail and {0, nan} no leading "0+".
    EXPECT_EQ(ComplexToString({inf, -inf}), "inf-infi");
    EXPECT_EQ(ComplexToString({-inf, 0}), "-inf");
    EXPECT_EQ(ComplexToString({nan, nan}), "nan+nani");
    EXPECT_EQ(ComplexToString({0, nan}), "nani");
}

TEST(ComplexToString, IgnoresACommaDecimalLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    }
    // A failed setlocale leaves the locale as it was, so there is nothing to restore on this path.
    if (!comma)
        GTEST_SKIP() << "no comma-decimal locale installed (./test.sh generates de_DE.UTF-8)";
    // EXPECT lets the loop run on after a failure and reach the restore below; an ASSERT would
    // return with the comma locale still set for later tests.
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(ComplexToString(c.z), c.text) << c.why << " under " << comma;
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct QuotientCase {
    Complex dividend;
    Complex divisor;
    Complex quotient;
    const char* why;
};

TEST(ComplexArithmetic, QuotientFollowsSmithsGrouping)
{
    // Hex results fix the last bit, so a formula that is equal on paper but rounds elsewhere can
    // fail. On paper the last row is (-7+17i)(1-3i) / 10 = (44+38i) / 10.
    const QuotientCase cases[] = {
        {{19, -3},
         {-19, 13},
         {-0x1.826a439f656f2p-1, -0x1.6f1826a439f65p-2},
         "first branch, |c| > |d|: -400/530 - (190/530)i as the grouping rounds it"},
        {{3, 1}, {1, 1}, {2, -1}, "a tie takes the second branch and is exact"},
        {{1, 0}, {0, 1}, {0, -1}, "1 / i is exactly -i"},
        {{-7, 17}, {1, 3}, {0x1.199999999999ap+2, 0x1.e666666666666p+1}, "second branch, 4.4 + 3.8i"},
    };
    for (const QuotientCase& c : cases) {
        const Complex q = c.dividend / c.divisor;
        // EXPECT_EQ on doubles allows no rounding error, yet it takes -0 and 0 as equal, so the
        // sign of a zero part is not checked.
        EXPECT_EQ(q.re, c.quotient.re) << c.why;
        EXPECT_EQ(q.im, c.quotient.im) << c.why;
    }
}

TEST(ComplexArithmetic, SumDifferenceProduct)
{
    const Complex a{3, -1}, b{-2, 5};
    const Complex sum = a + b, difference = a - b, product = a * b;
    EXPECT_EQ(sum.re, 1);
    EXPECT_EQ(sum.im, 4);
    EXPECT_EQ(difference.re, 5);
    EXPECT_EQ(difference.im, -6);
    EXPECT_EQ(product.re, -1);
    EXPECT_EQ(product.im, 17);
}

TEST(ComplexArithmetic, ZeroDivisorGivesWhatIeeeGives)
{
    const Complex q = Complex{1, 1} / Complex{0, 0};
    EXPECT_TRUE(std::isnan(q.re));
    EXPECT_TRUE(std::isnan(q.im));
}

struct EqualityCase {
    Complex l;
    Complex r;
    bool equal;
    const char* why;
};

TEST(ComplexArithmetic, NearlyEqual)
{
    // The rows fit a tolerance of 1e-12 times the magnitude, but at least 1e-12: at 1000 it is
    // 1e-9, so a gap of 5e-10 passes. Doubles near 1000 are about 1.1e-13 apart, so the sum in
    // that row keeps its gap.
    const EqualityCase cases[] = {
        {{0, 0}, {1e-12, 0}, true, "the absolute floor 1e-12"},
        {{0, 0}, {2e-12, 0}, false, "beyond the absolute floor"},
        {{1000, 0}, {1000 + 5e-10, 0}, true, "relative: 1e-9 at magnitude 1000"},
        {{1, 0}, {1 + 2e-12, 0}, false, "at magnitude 1 the tolerance is 1e-12"},
        {{4, 2}, {4, 3}, false, "equal real parts, imaginary parts differ"},
        {{4, 2}, {4, 2}, true, "identical"},
        {{std::nan(""), 0}, {std::nan(""), 0}, false, "NaN equals nothing"},
    };
    for (const EqualityCase& c : cases)
        EXPECT_EQ(NearlyEqual(c.l, c.r), c.equal) << c.why;
}

} // namespace
} // namespace velmora
