// Pairs of doubles taken from the input bytes. Any pair must write as ASCII without a
// crash; folded into the drill's range, the rounded value as shown must be judged right
// against the Solution it came from: the promise a user relies on.
#include "answer.h"
#include "complex.h"
#include "three_decimal_rounding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The drill's parts stay well within this magnitude.
constexpr double kDrillRange = 1000.0;

void CheckTextForm(const velmora::Complex& z)
{
    const std::string text = velmora::ComplexToString(z);
    if (text.empty())
        std::abort();
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 128)
            std::abort();
}

void CheckShownSolutionIsRight(const velmora::Complex& solution)
{
    const std::optional<double> re = velmora::RoundedToThreeDecimals(solution.re);
    const std::optional<double> im = velmora::RoundedToThreeDecimals(solution.im);
    if (!re || !im)
        std::abort();
    velmora::Complex checked = solution;
    if (!velmora::CheckAnswer(velmora::ComplexToString({*re, *im}), checked))
        std::abort();
    if (checked.re != *re || checked.im != *im)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kPairSize = 2 * sizeof(double);
    for (std::size_t offset = 0; offset < size; offset += kPairSize) {
        unsigned char bytes[kPairSize] = {};
        std::memcpy(bytes, data + offset, size - offset < kPairSize ? size - offset : kPairSize);
        velmora::Complex z;
        std::memcpy(&z.re, bytes, sizeof(double));
        std::memcpy(&z.im, bytes + sizeof(double), sizeof(double));

        CheckTextForm(z);
        if (std::isfinite(z.re) && std::isfinite(z.im))
            CheckShownSolutionIsRight({std::fmod(z.re, kDrillRange), std::fmod(z.im, kDrillRange)});
    }
    return 0;
}
