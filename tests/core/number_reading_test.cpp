/*
 * Checks the reading of a decimal text into a double: the accepted grammar, the 19-digit rounding
 * rule, the length limit and independence from the locale. The general and the quick way are also
 * called directly, so that a mistake in one cannot hide behind the other. Two tables serve
 * ReadNumber and the general way, then ReadNumber again under a comma-decimal locale, while random
 * texts are compared with strtod. ReadNumber gives 0 for a text it refuses; the last test pairs it
 * with ReadWrittenNumber, which tells that case from a written zero.
 */
#include "number_reading.h"

#include "comma_decimal_locale.h"
#include "number_reading_paths.h"
#include "same_double.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using namespace std::string_view_literals;

constexpr double kInf = HUGE_VAL;
const double kNan = std::nan("");

// The text is a string_view so that a row can hold a NUL byte: with the sv suffix "5\0" has length
// 2, where a plain literal would end at the NUL and read as 5.
struct ReadingCase {
    std::string_view text;
    double value;
    const char* why;
};

// A refused text is expected as +0 even when it starts with a minus: "--7" and "-" give +0, while
// "-0" gives -0.
const ReadingCase kGrammarCases[] = {
    {"5", 5, "a plain whole number"},
    {"-2.5", -2.5, "sign, digits, point, digits"},
    {"+2.5", 2.5, "an explicit plus"},
    {".5", 0.5, "no digit before the point"},
    {"5.", 5, "no digit after the point"},
    {"007", 7, "leading zeros"},
    {"-0", -0.0, "a written zero keeps its sign"},
    {"   7", 7, "leading spaces are skipped"},
    {"   -7", -7, "spaces, then the sign"},
    {"7 ", 0, "a trailing blank is a character left over"},
    {"\t7", 0, "only the space is skipped, not a tab"},
    {"- 7", 0, "no blank may follow the sign"},
    {"+-7", 0, "at most one sign"},
    {"--7", 0, "at most one sign"},
    {"", 0, "nothing at all"},
    {"   ", 0, "nothing after the blanks"},
    {"-", 0x0p+0, "nothing after the sign reads as +0"},
    {"+", 0, "nothing after the sign"},
    {"1e5", 1e5, "an exponent"},
    {"1E+05", 1e5, "capital letter, signed exponent with a leading zero"},
    {"2.5e-3", 0x1.47ae147ae147bp-9, "a negative exponent"},
    {"5e+", 5, "a sign alone after the letter is the exponent 0"},
    {"5E-", 5, "the same with a minus"},
    {"5e", 0, "the exponent letter must not be last"},
    {"5e+-1", 0, "two exponent signs"},
    {"5e1.5", 0, "a point in the exponent"},
    {"1.2.3", 0, "a second point"},
    {"12a", 0, "a letter left over discards the 12 read before it"},
    {"1,5", 0, "the reading itself takes no comma"},
    {"0x10", 0, "no hexadecimal"},
    {"1_000", 0, "no digit grouping"},
    {"5\0"sv, 0, "a NUL byte is a character left over"},
    {"\xd9\xa1", 0, "a non-ASCII digit is no digit"},
    {"inf", kInf, "infinity by name"},
    {"-INF", -kInf, "any letter case, with the sign read"},
    {"  +iNf", kInf, "after blanks and a sign"},
    {"nan", kNan, "not-a-number by name"},
    {"-NaN", kNan, "with a sign"},
    {"infinity", 0, "only the exact word"},
    {"inf ", 0, "not even with a trailing blank"},
    {"nan(1)", 0, "no NaN payload"},
    {"in", 0, "a prefix of the word"},
};

TEST(ReadNumber, Grammar)
{
    // Plain == would fail the NaN rows, since NaN equals nothing, and would let a lost minus on a
    // zero pass, so the comparison goes through SameDouble.
    for (const ReadingCase& c : kGrammarCases) {
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(c.text), c.value) << '"' << c.text << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumberGeneral(c.text), c.value)
            << '"' << c.text << "\" in general: " << c.why;
    }
}

