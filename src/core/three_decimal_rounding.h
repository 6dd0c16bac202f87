#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// The three-decimal value of x: n / 1000 for the whole number n nearest to p = 1000 × x
// (the product rounded to a double first), a tie going to the even n, never away from
// zero. The result is exactly double(n) / 1000.0.
//
// The rule is defined only where p lies in [-2^63, 2^63), the signed 64-bit range of n:
// for a NaN, an infinity or an x of magnitude beyond about 9.22e15 there is no result.
// The product and the quotient are rounded by the floating-point environment's mode,
// which the program leaves at the default (to nearest); the rounding to an integer is
// exact logic of its own. Never throws; no float-to-integer conversion out of range.
// Inline, as the answer check rounds four parts each time and is worth keeping cheap.
inline std::optional<double> RoundedToThreeDecimals(double x) noexcept
{
    constexpr double kScale = 1000.0;
    constexpr double kTwoToThe63 = 0x1p63;

    const double p = kScale * x;
    // Written so that a NaN fails it too.
    if (!(p >= -kTwoToThe63 && p < kTwoToThe63))
        return std::nullopt;

    // Truncation toward zero, in range by the test above. From 2^52 on every double is a
    // whole number, so there p is n already; below, p and its truncation share the grid of
    // p's last bit, so the fraction is exact and lies in (-1, 1) with the sign of p.
    std::int64_t n = static_cast<std::int64_t>(p);
    const double fraction = p - static_cast<double>(n);
    const bool nOdd = (n & 1) != 0;
    if (fraction > 0.5 || (fraction == 0.5 && nOdd))
        ++n;
    else if (fraction < -0.5 || (fraction == -0.5 && nOdd))
        --n;
    // |n| <= 2^52 whenever it moved, and otherwise it equals p: the conversion is exact.
    return static_cast<double>(n) / kScale;
}

} // namespace velmora
