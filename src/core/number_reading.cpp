#include "number_reading.h"

#include "number_reading_paths.h"

#include <array>
#include <charconv>
#include <cstdint>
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

// The value digits × 10^exponent: the first 19 significant digits and, once rounded by
// the ones after them, the text that std::from_chars reads. The buffer has room for the
// exponent behind the digits.
class ReducedDecimal {
public:
    void AddIntegerDigit(char c)
    {
        if (count_ < kSignificantDigits)
            Keep(c);
        else
            Drop(c, 1);
    }

    void AddFractionDigit(char c)
    {
        if (count_ < kSignificantDigits) {
            Keep(c);
            --exponent_;
        } else {
            Drop(c, 0);
        }
    }

    void ScaleByPowerOfTen(int exponent) { exponent_ += exponent; }

    // The nearest double, ties to even, of the written decimal cut to 19 digits.
    double NearestDouble()
    {
        if (count_ == 0)
            return 0.0;
        RoundLastKeptDigit();
        char* end = text_.data() + count_;
        // Whole numbers, the usual answer parts, need no exponent, which saves time.
        if (exponent_ != 0) {
            *end++ = 'e';
            end = std::to_chars(end, text_.data() + text_.size(), exponent_).ptr;
        }
        double value = 0.0;
        // Exact and locale-free; on overflow and underflow it stores nothing.
        if (std::from_chars(text_.data(), end, value).ec == std::errc::result_out_of_range)
            return exponent_ > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }

private:
    // Leading zeros only scale the value.
    void Keep(char c)
    {
        if (count_ > 0 || c != '0')
            text_[static_cast<std::size_t>(count_++)] = c;
    }

    // A digit left out before the point still counts a power of ten.
    void Drop(char c, int scale)
    {
        exponent_ += scale;
        if (!anyDropped_)
            firstDropped_ = c;
        else if (c != '0')
            nonZeroAfterFirstDropped_ = true;
        anyDropped_ = true;
    }

    // Above half rounds up; exactly half (a 5 and nothing but zeros after it) rounds to
    // the even digit.
    void RoundLastKeptDigit()
    {
        if (!anyDropped_ || firstDropped_ < '5')
            return;
        const bool lastIsOdd = (text_[kSignificantDigits - 1] - '0') % 2 != 0;
        if (firstDropped_ == '5' && !nonZeroAfterFirstDropped_ && !lastIsOdd)
            return;
        int position = kSignificantDigits - 1;
        while (position >= 0 && text_[static_cast<std::size_t>(position)] == '9')
            --position;
        if (position >= 0) {
            ++text_[static_cast<std::size_t>(position)];
            // The nines after it became zeros; leaving them out moves them into the exponent.
            exponent_ += kSignificantDigits - 1 - position;
            count_ = position + 1;
            return;
        }
        // All nineteen were nines: the carry makes 10^19.
        text_[0] = '1';
        count_ = 1;
        exponent_ += kSignificantDigits;
    }

    // 19 digits, "e", a sign and the exponent's digits.
    std::array<char, kSignificantDigits + 16> text_;
    int count_ = 0;
    int exponent_ = 0;
    char firstDropped_ = '0';
    bool nonZeroAfterFirstDropped_ = false;
    bool anyDropped_ = false;
};

// Every power of ten up to 10^22 is an exact double.
constexpr int kLargestExactPowerOfTen = 22;
constexpr std::array<double, kLargestExactPowerOfTen + 1> kExactPowersOfTen = [] {
    std::array<double, kLargestExactPowerOfTen + 1> powers{};
    powers[0] = 1.0;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10.0;
    return powers;
}();

constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// Moves `p` over the leading blanks (spaces only) and at most one sign; tells whether that
// sign is a minus.
inline bool SkipBlanksAndSign(const char*& p, const char* end)
{
    while (p != end && *p == ' ')
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || negative))
        ++p;
    return negative;
}

// ReadShortDecimal on the non-empty text from `p` on, after its blanks and sign.
inline std::optional<double> ReadShortUnsigned(const char* p, const char* end, bool negative)
{
    // Staying at or below 2^53 before each step keeps the next one within 64 bits.
    std::uint64_t whole = 0;
    for (; p != end && IsDigit(*p); ++p) {
        whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        if (whole > kLargestExactWhole)
            return std::nullopt;
    }
    int fractionDigits = 0;
    if (p != end && *p == '.') {
        for (++p; p != end && IsDigit(*p); ++p) {
            whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
            if (whole > kLargestExactWhole || ++fractionDigits > kLargestExactPowerOfTen)
                return std::nullopt;
        }
    }
    if (p != end)
        return std::nullopt;
    double magnitude = static_cast<double>(whole);
    // Dividing by 1 would be exact too, but takes as long as any division.
    if (fractionDigits != 0)
        magnitude /= kExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    return negative ? -magnitude : magnitude;
}

// ReadWrittenNumber by the general way likewise: nullopt where the text is no number.
std::optional<double> ReadUnsigned(const char* p, const char* end, bool negative)
{
    const std::string_view rest(p, static_cast<std::size_t>(end - p));
    if (EqualsIgnoringCase(rest, "inf"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(rest, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    ReducedDecimal decimal;
    for (; p != end && IsDigit(*p); ++p)
        decimal.AddIntegerDigit(*p);
    if (p != end && *p == '.')
        for (++p; p != end && IsDigit(*p); ++p)
            decimal.AddFractionDigit(*p);

    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p == end)
            return std::nullopt;
        bool negativeExponent = false;
        if (*p == '+' || *p == '-') {
            negativeExponent = *p == '-';
            ++p;
        }
        int written = 0;
        for (; p != end && IsDigit(*p); ++p)
            if (written < kExponentLimit)
                written = written * 10 + (*p - '0');
        decimal.ScaleByPowerOfTen(negativeExponent ? -written : written);
    }
    if (p != end)
        return std::nullopt;

    const double magnitude = decimal.NearestDouble();
    return negative ? -magnitude : magnitude;
}

// ReadWrittenNumber, inline in ReadNumber, which turns "no number" into +0 at no cost.
inline std::optional<double> ReadWritten(std::string_view text) noexcept
{
    if (text.size() > kLongestNumberText)
        return std::nullopt;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = SkipBlanksAndSign(p, end);
    if (p == end)
        return std::nullopt;
    if (const std::optional<double> value = ReadShortUnsigned(p, end, negative))
        return value;
    return ReadUnsigned(p, end, negative);
}

} // namespace

std::optional<double> ReadShortDecimal(std::string_view text) noexcept
{
    if (text.size() > kLongestNumberText)
        return std::nullopt;
    const char* p = text.data();
    const bool negative = SkipBlanksAndSign(p, text.data() + text.size());
    if (p == text.data() + text.size())
        return std::nullopt;
    return ReadShortUnsigned(p, text.data() + text.size(), negative);
}

double ReadNumberGeneral(std::string_view text) noexcept
{
    if (text.size() > kLongestNumberText)
        return 0.0;
    const char* p = text.data();
    const bool negative = SkipBlanksAndSign(p, text.data() + text.size());
    if (p == text.data() + text.size())
        return 0.0;
    return ReadUnsigned(p, text.data() + text.size(), negative).value_or(0.0);
}

std::optional<double> ReadWrittenNumber(std::string_view text) noexcept { return ReadWritten(text); }

double ReadNumber(std::string_view text) noexcept { return ReadWritten(text).value_or(0.0); }

} // namespace velmora