// A long text is rounded twice, first to 19 digits and then to a double, so some rows differ from
// a single correct rounding. 9007199254740993.0005 lies above the double tie 2^53 + 1, and one
// rounding would give 2^53 + 2; shortened to 9007199254740993.000 it is the tie itself and goes to
// the even 2^53. Likewise 1.7976931348623158079e308 becomes 1.797693134862315808e308 and
// overflows.
const ReadingCase kValueCases[] = {
    {"1234567890123456789", 0x1.12210f47de981p+60, "nineteen digits enter whole"},
    {"9007199254740993.0005", 0x1p53,
     "20th digit 5 with nothing after it is a tie: the even 19th digit stays, leaving the double tie 2^53 + 1"},
    {"9007199254740993.00051", 0x1.0000000000001p53, "a non-zero digit after the 5 rounds the 19th up"},
    {"9007199254740994.9995", 0x1.0000000000002p53,
     "a tie on an odd 19th digit rounds up to 2^53 + 3, whose double tie goes to 2^53 + 4"},
    {"9007199254740993.0004999", 0x1p53, "a 20th digit below 5 rounds down whatever follows"},
    {"9007199254740993.00000000000000000001", 0x1p53, "a far non-zero digit does not reach the 19th"},
    {"99999999999999999995", 0x1.5af1d78b58c4p+66, "the carry out of nineteen nines adds a digit: 1e20"},
    {"0.99999999999999999995", 1, "the same carry after the point"},
    {"1.9999999999999999995", 2, "a carry that stops at the first digit"},
    {"0000009007199254740993.00051", 0x1.0000000000001p53, "leading zeros before the point do not count"},
    {"0.000000000000000000000000000001234567890123456789", 0x1.90a3e33c69ac3p-100,
     "leading zeros after the point do not count"},
    {"12345678901234567890123456789e-10", 0x1.12210f47de981p+60,
     "digits left out before the point still scale the value"},
    {"1.7976931348623157e308", 0x1.fffffffffffffp+1023, "the largest double"},
    {"1.7976931348623158e308", 0x1.fffffffffffffp+1023, "below the half-way point to 2^1024"},
    {"1.7976931348623158079e308", kInf, "rounded to 19 digits it lies past the half-way point"},
    {"1e400", kInf, "beyond the range"},
    {"-1e400", -kInf, "beyond the range, negative"},
    {"1e-400", 0, "below the smallest subnormal"},
    {"-1e-400", -0.0, "below the smallest subnormal, negative"},
    {"4e-320", 0x0.0000000001fap-1022, "a subnormal"},
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022, "just below the smallest normal"},
    {"2.4703282292062327e-324", 0, "below half the smallest subnormal"},
    {"2.4703282292062328e-324", 0x0.0000000000001p-1022, "above half the smallest subnormal"},
    {"1e99999999999999999999", kInf, "an exponent longer than any integer"},
    {"-1e99999999999999999999", -kInf, "the same, negative"},
    {"1e-99999999999999999999", 0, "a negative exponent longer than any integer"},
    {"0e999999999", 0, "zero stays zero whatever the exponent"},
    {"1e000000000000000000000000000000000005", 1e5, "leading zeros in the exponent do not saturate it"},
};

TEST(ReadNumber, NineteenDigitRule)
{
    for (const ReadingCase& c : kValueCases) {
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(c.text), c.value) << '"' << c.text << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumberGeneral(c.text), c.value)
            << '"' << c.text << "\" in general: " << c.why;
    }
}

// No value means only that the quick way passes the text on: "1e5" is a valid number and "5 " is
// not, yet both are left to the general way.
struct QuickReadingCase {
    std::string_view text;
    std::optional<double> value;
    const char* why;
};

