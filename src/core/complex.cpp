#include "complex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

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

struct DecimalDigits {
    std::array<char, kSignificantDigits> digits; // '0'..'9', the first one non-zero for x != 0
    int exponent;                                // the first digit's weight is 10^exponent
};

// The 17 significant digits of a positive finite x, rounded to nearest with ties to even
// (std::to_chars is exact and ignores the locale).
DecimalDigits SeventeenDigits(double x)
{
    // "d.dddddddddddddddde+XXX"
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), x,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    DecimalDigits result{};
    result.digits[0] = text[0];
    std::copy_n(text.data() + 2, kSignificantDigits - 1, result.digits.data() + 1);
    const char* e = text.data() + 2 + (kSignificantDigits - 1);
    const bool negativeExponent = e[1] == '-';
    int exponent = 0;
    std::from_chars(e + 2, written.ptr, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    return result;
}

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

// Appends |x| (x finite, non-zero) as fixed-point text with seven decimals, trimmed of
// trailing zeros and then of a trailing point.
void AppendTrimmedFixed(std::string& out, double magnitude)
{
    // Whole numbers below 10^15 are exact in 17 digits, so their text is just their digits.
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        std::array<char, 20> text{};
        const auto written =
            std::to_chars(text.data(), text.data() + text.size(), static_cast<std::int64_t>(magnitude));
        out.append(text.data(), written.ptr);
        return;
    }

    const DecimalDigits expansion = SeventeenDigits(magnitude);
    // The value rounded to seven decimals is `fixed` (a digit string) times 10^-7, with one
    // spare slot in front for a carry.
    const int keptCount = expansion.exponent + 1 + kDecimals;
    std::array<char, kMaxFixedDigits> buffer{};
    char* const fixed = buffer.data() + 1;
    int length = 0;
    if (keptCount > 0) {
        const int fromExpansion = std::min(keptCount, kSignificantDigits);
        std::copy_n(expansion.digits.data(), fromExpansion, fixed);
        std::fill_n(fixed + fromExpansion, keptCount - fromExpansion, '0');
        length = keptCount;
    }
    char* first = fixed;
    if (keptCount >= 0
        && RaisesLastKeptDigit(expansion.digits.data() + keptCount, kSignificantDigits - keptCount)) {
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

    if (integerDigits > 0)
        out.append(first, static_cast<std::size_t>(integerDigits));
    else
        out += '0';
    if (decimals > 0) {
        out += '.';
        out.append(static_cast<std::size_t>(leadingZeros), '0');
        out.append(decimalDigits, static_cast<std::size_t>(decimals));
    }
}

void AppendPart(std::string& out, double x)
{
    if (std::isnan(x)) {
        out += "nan";
        return;
    }
    if (x < 0)
        out += '-';
    if (std::isinf(x))
        out += "inf";
    else
        AppendTrimmedFixed(out, std::fabs(x));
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

    std::string text;
    if (!reIsZero)
        AppendPart(text, z.re);
    if (!imIsZero) {
        if (z.im < 0)
            text += '-';
        else if (!reIsZero)
            text += '+';
        if (std::fabs(z.im) != 1.0)
            AppendPart(text, std::fabs(z.im));
        text += 'i';
    }
    return text;
}

} // namespace velmora
