// Pairs of doubles taken from the input bytes. Any pair must write as ASCII without a
// crash. A finite pair writes in the shape R, R+Ii, R-Ii, Ii, -Ii or 0, each written part
// without leading or trailing zeros and reading back within half a unit of its seventh
// decimal (and of what the 17-digit expansion under it may move: at most 21 units of its
// last digit). Folded into the drill's range, the rounded value as shown must be judged
// right against the Solution it came from: the promise a user relies on. And wherever the
// exact integer way to a part's text applies, it writes what the general way writes, on
// the parts and on values placed at the rounding rule's edges. The three-decimal rounding
// gives what the rule worked out on the integers behind the doubles gives (exact_rules.h),
// on every part and on values whose thousandfold is a half, a quarter or a whole number,
// from the smallest up to the ends of the 64-bit range.
#include "answer.h"
#include "complex.h"
#include "complex_text.h"
#include "exact_rules.h"
#include "three_decimal_rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The drill's parts stay well within this magnitude.
constexpr double kDrillRange = 1000.0;
constexpr double kZeroThreshold = 1e-7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckTextForm(const velmora::Complex& z)
{
    const std::string text = velmora::ComplexToString(z);
    if (text.empty())
        std::abort();
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 128)
            std::abort();
}

// The written part of |x| that starts at `at`: whole digits without a leading zero, then
// maybe a point and one to seven decimals not ending in 0. Returns its end.
std::size_t CheckWrittenPart(const std::string& text, std::size_t at, double magnitude)
{
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    if (end == at || (end - at > 1 && text[at] == '0'))
        std::abort();
    if (end < text.size() && text[end] == '.') {
        const std::size_t point = end++;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        if (end - point - 1 < 1 || end - point - 1 > 7 || text[end - 1] == '0')
            std::abort();
    }
    double value = 0.0;
    std::from_chars(text.data() + at, text.data() + end, value);
    // Both lie within a factor of two of each other, so the difference is exact.
    if (!(std::fabs(value - magnitude) <= 0.5e-7 + 3e-15 * magnitude))
        std::abort();
    return end;
}

void CheckShape(const velmora::Complex& z)
{
    const std::string text = velmora::ComplexToString(z);
    const bool reWritten = std::fabs(z.re) >= kZeroThreshold;
    const bool imWritten = std::fabs(z.im) >= kZeroThreshold;
    if (!reWritten && !imWritten) {
        if (text != "0")
            std::abort();
        return;
    }
    std::size_t at = 0;
    if (reWritten) {
        if (z.re < 0 && text[at++] != '-')
            std::abort();
        at = CheckWrittenPart(text, at, std::fabs(z.re));
    }
    if (imWritten) {
        if (z.im < 0 || reWritten) {
            if (at >= text.size() || text[at++] != (z.im < 0 ? '-' : '+'))
                std::abort();
        }
        if (std::fabs(z.im) != 1.0)
            at = CheckWrittenPart(text, at, std::fabs(z.im));
        if (at >= text.size() || text[at++] != 'i')
            std::abort();
    }
    if (at != text.size())
        std::abort();
}

void CheckBothWaysAgree(double magnitude)
{
    std::array<char, 400> exact;
    std::array<char, 400> general;
    const char* const exactEnd = velmora::WriteTrimmedFixedExact(exact.data(), magnitude);
    if (!exactEnd)
        return;
    const char* const generalEnd = velmora::WriteTrimmedFixedGeneral(general.data(), magnitude);
    if (exactEnd - exact.data() != generalEnd - general.data()
        || std::memcmp(exact.data(), general.data(), static_cast<std::size_t>(exactEnd - exact.data())) != 0)
        std::abort();
}

// Values of up to 15 digits with a half in the eighth decimal, as typed and so as stored,
// one step either side: where the rounding rule decides between cutting and raising.
void CheckBothWaysAgreeAtTheRuleEdges(double x)
{
    const auto digits = static_cast<double>(std::bit_cast<std::uint64_t>(x) % 1'000'000'000'000'000);
    for (const double edge : {(digits + 0.5) / 1e8, (digits + 0.5) / 1e7, digits / 1e8}) {
        CheckBothWaysAgree(edge);
        CheckBothWaysAgree(std::nextafter(edge, 0.0));
        CheckBothWaysAgree(std::nextafter(edge, HUGE_VAL));
    }
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void CheckRounding(double x)
{
    const std::optional<double> rounded = velmora::RoundedToThreeDecimals(x);
    const std::optional<double> expected = velmora::fuzz::RoundToThreeDecimalsByRule(x);
    if (rounded.has_value() != expected.has_value() || (rounded && !SameBits(*rounded, *expected)))
        std::abort();
}

// x and the two doubles either side of it, both signs.
void CheckRoundingAround(double x)
{
    for (const double sign : {1.0, -1.0}) {
        double near = sign * x;
        for (int step = 0; step < 2; ++step)
            near = std::nextafter(near, -HUGE_VAL);
        for (int step = 0; step < 5; ++step) {
            CheckRounding(near);
            near = std::nextafter(near, HUGE_VAL);
        }
    }
}

// Thousandfolds k + 1/2, k + 1/4 and k, with k of 0 to 52 bits taken from x, so that ties
// fall on even and odd k alike and come up to 2^52, and a half scaled up to the 2^63 end of
// the rule's range. Each is divided by 1000 and its neighbours tried too, as not every such
// quotient gives back the thousandfold it came from.
void CheckRoundingAtTies(double x)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int width = static_cast<int>(bits >> 58);
    const std::uint64_t k = (bits & ((std::uint64_t{1} << 52) - 1)) >> (52 - std::min(width, 52));
    const double whole = static_cast<double>(k);
    for (const double p : {whole + 0.5, whole + 0.25, whole, std::ldexp(whole + 0.5, std::max(width - 52, 0))})
        CheckRoundingAround(p / 1000.0);
    CheckRoundingAround(0x1p63 / 1000.0);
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
        if (std::isfinite(z.re) && std::isfinite(z.im)) {
            const velmora::Complex folded{std::fmod(z.re, kDrillRange), std::fmod(z.im, kDrillRange)};
            CheckShape(z);
            CheckShape(folded);
            CheckShownSolutionIsRight(folded);
            for (const double part : {z.re, z.im, folded.re, folded.im})
                CheckBothWaysAgree(std::fabs(part));
        }
        for (const double part : {z.re, z.im})
            CheckRounding(part);
        CheckRoundingAtTies(z.im);
        CheckBothWaysAgreeAtTheRuleEdges(z.re);
    }
    return 0;
}