// The quick way takes a text only where one division of exact doubles gives its value, and
// leaves every other one to the general way.
TEST(ReadShortDecimal, TakesOnlyWhatOneDivisionReadsExactly)
{
    // The digits without their point form one whole number, divided by a power of ten: 0.755 is
    // 755 / 10^3. The division is the only rounding if both numbers are exact doubles. That allows
    // 22 decimals, because 5^22 fits in 53 bits and 5^23 does not. 900719925474099.3 is declined
    // for its digits, 9007199254740993.
    const QuickReadingCase cases[] = {
        {"84", 84, "a whole number"},
        {"  -0.755", -0x1.828f5c28f5c29p-1, "blanks, a sign and decimals"},
        {"-0", -0.0, "the sign of a zero"},
        {"-.", -0.0, "a mantissa without digits is zero"},
        {"9007199254740992", 0x1p53, "2^53 is still exact"},
        {"9007199254740993", std::nullopt, "2^53 + 1 is not a double"},
        {"900719925474099.3", std::nullopt, "nor are its digits with a point"},
        {"0.0000000000000000000001", 1e-22, "22 decimals: 10^22 is exact"},
        {"0.00000000000000000000001", std::nullopt, "23 decimals: 10^23 is not"},
        {"1e5", std::nullopt, "an exponent"},
        {"inf", std::nullopt, "a name"},
        {"-", std::nullopt, "nothing after the sign"},
        {"", std::nullopt, "nothing at all"},
        {"5 ", std::nullopt, "a byte left over"},
    };
    for (const QuickReadingCase& c : cases) {
        const std::optional<double> value = ReadShortDecimal(c.text);
        // ASSERT, because both optionals are dereferenced below and an empty one has no value to
        // read.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << "\": " << c.why;
        if (value) {
            EXPECT_PRED_FORMAT2(SameDouble, *value, *c.value) << '"' << c.text << "\": " << c.why;
        }
    }
    const std::string longest = std::string(kLongestNumberText - 1, ' ') + "7";
    EXPECT_EQ(ReadShortDecimal(longest), 7.0) << "255 bytes are read";
    EXPECT_EQ(ReadShortDecimal(" " + longest), std::nullopt) << "256 bytes are the general way's";
}

TEST(ReadNumber, LengthLimit)
{
    const std::string padded = std::string(250, ' ') + "12345";
    // Ties the lengths written out here to the constant: 250 + 5 = 255. If the limit changes, the
    // test stops here.
    ASSERT_EQ(padded.size(), kLongestNumberText);
    EXPECT_EQ(ReadNumber(padded), 12345) << "255 characters, blanks included, are read";
    EXPECT_EQ(ReadNumber(" " + padded), 0) << "256 characters read as 0";

    const std::string ones(kLongestNumberText, '1');
    EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(ones), 0x1.e4f73e8771b5bp+843) << "255 digits";
    EXPECT_EQ(ReadNumber(ones + "1"), 0) << "256 digits";

    // Shift and exponent cancel: 10^240 x 10^-240 here, 10^-241 x 10^241 in the next text. They
    // are 246 and 247 characters long, so the length limit does not interfere.
    const std::string shifted = "1" + std::string(240, '0') + "e-240";
    EXPECT_EQ(ReadNumber(shifted), 1) << "240 digits left out, each a power of ten";
    const std::string fraction = "0." + std::string(240, '0') + "1e241";
    EXPECT_EQ(ReadNumber(fraction), 1) << "240 leading zeros after the point";

    // Five characters and 250 nines fill the limit exactly. No built-in integer type holds such an
    // exponent, so the reader must keep it from wrapping round to a small value or the other sign.
    EXPECT_EQ(ReadNumber("1.5e+" + std::string(250, '9')), HUGE_VAL) << "an exponent run of 250 digits";
    EXPECT_EQ(ReadNumber("1.5e-" + std::string(250, '9')), 0) << "the same, negative";
}

// The reference is strtod in the C locale, valid only where the 19-digit rule and the
// correctly rounded value agree: texts with at most 19 significant digits.
std::string RandomDecimalText(std::mt19937_64& random)
{
    const auto below = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::string text(below(3), ' ');
    if (const unsigned sign = below(3); sign != 0)
        text += sign == 1 ? '-' : '+';
    text.append(below(3), '0');

    // The first digit is 1 to 9, so the count of significant digits is exact and stays within the
    // 19 for which strtod is a valid reference; the zeros put in front do not count.
    const unsigned significant = 1 + below(19);
    std::string digits(1, static_cast<char>('1' + below(9)));
    for (unsigned i = 1; i < significant; ++i)
        digits += static_cast<char>('0' + below(10));
    // The point anywhere from before the first digit to after the last, or absent.
    const unsigned point = below(significant + 2);
    // For the three digits 123, point runs from 0 to 4: 0 gives ".123", 1 gives "1.23", 3 gives
    // "123." and 4 leaves the point out.
    if (point > significant) {
        text += digits;
    } else {
        text += digits.substr(0, point);
        text += '.';
        if (point == 0)
            text.append(below(4), '0');
        text += digits.substr(point);
    }
    // Three texts in four get an exponent of up to 699, far past both ends of a double's range, so
    // overflow to infinity and underflow to zero are met as well.
    if (below(4) != 0) {
        text += below(2) ? 'e' : 'E';
        if (const unsigned sign = below(3); sign != 0)
            text += sign == 1 ? '-' : '+';
        text += std::to_string(below(700));
    }
    return text;
}

