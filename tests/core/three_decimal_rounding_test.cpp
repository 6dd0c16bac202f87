/*
 * Checks rounding to three decimals as a double: the thousandfold goes to the nearest integer, a
 * tie to the even one, and is divided by 1000 again. One table holds results that must match bit
 * for bit, the other inputs whose thousandfold does not fit a signed 64-bit integer and which must
 * give no result.
 */
#include "three_decimal_rounding.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace velmora {
namespace {

struct RoundingCase {
    double x;
    double rounded;
    const char* why;
};

TEST(RoundedToThreeDecimals, TiesGoToTheEvenThousandth)
{
    // What counts as a tie is decided on the double product, not on the decimal as written: 0.3325
    // gives exactly 332.5 and goes to 0.332, but 2.0005 gives slightly more than 2000.5 and goes
    // up to 2.001.
    const RoundingCase cases[] = {
        {0.3335, 0x1.5604189374bc7p-2, "1000 x 0.3335 is exactly 333.5: up to the even 334"},
        {0.3325, 0x1.53f7ced916873p-2, "332.5: down to the even 332"},
        {-0.3325, -0x1.53f7ced916873p-2, "-332.5: toward zero to the even -332, not away from it"},
        {-0.3335, -0x1.5604189374bc7p-2, "-333.5: to the even -334"},
        {1.0005, 1, "its thousandfold is exactly 1000.5: down to 1000"},
        {2.0005, 0x1.0020c49ba5e35p+1, "its thousandfold comes out just above 2000.5"},
        {0.0005, 0, "0.5 goes to 0"},
        {0.0015, 0x1.0624dd2f1a9fcp-9, "1.5 goes to 2"},
        {0x1.89374bc6a7ef9p-10, 0x1.0624dd2f1a9fcp-10, "the double below 0.0015: 1.4999999999999998 goes to 1"},
        {1.0 / 3.0, 0x1.54fdf3b645a1dp-2, "one third: 0.333"},
        {2.0 / 3.0, 0x1.55810624dd2f2p-1, "two thirds: 0.667"},
        {-1.0 / 3.0, -0x1.54fdf3b645a1dp-2, "minus one third: -0.333"},
        {-0.0005, 0, "-0.5 goes to the integer 0, which is +0"},
        {4e-320, 0, "a subnormal"},
        {0x1.0624dd2f1a9fdp+41, 0x1.0624dd2f1a9fcp+41, "a thousandfold of 2^51 + 0.5, a tie: down to the even 2^51"},
        {0x1.0624dd2f1a9ffp+41, 0x1.0624dd2f1aap+41, "2^51 + 1.5, a tie: up to the even 2^51 + 2"},
        {5000000000000.25, 5000000000000.25, "a thousandfold beyond 2^52 is whole already"},
        {9.2e15, 9.2e15, "a thousandfold just below 2^63"},
        {-0x1.0624dd2f1a9fcp+53, -0x1.0624dd2f1a9fcp+53, "a thousandfold of exactly -2^63 is in range"},
    };
    for (const RoundingCase& c : cases) {
        const std::optional<double> rounded = RoundedToThreeDecimals(c.x);
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(rounded.has_value()) << c.why;
        // EXPECT_EQ would accept -0 for 0, so the row for -0.0005 needs SameDouble.
        EXPECT_PRED_FORMAT2(SameDouble, *rounded, c.rounded) << c.why;
    }
}

TEST(RoundedToThreeDecimals, NoResultOutsideTheIntegerRange)
{
    // The range is lopsided: -2^63 is a valid integer and stands in the table above, while +2^63
    // is one too many and belongs here.
    const double outside[] = {
        0x1.0624dd2f1a9fcp+53, // a thousandfold of exactly 2^63
        9.3e15,                // a thousandfold past 2^63
        1e20,                  // far past it, either sign
        -1e20,
        HUGE_VAL, // infinities and NaN have no thousandth at all
        -HUGE_VAL,
        std::nan(""),
        0x1.fffffffffffffp+1023, // the largest double
    };
    for (const double x : outside)
        EXPECT_FALSE(RoundedToThreeDecimals(x).has_value()) << std::hexfloat << x;
}

} // namespace
} // namespace velmora
