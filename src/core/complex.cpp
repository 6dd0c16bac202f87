#include "complex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

constexpr double kZeroThreshold = 1e-7;
constexpr int kDecimals = 7;
constexpr int kSignificantDigits = 17;

// 309 integer digits for the largest double, seven decimals, a carry digit and slack.
constexpr std::size_t kMaxFixedDigits = 330;

bool EqualWithinTolerance(double u, double v)
{
    const double smaller = std::min(std::fabs(u), std::fabs(v));
    const double tolerance = std::max(smaller * 1e-12, 1e-12);
    return std::max(u, v) - std::min(u, v) <= tolerance;
}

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

// Writes |x| (x finite, non-zero) as fixed-point text with seven decimals, trimmed of
// trailing zeros and then of a trailing point; returns the end of the text. May scribble
// up to seven bytes past that end.
char* WriteTrimmedFixed(char* out, double magnitude)
{
    // Whole numbers below 10^15 are exact in 17 digits, so their text is just their digits.
    if (magnitude < 1e15) {
        const auto whole = static_cast<std::int64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude)
            return std::to_chars(out, out + 16, whole).ptr;
    }

    // The 17 significant digits, rounded to nearest with ties to even by std::to_chars
    // (exact and locale-free), as "d.dddddddddddddddde+XX".
    std::array<char, 32> scientific;
    const char* const scientificEnd = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                                    magnitude, std::chars_format::scientific,
                                                    kSignificantDigits - 1).ptr;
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

bool NearlyEqual(const Complex& l, const Complex& r)
{
    return EqualWithinTolerance(l.re, r.re) && EqualWithinTolerance(l.im, r.im);
}

std::string ComplexToString(const Complex& z)
{
    const bool reIsZero = IsZeroPart(z.re);
    const bool imIsZero = IsZeroPart(z.im);
    if (reIsZero && imIsZero)
        return "0";

    // Two signed parts, a sign between them, the "i", and the slack WriteTrimmedFixed needs.
    std::array<char, 2 * (kMaxFixedDigits + 1) + 2 + kDecimals> text;
    char* end = text.data();
    if (!reIsZero)
        end = WritePart(end, z.re);
    if (!imIsZero) {
        if (z.im < 0)
            *end++ = '-';
        else if (!reIsZero)
            *end++ = '+';
        if (std::fabs(z.im) != 1.0)
            end = WritePart(end, std::fabs(z.im));
        *end++ = 'i';
    }
    return std::string(text.data(), end);
}

} // namespace velmora
