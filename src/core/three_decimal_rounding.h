#pragma once

#include <optional>

namespace velmora {

// The three-decimal value of x: n / 1000 for the whole number n nearest to p = 1000 × x
// (the product rounded to a double first), a tie going to the even n, never away from
// zero. The result is exactly double(n) / 1000.0, so two rounded values are equal exactly
// when their n are (for |n| below 2^53).
//
// The rule is defined only where p lies in [-2^63, 2^63), the signed 64-bit range of n:
// for a NaN, an infinity or an x of magnitude beyond about 9.22e15 there is no result.
// The product and the quotient are rounded by the floating-point environment's mode,
// which the program leaves at the default (to nearest); the rounding to an integer is
// exact logic of its own. Never throws; no float-to-integer conversion out of range.
std::optional<double> RoundedToThreeDecimals(double x) noexcept;

} // namespace velmora
