#pragma once

#include <optional>

namespace velmora {

// The three-decimal value of x: n / 1000 for the whole number n nearest to p = 1000 × x
// (the product rounded to a double first), a tie going to the even n, never away from
// zero. The result is exactly double(n) / 1000.0.
//
// The rule is defined only where p lies in [-2^63, 2^63), the signed 64-bit range of n:
// for a NaN, an infinity or an x of magnitude beyond about 9.22e15 there is no result.
// The product and the quotient are rounded by the floating-point environment's mode,
// which the program leaves at the default (to nearest), and so is the rounding to a whole
// number, done in doubles as below. Never throws; no float-to-integer conversion.
// Inline, as the answer check rounds four parts each time and is worth keeping cheap.
inline std::optional<double> RoundedToThreeDecimals(double x) noexcept
{
    constexpr double kScale = 1000.0;
    constexpr double kTwoToThe52 = 0x1p52;
    constexpr double kTwoToThe63 = 0x1p63;

    const double p = kScale * x;
    // Written so that a NaN fails it too.
    if (!(p >= -kTwoToThe63 && p < kTwoToThe63))
        return std::nullopt;

    // From 2^52 on every double is whole, so there p is n already. Below, p + 2^52 lies in
    // [2^52, 2^53), where the doubles are the whole numbers: the addition rounds p to the
    // nearest one, a tie to the even one as 2^52 is even, and taking 2^52 off again is exact.
    // Negative p mirrors that; a result of zero is +0, as the integer 0 converts.
    double n = p;
    if (p >= 0 && p < kTwoToThe52)
        n = (p + kTwoToThe52) - kTwoToThe52;
    else if (p < 0 && p > -kTwoToThe52)
        n = (p - kTwoToThe52) + kTwoToThe52;
    return n / kScale;
}

} // namespace velmora
