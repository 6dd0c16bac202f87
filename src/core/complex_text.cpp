#include "complex_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

namespace velmora {

namespace {

constexpr double kZeroThreshold = 1e-7;
constexpr int kDecimals = 7;
constexpr int kSignificantDigits = 17;

// 309 integer digits for the largest double, seven decimals, a carry digit and slack.
constexpr std::size_t kMaxFixedDigits = 330;

bool IsZeroPart(double x) { return std::fabs(x) < kZeroThreshold; }

// Whether the digits cut off after the seventh decimal raise the last kept one. Besides
// the plain half-up rule, a dropped run that reads 4, 9...9, then 8 or 9, then anything
// also raises: that is how a half typed in the eighth decimal looks once stored as the
// double just below it (1.00000005 is 1.0000000499999999...).
bool RaisesLastKeptDigit(const char* dropped, int count)
{
    if (count <= 0)
        return false;
    if (dropped[0] >= '5')
        return true;
    return count >= 4 && dropped[0] == '4'
        && std::all_of(dropped + 1, dropped + count - 2, [](char c) { return c == '9'; })
        && (dropped[count - 2] == '8' || dropped[count - 2] == '9');
}

__extension__ typedef unsigned __int128 UInt128;

template <std::size_t N>
constexpr std::array<std::uint64_t, N> Powers(std::uint64_t base)
{
    std::array<std::uint64_t, N> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < N; ++i)
        powers[i] = powers[i - 1] * base;
    return powers;
}

constexpr auto kPowersOfTen = Powers<kSignificantDigits + 1>(10);
// 5^24 < 2^56, so a 53-bit significand times any of them fits in 128 bits.
constexpr auto kPowersOfFive = Powers<25>(5);

// For each count of dropped digits, the least value of that run which raises the last kept
// digit: a 5 followed by zeros, less 20 from four digits on, where the run 4, 9...9, then 8
// or 9, then anything starts (4980 for four digits).
constexpr std::array<std::uint64_t, kSignificantDigits + 1> kLeastRaisingRun = [] {
    std::array<std::uint64_t, kSignificantDigits + 1> runs{};
    for (std::size_t count = 1; count < runs.size(); ++count)
        runs[count] = 5 * kPowersOfTen[count - 1] - (count >= 4 ? 20 : 0);
    return runs;
}();

// The 17 significant digits of `magnitude` (normal, below 2^1023) as a whole number of
// exactly 17 digits, rounded to nearest with ties to even as std::to_chars rounds them,
// and the power of ten of the first digit; needs 5^(16 - that power) in kPowersOfFive. The
// magnitude is m × 2^e exactly, so m × 5^q × 2^(e + q) is its 10^q-fold: one 64×64-bit
// multiply, and a shift whose cut-off bits decide the rounding.
struct SeventeenDigits {
    std::uint64_t digits;
    int exponent;
};

SeventeenDigits ExpandToSeventeenDigits(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = biasedExponent - 1075;

    // 1233 / 2^12 is log10(2) closely enough for every exponent in range: the power of ten
    // of the first digit is this or one more.
    int exponent = ((biasedExponent - 1023) * 1233) >> 12;
    const auto scale = [&](int power) {
        const int q = kSignificantDigits - 1 - power;
        return std::pair{UInt128{significand} * kPowersOfFive[static_cast<std::size_t>(q)], -(binaryExponent + q)};
    };
    auto [scaled, shift] = scale(exponent);
    if ((scaled >> shift) >= kPowersOfTen[kSignificantDigits]) {
        ++exponent;
        std::tie(scaled, shift) = scale(exponent);
    }

    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    const UInt128 cutOff = scaled & ((UInt128{1} << shift) - 1);
    const UInt128 half = UInt128{1} << (shift - 1);
    if (cutOff > half || (cutOff == half && (digits & 1) != 0))
        ++digits;
    // Rounding up to 10^17 makes the digits 1 followed by zeros, one power higher.
    if (digits == kPowersOfTen[kSignificantDigits]) {
        digits = kPowersOfTen[kSignificantDigits - 1];
        ++exponent;
    }
    return {digits, exponent};
}

} // namespace

char* WriteTrimmedFixedExact(char* out, double magnitude) noexcept
{
    if (!(magnitude >= kExactFixedLow && magnitude < kExactFixedHigh))
        return nullptr;
    // In this range the first digit's power lies in [-8, 7], or 8 after a carry, so 1 to 17
    // digits are dropped after the seventh decimal.
    const auto [digits, exponent] = ExpandToSeventeenDigits(magnitude);
    const auto dropped = static_cast<std::size_t>(kSignificantDigits - (exponent + 1 + kDecimals));
    std::uint64_t sevenths = digits / kPowersOfTen[dropped];
    if (digits % kPowersOfTen[dropped] >= kLeastRaisingRun[dropped])
        ++sevenths;

    constexpr std::uint64_t kUnit = 10'000'000;
    out = std::to_chars(out, out + 20, sevenths / kUnit).ptr;
    if (const std::uint64_t decimals = sevenths % kUnit; decimals != 0) {
        // Writing a number one digit longer gives the leading zeros; its first digit makes way
        // for the point.
        char* const point = out;
        out = std::to_chars(point, point + 8, decimals + kUnit).ptr;
        *point = '.';
        while (out[-1] == '0')
            --out;
    }
    return out;
}