TEST(ReadNumber, AgreesWithStrtodUpToNineteenDigits)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale may overwrite the string behind previous, so it is copied first. strtod
    // follows the locale's decimal point and the rounding mode, so both are fixed before it serves
    // as the reference.
    const std::string saved = previous ? previous : "C";
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C"));
    ASSERT_EQ(std::fesetround(FE_TONEAREST), 0);

    // The seed is constant and the standard fixes the generator's output, so a failure comes back
    // with the same texts on the next run.
    std::mt19937_64 random(0x5eed'2026'1222);
    for (int i = 0; i < 200'000; ++i) {
        const std::string withExponent = RandomDecimalText(random);
        // Without its exponent the text is one the quick way reads whenever its digits fit.
        const std::string plain = withExponent.substr(0, withExponent.find_first_of("eE"));
        for (const std::string& text : {withExponent, plain}) {
            const double reference = std::strtod(text.c_str(), nullptr);
            ASSERT_PRED_FORMAT2(SameDouble, ReadNumber(text), reference) << '"' << text << '"';
            ASSERT_PRED_FORMAT2(SameDouble, ReadNumberGeneral(text), reference) << '"' << text << "\" in general";
            // An empty result is no failure: the quick way may decline, for instance when the
            // digits exceed 2^53. What it does return must match.
            if (const std::optional<double> quick = ReadShortDecimal(text)) {
                ASSERT_PRED_FORMAT2(SameDouble, *quick, reference) << '"' << text << "\" the quick way";
            }
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadNumber, IgnoresACommaDecimalLocale)
{
    // The destructor restores the locale on each way out, the skip and a failed ASSERT included.
    const CommaDecimalLocale locale;
    if (!locale.name())
        GTEST_SKIP() << "the build could not make de_DE.UTF-8 with localedef";
    // Shows that the decimal comma is really in force; otherwise the loops below could pass
    // without testing anything new.
    ASSERT_EQ(std::strtod("2,5", nullptr), 2.5) << "the locale reads a decimal comma";
    for (const ReadingCase& c : kGrammarCases)
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(c.text), c.value) << '"' << c.text << "\": " << c.why;
    for (const ReadingCase& c : kValueCases)
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(c.text), c.value) << '"' << c.text << "\": " << c.why;
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

struct WrittenNumberCase {
    std::string_view text;
    std::optional<double> value;
    const char* why;
};

TEST(ReadWrittenNumber, TellsANumberFromATextReadAsZero)
{
    // 256 zeros would be 0 if they were read, so only an empty result shows that the length was
    // refused. Both strings are named variables because the rows hold string_views into them, and
    // a temporary would be gone before the loop.
    const std::string longest = std::string(kLongestNumberText - 1, '0') + "1";
    const std::string tooLong(kLongestNumberText + 1, '0');
    const WrittenNumberCase cases[] = {
        {"5", 5, "a number"},
        {"-0", -0.0, "a written zero, sign and all"},
        {".", 0, "a mantissa without digits is the number 0"},
        {"e5", 0, "the same with an exponent"},
        {" -INF", -HUGE_VAL, "infinity by name"},
        {longest, 1, "the longest text read"},
        {"", std::nullopt, "nothing written"},
        {"   ", std::nullopt, "blanks only"},
        {"-", std::nullopt, "a lone sign"},
        {"5e", std::nullopt, "the exponent letter last"},
        {"3x", std::nullopt, "a character left over"},
        {"1.2.3", std::nullopt, "a second point"},
        {tooLong, std::nullopt, "too long to be read"},
    };
    for (const WrittenNumberCase& c : cases) {
        const std::optional<double> value = ReadWrittenNumber(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << "\": " << c.why;
        if (value) {
            EXPECT_PRED_FORMAT2(SameDouble, *value, *c.value) << '"' << c.text << "\": " << c.why;
        }
        // Ties the two functions together: a text without a number must read as +0 through
        // ReadNumber, and any other text must give the same double from both.
        EXPECT_PRED_FORMAT2(SameDouble, ReadNumber(c.text), value.value_or(0.0)) << '"' << c.text << "\": " << c.why;
    }
}

} // namespace
} // namespace velmora
