#include "number_reading.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace velmora {

namespace {

constexpr int kSignificantDigits = 19;

// Written exponents saturate here. The reduced significand has at most 19 digits and the
// text's other digits shift the exponent by at most 255, so any exponent of this size
// already lies far beyond the double range in either direction.
constexpr int kExponentLimit = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseWord)
{
    if (text.size() != lowerCaseWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (LowerCase(text[i]) != lowerCaseWord[i])
            return false;
    return true;
}

// The value digits × 10^exponent, digits being the decimal significand without leading
// zeros, already cut to 19 digits and rounded.
struct ReducedDecimal {
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int exponent = 0;
};

// The digits after the 19th decide the 19th: above half rounds up, a tie rounds to even.
struct DroppedDigits {
    char first = '0';
    bool nonZeroAfterFirst = false;
    bool any = false;
};

void RoundLastKeptDigit(ReducedDecimal& decimal, const DroppedDigits& dropped)
{
    if (!dropped.any || dropped.first < '5')
        return;
    const bool lastIsOdd = (decimal.digits[kSignificantDigits - 1] - '0') % 2 != 0;
    if (dropped.first == '5' && !dropped.nonZeroAfterFirst && !lastIsOdd)
        return;
    int position = kSignificantDigits - 1;
    while (position >= 0 && decimal.digits[static_cast<std::size_t>(position)] == '9')
        --position;
    if (position >= 0) {
        ++decimal.digits[static_cast<std::size_t>(position)];
        // The nines after it became zeros; leaving them out moves them into the exponent.
        decimal.exponent += kSignificantDigits - 1 - position;
        decimal.count = position + 1;
        return;
    }
    // All nineteen were nines: the carry makes 10^19.
    decimal.digits[0] = '1';
    decimal.count = 1;
    decimal.exponent += kSignificantDigits;
}

// The nearest double to a non-zero reduced decimal, by std::from_chars, which is exact
// and locale-free. It reports overflow and underflow without storing a value.
double NearestDouble(const ReducedDecimal& decimal)
{
    // 19 digits, "e", a sign and the exponent's digits.
    std::array<char, kSignificantDigits + 16> text{};
    char* end = text.data();
    for (int i = 0; i < decimal.count; ++i)
        *end++ = decimal.digits[static_cast<std::size_t>(i)];
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), decimal.exponent).ptr;

    double value = 0.0;
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::scientific);
    if (error == std::errc::result_out_of_range)
        return decimal.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

} // namespace

double ReadNumber(std::string_view text) noexcept
{
    if (text.size() > kLongestNumberText)
        return 0.0;
    const char* p = text.data();
    const char* const end = p + text.size();

    while (p != end && *p == ' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return 0.0;

    const std::string_view rest(p, static_cast<std::size_t>(end - p));
    if (EqualsIgnoringCase(rest, "inf"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(rest, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    ReducedDecimal decimal;
    DroppedDigits dropped;
    bool fractional = false;
    for (; p != end; ++p) {
        const char c = *p;
        if (c == '.' && !fractional) {
            fractional = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        const bool leadingZero = decimal.count == 0 && c == '0';
        if (decimal.count < kSignificantDigits) {
            // A digit that enters, or a leading zero, after the point scales the rest down.
            if (!leadingZero)
                decimal.digits[static_cast<std::size_t>(decimal.count++)] = c;
            if (fractional)
                --decimal.exponent;
            continue;
        }
        // A digit left out before the point still counts a power of ten.
        if (!fractional)
            ++decimal.exponent;
        if (!dropped.any)
            dropped.first = c;
        else if (c != '0')
            dropped.nonZeroAfterFirst = true;
        dropped.any = true;
    }

    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p == end)
            return 0.0;
        bool negativeExponent = false;
        if (*p == '+' || *p == '-') {
            negativeExponent = *p == '-';
            ++p;
        }
        int written = 0;
        for (; p != end && IsDigit(*p); ++p)
            if (written < kExponentLimit)
                written = written * 10 + (*p - '0');
        decimal.exponent += negativeExponent ? -written : written;
    }
    if (p != end)
        return 0.0;

    double magnitude = 0.0;
    if (decimal.count > 0) {
        RoundLastKeptDigit(decimal, dropped);
        magnitude = NearestDouble(decimal);
    }
    return negative ? -magnitude : magnitude;
}

} // namespace velmora
