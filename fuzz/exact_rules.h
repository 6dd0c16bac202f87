#pragma once

// The reading rule and the three-decimal rounding worked out a second way, on decimal digits
// and on the integers behind a double, for the fuzzers to hold the core against. Nothing here
// calls the core: a fault in it cannot hide in the reference.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora::fuzz {

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsWordIgnoringCase(std::string_view text, std::string_view lowerCaseWord)
{
    if (text.size() != lowerCaseWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lowerCaseWord[i])
            return false;
    return true;
}

// The significant digits (no leading zero) and the power of ten of the last one.
struct DecimalNumber {
    std::string digits;
    long long exponent = 0;
};

// Rounds to the first 19 digits: the 20th decides, a 5 there with anything but zeros after
// it goes up, a bare 5 goes to the even 19th. A carry out of all nines gives 1 and 19 zeros.
inline DecimalNumber RoundedToNineteenDigits(DecimalNumber number)
{
    constexpr std::size_t kKept = 19;
    if (number.digits.size() <= kKept)
        return number;
    const std::string dropped = number.digits.substr(kKept);
    number.exponent += static_cast<long long>(dropped.size());
    number.digits.resize(kKept);
    const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
    const bool lastOdd = (number.digits.back() - '0') % 2 == 1;
    if (dropped[0] > '5' || (dropped[0] == '5' && (restNonZero || lastOdd))) {
        std::size_t at = kKept;
        while (at > 0 && number.digits[at - 1] == '9')
            number.digits[--at] = '0';
        if (at == 0)
            number.digits.insert(number.digits.begin(), '1');
        else
            ++number.digits[at - 1];
    }
    return number;
}

// The nearest double to digits × 10^exponent, by std::from_chars (correctly rounded, ties to
// even); infinity beyond the range, zero below the smallest subnormal.
inline double NearestDouble(const DecimalNumber& number)
{
    // At most 20 digits: anything beyond these powers is infinite or zero for certain.
    if (number.exponent > 400)
        return std::numeric_limits<double>::infinity();
    if (number.exponent < -500)
        return 0.0;
    std::string text = number.digits + "e" + std::to_string(number.exponent);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return number.exponent + static_cast<long long>(number.digits.size()) > 0
            ? std::numeric_limits<double>::infinity()
            : 0.0;
    return value;
}

// ReadNumber's rule read from its statement: at most 255 bytes, spaces, one sign, then "inf",
// "nan" or digits [. digits] [e [sign] digits] as a whole, else +0; the first 19 significant
// digits rounded by the rest, then the nearest double.
inline double ReadNumberByRule(std::string_view text)
{
    if (text.size() > 255)
        return 0.0;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const std::string_view rest = text.substr(at);
    if (rest.empty())
        return 0.0;
    const double sign = negative ? -1.0 : 1.0;
    if (IsWordIgnoringCase(rest, "inf"))
        return sign * std::numeric_limits<double>::infinity();
    if (IsWordIgnoringCase(rest, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    DecimalNumber number;
    std::size_t i = 0;
    for (; i < rest.size() && IsDecimalDigit(rest[i]); ++i)
        number.digits += rest[i];
    if (i < rest.size() && rest[i] == '.')
        for (++i; i < rest.size() && IsDecimalDigit(rest[i]); ++i) {
            number.digits += rest[i];
            --number.exponent;
        }
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        if (++i == rest.size())
            return 0.0;
        const bool negativeExponent = rest[i] == '-';
        if (rest[i] == '-' || rest[i] == '+')
            ++i;
        // Saturated far beyond any exponent that still gives a finite, non-zero value.
        long long written = 0;
        for (; i < rest.size() && IsDecimalDigit(rest[i]); ++i)
            written = std::min(written * 10 + (rest[i] - '0'), 1'000'000'000LL);
        number.exponent += negativeExponent ? -written : written;
    }
    if (i != rest.size())
        return 0.0;

    number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
    if (number.digits.empty())
        return sign * 0.0;
    return sign * NearestDouble(RoundedToNineteenDigits(number));
}

// The three-decimal value by the rule: p = 1000 × x rounded to a double, taken apart as
// m × 2^e with whole m, so that its nearest whole number n (a tie to the even one) comes from
// m's bits alone; then n / 1000. No result where p is NaN, infinite or outside [-2^63, 2^63).
inline std::optional<double> RoundToThreeDecimalsByRule(double x)
{
    const double p = 1000.0 * x;
    const auto bits = std::bit_cast<std::uint64_t>(p);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent == 0x7ff)
        return std::nullopt;
    // p = mantissa × 2^exponent exactly, subnormals included.
    const std::uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    const bool negative = (bits >> 63) != 0;

    std::uint64_t magnitude = 0;
    if (exponent >= 0) {
        // 2^63 itself is allowed for negative p only.
        if (exponent > 63 - 52 || (mantissa << exponent) > (std::uint64_t{1} << 63)
            || (!negative && (mantissa << exponent) == (std::uint64_t{1} << 63)))
            return std::nullopt;
        magnitude = mantissa << exponent;
    } else if (exponent >= -53) {
        const int shift = -exponent;
        const std::uint64_t whole = mantissa >> shift;
        const std::uint64_t rest = mantissa & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        magnitude = whole + ((rest > half || (rest == half && whole % 2 == 1)) ? 1 : 0);
    }
    // With an exponent below -53, p lies below 2^53 × 2^-54, a half, and n is 0. An n of 0
    // is +0, as the integer converts; any other n converts exactly, being p itself from 2^53 on.
    if (magnitude == 0)
        return 0.0;
    const double n = static_cast<double>(magnitude);
    return (negative ? -n : n) / 1000.0;
}

} // namespace velmora::fuzz
