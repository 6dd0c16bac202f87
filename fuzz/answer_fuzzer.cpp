// Arbitrary bytes as a typed answer. Besides surviving any input under the sanitizers,
// the check must judge right an answer equal to its own reading, exactly when both parts
// have a three-decimal value, and must leave the Solution rounded.
#include "answer.h"
#include "number_reading.h"
#include "three_decimal_rounding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLargestInput = std::size_t{1} << 20;

double RoundedOrSame(double x) { return velmora::RoundedToThreeDecimals(x).value_or(x); }

bool SameOrBothNan(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kLargestInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    static_cast<void>(velmora::ReadNumber(text));
    static_cast<void>(velmora::StringToComplex(text));

    const std::string normalised = velmora::NormalisedAnswer(text);
    if (normalised.find_first_of(" ,") != std::string::npos)
        std::abort();

    const velmora::Complex reading = velmora::StringToComplex(normalised);
    velmora::Complex solution = reading;
    const bool right = velmora::CheckAnswer(text, solution);
    const bool roundable = velmora::RoundedToThreeDecimals(reading.re) && velmora::RoundedToThreeDecimals(reading.im);
    if (right != roundable)
        std::abort();
    if (!SameOrBothNan(solution.re, RoundedOrSame(reading.re)) || !SameOrBothNan(solution.im, RoundedOrSame(reading.im)))
        std::abort();
    return 0;
}