char* WriteTrimmedFixedGeneral(char* out, double magnitude) noexcept
{
    // The 17 significant digits, rounded to nearest with ties to even by std::to_chars
    // (exact and locale-free), as "d.dddddddddddddddde+XX".
    std::array<char, 32> scientific;
    const char* const scientificEnd = std::to_chars(scientific.data(), scientific.data() + scientific.size(), magnitude,
                                                    std::chars_format::scientific, kSignificantDigits - 1)
                                          .ptr;
    // Moving the first digit over the point makes the digits one contiguous run.
    scientific[1] = scientific[0];
    const char* const digits = scientific.data() + 1;
    const char* const exponentSign = digits + kSignificantDigits + 1;
    int exponent = 0;
    for (const char* digit = exponentSign + 1; digit != scientificEnd; ++digit)
        exponent = exponent * 10 + (*digit - '0');
    if (*exponentSign == '-')
        exponent = -exponent;

    // The value rounded to seven decimals is `fixed` (a digit string) times 10^-7, with one
    // spare slot in front for a carry.
    const int keptCount = exponent + 1 + kDecimals;
    std::array<char, kMaxFixedDigits> buffer;
    char* const fixed = buffer.data() + 1;
    int length = 0;
    if (keptCount > 0) {
        // Copying all 17 digits whatever is kept lets the copy be a fixed-size move.
        std::memcpy(fixed, digits, kSignificantDigits);
        if (keptCount > kSignificantDigits)
            std::memset(fixed + kSignificantDigits, '0', static_cast<std::size_t>(keptCount - kSignificantDigits));
        length = keptCount;
    }
    char* first = fixed;
    if (keptCount >= 0 && RaisesLastKeptDigit(digits + keptCount, kSignificantDigits - keptCount)) {
        int position = length - 1;
        while (position >= 0 && fixed[position] == '9')
            fixed[position--] = '0';
        if (position >= 0) {
            ++fixed[position];
        } else {
            *--first = '1';
            ++length;
        }
    }

    // Decimals in front of the first significant digit are zeros.
    const int leadingZeros = kDecimals - std::min(length, kDecimals);
    const int integerDigits = length - (kDecimals - leadingZeros);
    const char* decimalDigits = first + integerDigits;
    int decimals = kDecimals - leadingZeros;
    while (decimals > 0 && decimalDigits[decimals - 1] == '0')
        --decimals;

    if (integerDigits > 0) {
        std::memcpy(out, first, static_cast<std::size_t>(integerDigits));
        out += integerDigits;
    } else {
        *out++ = '0';
    }
    if (decimals > 0) {
        *out++ = '.';
        std::memset(out, '0', static_cast<std::size_t>(leadingZeros));
        out += leadingZeros;
        // A fixed-size move again; the caller's buffer has room for the few bytes past the end.
        std::memcpy(out, decimalDigits, kDecimals);
        out += decimals;
    }
    return out;
}

namespace {

// Writes |x| (x finite, non-zero) by the quickest way that gives its text.
char* WriteTrimmedFixed(char* out, double magnitude)
{
    // Whole numbers below 10^15 are exact in 17 digits, so their text is just their digits.
    if (magnitude < 1e15) {
        const auto whole = static_cast<std::int64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude)
            return std::to_chars(out, out + 16, whole).ptr;
    }
    if (char* const end = WriteTrimmedFixedExact(out, magnitude))
        return end;
    return WriteTrimmedFixedGeneral(out, magnitude);
}

char* WritePart(char* out, double x)
{
    if (std::isnan(x))
        return std::copy_n("nan", 3, out);
    if (x < 0)
        *out++ = '-';
    if (std::isinf(x))
        return std::copy_n("inf", 3, out);
    return WriteTrimmedFixed(out, std::fabs(x));
}

} // namespace

char* WriteComplexText(char* out, const Complex& z) noexcept
{
    const bool reIsZero = IsZeroPart(z.re);
    const bool imIsZero = IsZeroPart(z.im);
    if (reIsZero && imIsZero) {
        *out++ = '0';
        return out;
    }
    if (!reIsZero)
        out = WritePart(out, z.re);
    if (!imIsZero) {
        if (z.im < 0)
            *out++ = '-';
        else if (!reIsZero)
            *out++ = '+';
        if (std::fabs(z.im) != 1.0)
            out = WritePart(out, std::fabs(z.im));
        *out++ = 'i';
    }
    return out;
}

} // namespace velmora
