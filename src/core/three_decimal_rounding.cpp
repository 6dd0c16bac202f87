#include "three_decimal_rounding.h"

#include <cstdint>

namespace velmora {

namespace {

constexpr double kScale = 1000.0;
constexpr double kTwoToThe63 = 0x1p63;

} // namespace

std::optional<double> RoundedToThreeDecimals(double x) noexcept
{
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
