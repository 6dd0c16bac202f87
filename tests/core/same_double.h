#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace velmora {

// For EXPECT_PRED_FORMAT2: the same double bit for bit, so that the sign of a zero
// counts, with any NaN matching any NaN. Failures print both values as hex floats.
inline ::testing::AssertionResult SameDouble(const char* actualExpression, const char* expectedExpression,
                                             double actual, double expected)
{
    const bool same = (std::isnan(actual) && std::isnan(expected))
        || std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
    if (same)
        return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << std::hexfloat << actualExpression << " is " << actual << ", " << expectedExpression << " is "
            << expected;
    return ::testing::AssertionFailure() << message.str();
}

} // namespace velmora
