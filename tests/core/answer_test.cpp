/*
 * Tests the way from a typed text to a verdict stage by stage: the rewriting by NormalisedAnswer,
 * the reading by StringToComplex, and CheckAnswer, which also leaves the rounded Solution in its
 * argument. Tables of hand-made cases come first, then huge texts, generated exercises and random
 * values. The last test runs the main verdict table again under a locale with a decimal comma.
 * Since CheckAnswer writes to the Solution it is given, the tests hand it a copy or set the
 * variable anew.
 */
#include "answer.h"

#include "comma_decimal_locale.h"
#include "question.h"
#include "random_source.h"
#include "same_double.h"
#include "three_decimal_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using namespace std::string_view_literals;

constexpr double kInf = HUGE_VAL;
const double kNan = std::nan("");

struct NormalisationCase {
    std::string_view typed;
    std::string_view normalised;
    const char* why;
};

// The order of the steps decides the result. "0+0i" first loses its leading zero and then, as
// "+0i", vanishes; with the steps exchanged a "0" would stay. "0 ,5-i" loses its space, becomes
// "0.5-i" and keeps the zero, because no sign follows it; its bare unit then gets the 1.
TEST(NormalisedAnswer, StepsInOrder)
{
    const NormalisationCase cases[] = {
        {"2,5-3i", "2.5-3i", "a decimal comma becomes a point"},
        {"3 + 4 i", "3+4i", "spaces go"},
        {"3+\t4i", "3+\t4i", "a tab inside stays"},
        // Split literals keep a hex escape from running into the digits after it.
        // clang-format off
        {" \t\r\n\x01\x1f" "3+4i \x7f", "3+4i\x7f", "bytes up to 32 are cut from the ends, DEL (127) is not"},
        {"\xc2\xa0" "3+4i\xe2\x80\x83", "\xc2\xa0" "3+4i\xe2\x80\x83", "bytes from 128 on are not blanks"},
        // clang-format on
        {"0+5i", "+5i", "a leading 0+ loses its zero"},
        {"0-5i", "-5i", "a leading 0- loses its zero"},
        {"10+3i", "10+3i", "only a zero that starts the text goes"},
        {"1.50+2i", "1.50+2i", "zeros elsewhere stay"},
        {"00+5i", "00+5i", "the text must begin with 0+ itself"},
        {"0+0+5i", "+0+5i", "the leading zero goes once"},
        {"3+0i", "3", "a zero imaginary part goes"},
        {"3-0i", "3", "the same with a minus"},
        {"20+0i", "20", "a zero before the + stays, the +0i goes"},
        {"0+0i", "", "the leading zero goes, then the +0i"},
        {"3+0.0i", "3+0.0i", "only the exact +0i"},
        {"3+ 0 i", "3", "the spaces go first, then the +0i they hid"},
        {"-+0i0i", "", "removing +0i makes a -0i, which the next step removes"},
        {"+-0i0i", "+0i", "removing -0i makes a +0i, which no later step looks for"},
        {"3+i", "3+1i", "a bare unit after + gets the coefficient 1"},
        {"3-i", "3-1i", "the same after -"},
        {"-i", "-1i", "a negative unit alone"},
        {"i", "i", "a bare unit without a sign is left to the reading"},
        {"0 + i", "+1i", "spaces, leading zero, unit"},
        {"0 - i", "-1i", "the same with a minus"},
        {"0 ,5-i", "0.5-1i", "a leading zero before a comma stays"},
        {"10i+i", "10i+1i", "a zero before an i that is part of no +0i or -0i"},
        {"+i-i", "+1i-1i", "every occurrence"},
        {"+i+i+i+i+i+i+i+i", "+1i+1i+1i+1i+1i+1i+1i+1i", "the text grows by one byte per unit"},
        {"3-+0ii", "3-1i", "removing +0i brings a - next to an i, which the unit step sees"},
        {"3+I", "3+I", "letter case matters"},
        {"1,5 + i", "1.5+1i", "comma, spaces and the unit together"},
        {"", "", "nothing typed"},
        {" \t ", "", "only blanks"},
    };
    for (const NormalisationCase& c : cases)
        EXPECT_EQ(NormalisedAnswer(c.typed), c.normalised) << c.why;
}

struct ReadingCase {
    std::string_view text;
    Complex value;
    const char* why;
};

// The texts go in as they stand, without NormalisedAnswer before them, so some rows show results
// that the same typed answer would not give. With a leading minus and one final i off, the text is
// split at the first + or, where there is none, at the first -. "-3-4i" becomes "3-4" and splits
// into 3 and 4; the minus taken off makes the real part -3, the one at the split makes the
// imaginary part -4.
TEST(StringToComplex, Reading)
{
    const ReadingCase cases[] = {
        {"5", {5, 0}, "a real number alone"},
        {"-2.5", {-2.5, 0}, "a negative real number"},
        {"i", {0, 1}, "the unit"},
        {"-i", {0, -1}, "the negative unit"},
        {"+i", {0, 0}, "a lone sign reads as 0; the answer check turns +i into +1i first"},
        {"4i", {0, 4}, "imaginary alone"},
        {"-4i", {0, -4}, "the sign multiplies the imaginary part when there is no split"},
        {"+5i", {0, 5}, "the split at the first character leaves an empty real text"},
        {"3+4i", {3, 4}, "both parts"},
        {"-3+4i", {-3, 4}, "the leading minus is the real part's sign"},
        {"-3-4i", {-3, -4}, "split at the first - after the sign"},
        {"2+1e-3i", {2, 0x1.0624dd2f1a9fcp-10}, "an exponent in the imaginary part"},
        {"1e+5+2i", {0, 0}, "the split falls on the exponent's +: neither 1e nor +5+2 is a number"},
        {"1e-5-2i", {0, 0}, "without a +, the split falls on the exponent's -"},
        {"2-1e+3i", {0, 3}, "the first + wins even inside the imaginary part"},
        {"3x+2i", {0, 2}, "an unreadable real part is 0"},
        {"3+4I", {0, 0}, "without a final i the whole text is one unreadable number"},
        {"3+4ii", {3, 0}, "only one final i is dropped"},
        {"abc", {0, 0}, "not a number"},
        {"", {0, 0}, "nothing"},
        {"--3i", {-0.0, -3}, "the sign multiplies the empty real text's 0"},
        {"-0+1i", {-0.0, 1}, "the sign is applied by multiplying"},
        {"-inf-infi", {-kInf, -kInf}, "infinite parts by name"},
        {"nan+nani", {kNan, kNan}, "NaN parts by name"},
        {"3+\t4i", {3, 0}, "a tab inside makes its number read as 0"},
    };
    for (const ReadingCase& c : cases) {
        const Complex z = StringToComplex(c.text);
        // Rows with -0.0 and NaN need more than ==, which takes -0.0 for 0 and finds no NaN equal
        // to itself.
        EXPECT_PRED_FORMAT2(SameDouble, z.re, c.value.re) << '"' << c.text << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, z.im, c.value.im) << '"' << c.text << "\": " << c.why;
    }
}

// `roundedSolution` is what CheckAnswer must leave in the argument that came in as `solution`, be
// the verdict right or wrong. A part with no three-decimal value is to come back unchanged.
struct VerdictCase {
    std::string_view typed;
    Complex solution;
    bool right;
    Complex roundedSolution;
    const char* why;
};

constexpr double kOneThird = 1.0 / 3.0;
// 0.333: a third is 333.33 thousandths, rounded to 333. Written in hexadecimal, the constant fixes
// each bit of the expected double.
constexpr double kRoundedThird = 0x1.54fdf3b645a1dp-2;
// (19 - 3i) / (-19 + 13i) as the exercise computes it, and rounded.
constexpr Complex kQuotient{-0x1.826a439f656f2p-1, -0x1.6f1826a439f65p-2};
constexpr Complex kRoundedQuotient{-0x1.828f5c28f5c29p-1, -0x1.6e978d4fdf3b6p-2};
// 2.4375-0.0625i, both parts exactly halfway between two thousandths, and rounded to 2.438-0.062i.
constexpr Complex kExactTie{0x1.38p+1, -0x1p-4};
// 2437.5 thousandths go up to 2438 and -62.5 go to -62, the even neighbour both times.
constexpr Complex kRoundedExactTie{0x1.3810624dd2f1bp+1, -0x1.fbe76c8b43958p-5};

// Used twice: under the locale the tests start with and under one with a decimal comma, which must
// change none of the verdicts. Typed number and Solution are both rounded to thousandths before
// they are compared, so 84.0004 counts as 84000 and matches "84+51i", while "0.3335" is 333.5,
// goes to the even 334 and misses a third's 333.
const VerdictCase kVerdictCases[] = {
    {"5", {5, 0}, true, {5, 0}, "a real answer"},
    {"84+51i", {84, 51}, true, {84, 51}, "the usual form"},
    {"84+51i", {84.0004, 51}, true, {84, 51}, "the Solution is rounded before the comparison"},
    {"84+51i", {84, 51.001}, false, {84, 0x1.98020c49ba5e3p+5}, "one thousandth off"},
    {"2,5-3i", {2.5, -3}, true, {2.5, -3}, "a decimal comma"},
    {" 3 + 4 i ", {3, 4}, true, {3, 4}, "blanks at the ends and inside"},
    {"\r\n\t3+4i\x01", {3, 4}, true, {3, 4}, "control characters at the ends"},
    {"3+\t4i", {3, 0}, true, {3, 0}, "a tab inside makes its number 0"},
    {"3+\t4i", {3, 4}, false, {3, 4}, "so 3+4i is not what it says"},
    {"84+51i\xc2\xa0", {84, 51}, false, {84, 51}, "a trailing no-break space is not trimmed"},
    {"", {0, 0}, true, {0, 0}, "an empty answer is 0+0i"},
    {"", {0.0004, -0.0004}, true, {0, 0}, "right for a Solution that rounds to 0+0i"},
    {"", {0.001, 0}, false, {0x1.0624dd2f1a9fcp-10, 0}, "wrong for any other"},
    {"abc", {0, 0}, true, {0, 0}, "unreadable text is 0+0i"},
    {"abc", {1, 0}, false, {1, 0}, "and so wrong here"},
    {"3x+2i", {0, 2}, true, {0, 2}, "an unreadable real part"},
    {"3+4I", {3, 4}, false, {3, 4}, "a capital I is no unit"},
    {"3+i", {3, 1}, true, {3, 1}, "a bare unit"},
    {"3+1i", {3, 1}, true, {3, 1}, "the same with its coefficient"},
    {"3-i", {3, -1}, true, {3, -1}, "a bare negative unit"},
    {"3-1i", {3, -1}, true, {3, -1}, "the same with its coefficient"},
    {"i", {0, 1}, true, {0, 1}, "the unit alone"},
    {"-i", {0, -1}, true, {0, -1}, "the negative unit alone"},
    {"0-5i", {0, -5}, true, {0, -5}, "a zero real part written out"},
    {"0+5i", {0, 5}, true, {0, 5}, "the same with a plus"},
    {"10+3i", {10, 3}, true, {10, 3}, "a real part ending in zero"},
    {"1.50+2i", {1.5, 2}, true, {1.5, 2}, "a trailing zero in the decimals"},
    {"20+0i", {20, 0}, true, {20, 0}, "a zero imaginary part written out"},
    {"1e+5+2i", {1e5, 2}, false, {1e5, 2}, "the split falls on the exponent's +"},
    {"1e+5+2i", {0, 0}, true, {0, 0}, "which reads as 0+0i"},
    {"2+1e-3i", {2, 0.001}, true, {2, 0x1.0624dd2f1a9fcp-10}, "an exponent in the imaginary part"},
    {"0.333", {kOneThird, 0}, true, {kRoundedThird, 0}, "one third to three decimals"},
    {"0.3334", {kOneThird, 0}, true, {kRoundedThird, 0}, "a fourth decimal that rounds away"},
    {".333", {kOneThird, 0}, true, {kRoundedThird, 0}, "no digit before the point"},
    {"0,333", {kOneThird, 0}, true, {kRoundedThird, 0}, "a decimal comma"},
    {"0.3335", {kOneThird, 0}, false, {kRoundedThird, 0}, "a tie that rounds to 0.334"},
    {"0.667", {2.0 / 3.0, 0}, true, {0x1.55810624dd2f2p-1, 0}, "two thirds"},
    {"-0.755-0.358i", kQuotient, true, kRoundedQuotient, "a quotient's result"},
    {"-0.7547-0.3585i", kQuotient, true, kRoundedQuotient, "more decimals; 358.5 is a tie going to the even 358"},
    {"2.438-0.062i", kExactTie, true, kRoundedExactTie, "the README's tie: both parts go to the even thousandth"},
    {"2.438-0.063i", kExactTie, false, kRoundedExactTie, "so the school-rounded -0.063 is wrong"},
};

TEST(CheckAnswer, Verdicts)
{
    for (const VerdictCase& c : kVerdictCases) {
        const std::string typed(c.typed);
        // A copy, because CheckAnswer writes the rounded values into it and the table is const.
        Complex solution = c.solution;
        EXPECT_EQ(CheckAnswer(typed, solution), c.right) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.re, c.roundedSolution.re) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.im, c.roundedSolution.im) << '"' << c.typed << "\": " << c.why;
        EXPECT_EQ(typed, c.typed) << "the typed text is not changed";
    }
}

// The examples that README.md and velmora(1) give, under "Answers", of the rules a user can trip
// on: each is judged as the docs say.
TEST(CheckAnswer, TheReadingRulesThatTheDocsTell)
{
    // Zeros after the point do not change the 3, so these texts differ in length alone: 255
    // characters for one number are read, 256 are not.
    const std::string zeros253(253, '0');
    const std::string threePoint253 = "3." + zeros253;
    const std::string threePoint254 = threePoint253 + "0";
    const std::string threePoint253Complex = threePoint253 + "+4i";
    ASSERT_EQ(threePoint253.size(), 255u);
    // The long texts are named variables above because the rows keep only views of them; a
    // temporary string would be gone before the loop. "+48+66i" loses its i and splits at the + in
    // front: an empty real text, 0, and "48+66", which is no number and so 0 too. "+7" has no i,
    // is read as one number and keeps its value.
    const VerdictCase cases[] = {
        {"+48+66i", {48, 66}, false, {48, 66}, "a leading + is taken for the one between the parts"},
        {"+48+66i", {0, 0}, true, {0, 0}, "so the answer reads as 0"},
        {"+3-4i", {3, -4}, false, {3, -4}, "the same before a minus between the parts"},
        {"+3-4i", {0, 0}, true, {0, 0}, "which reads as 0 too"},
        {"+7", {7, 0}, true, {7, 0}, "a plus before a lone real part does no harm"},
        {"+5i", {0, 5}, true, {0, 5}, "nor before a lone imaginary part"},
        {threePoint253, {3, 0}, true, {3, 0}, "3. and 253 zeros, 255 characters, is 3"},
        {threePoint254, {3, 0}, false, {3, 0}, "with 254 zeros it is too long a number"},
        {threePoint254, {0, 0}, true, {0, 0}, "and reads as 0"},
        {threePoint253Complex, {3, 4}, true, {3, 4}, "the 255 characters are counted a part at a time"},
        {"\xc2\xa0"
         "84-51i",
         {84, -51},
         false,
         {84, -51},
         "a no-break space before the answer"},
        {"84-51i\xc2\xa0", {84, -51}, false, {84, -51}, "a no-break space after it"},
        {"84\xc2\xa0-51i", {84, -51}, false, {84, -51}, "a no-break space inside it"},
        {"\xe2\x80\x8f"
         "84-51i",
         {84, -51},
         false,
         {84, -51},
         "a right-to-left mark before it"},
        {"\xef\xbb\xbf"
         "84-51i",
         {84, -51},
         false,
         {84, -51},
         "a byte-order mark before it"},
        {"84\xe2\x88\x92"
         "51i",
         {84, -51},
         false,
         {84, -51},
         "the minus sign U+2212 for the hyphen-minus"},
        {"84-51i", {84, -51}, true, {84, -51}, "the same answer written as the rules want"},
    };
    for (const VerdictCase& c : cases) {
        Complex solution = c.solution;
        EXPECT_EQ(CheckAnswer(c.typed, solution), c.right) << '"' << c.typed.substr(0, 20) << "\": " << c.why;
    }
}

TEST(CheckAnswer, PartsWithoutAThreeDecimalValue)
{
    // The unit step looks for a small i right after a sign, so "-Inf" reaches the reading whole
    // and is infinite, where "-inf" does not.
    const VerdictCase cases[] = {
        {"inf", {kInf, 0}, false, {kInf, 0}, "an infinite answer is wrong, even for an infinite Solution"},
        {"-Inf", {0, 0}, false, {0, 0}, "a negative infinite answer"},
        {"-inf", {0, 0}, true, {0, 0}, "the unit step makes -inf into -1nf, which reads as 0"},
        {"nan", {0, 0}, false, {0, 0}, "a NaN answer"},
        {"3+nani", {3, 0}, false, {3, 0}, "a NaN imaginary part"},
        {"1e20", {1e20, 0}, false, {1e20, 0}, "a thousandfold beyond 2^63"},
        {"99999999999999999999", {0, 0}, false, {0, 0}, "twenty nines"},
        {"1e400", {0, 0}, false, {0, 0}, "a text beyond the double range"},
        {"9.3e15", {9.3e15, 0}, false, {9.3e15, 0}, "just beyond: 9.3e18 > 2^63"},
        {"9.2e15", {9.2e15, 0}, true, {9.2e15, 0}, "just within: 9.2e18 < 2^63"},
        {"0.333", {kOneThird, kInf}, false, {kRoundedThird, kInf}, "the roundable Solution part is rounded"},
        {"0.333", {kOneThird, kNan}, false, {kRoundedThird, kNan}, "a NaN Solution part stays"},
    };
    for (const VerdictCase& c : cases) {
        Complex solution = c.solution;
        EXPECT_EQ(CheckAnswer(c.typed, solution), c.right) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.re, c.roundedSolution.re) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.im, c.roundedSolution.im) << '"' << c.typed << "\": " << c.why;
    }
}

TEST(CheckAnswer, JudgesAHugePastedAnswer)
{
    // Bytes of blanks on each side, and the number of units below. At 10 MB, work that grows with
    // the square of the length would show as a test that hardly ends; no time is measured here.
    constexpr std::size_t kHalf = 5'000'000;
    Complex solution{3, 4};
    EXPECT_TRUE(CheckAnswer(std::string(kHalf, ' ') + "3+4i" + std::string(kHalf, '\n'), solution))
        << "10 MB of blanks around the answer are cut";

    // Normalised, each "+i" becomes "+1i", so 10 MB grow to 15. The split at the first + leaves an
    // empty real text and puts everything else into the imaginary one, far past 255 characters.
    std::string units;
    for (std::size_t i = 0; i < kHalf; ++i)
        units += "+i";
    // Set anew before each call, as the last call rounded it in place. A Solution of i shows that
    // not even the first unit counts.
    solution = {0, 1};
    EXPECT_FALSE(CheckAnswer(units, solution)) << "+i 5 million times: the imaginary text is too long, 0";
    solution = {0, 0};
    EXPECT_TRUE(CheckAnswer(units, solution)) << "so the answer is 0+0i";

    solution = {0, 0};
    EXPECT_TRUE(CheckAnswer(std::string(2 * kHalf, '7'), solution)) << "a 10 MB number reads as 0";
}

// The promise a user relies on: typing the shown Solution is right.
void ExpectShownSolutionIsRight(const Complex& solution)
{
    const std::optional<double> re = RoundedToThreeDecimals(solution.re);
    const std::optional<double> im = RoundedToThreeDecimals(solution.im);
    ASSERT_TRUE(re && im);
    const std::string shown = ComplexToString({*re, *im});
    Complex checked = solution;
    ASSERT_TRUE(CheckAnswer(shown, checked))
        << std::hexfloat << solution.re << ' ' << solution.im << " shown as " << shown;
    // Compared as bits, so that a -0.0 in place of 0 fails, which == would let through.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(checked.re), std::bit_cast<std::uint64_t>(*re));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(checked.im), std::bit_cast<std::uint64_t>(*im));
}

TEST(CheckAnswer, AcceptsTheShownSolutionOfEveryExercise)
{
    // The fixed seed makes each run draw the same 80,000 exercises, 20,000 for each operator.
    SeedRandom(20261222);
    for (const char op : {'+', '-', 'x', ':'}) {
        for (int i = 0; i < 20'000; ++i) {
            ExpectShownSolutionIsRight(GenerateQuestion(1, {op, ' ', ' ', ' '}).solution);
            // A failed ASSERT returns from the helper alone, so the loops have to be left here.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(CheckAnswer, AcceptsTheShownSolutionOfAnyValueWithinTheDrillRange)
{
    // Seeded with a constant, so that a failure comes again in the next run.
    std::mt19937_64 random(0x0ddba11);
    // 1000 is a million thousandths, far inside 64 bits, so both parts of each draw have the
    // rounded value that the helper asserts first.
    std::uniform_real_distribution<double> part(-1000.0, 1000.0);
    for (int i = 0; i < 100'000; ++i) {
        // Braces evaluate from left to right, so the real part takes the first draw; between a
        // function call's parentheses the order would be open.
        ExpectShownSolutionIsRight({part(random), part(random)});
        if (HasFatalFailure())
            return;
    }
}

// Normalising turns "2,5" into "2.5". A reader that followed this locale would stop at the point
// and see 2, so the reading must not depend on the locale in force.
TEST(CheckAnswer, IgnoresACommaDecimalLocale)
{
    const CommaDecimalLocale locale;
    if (!locale.name())
        GTEST_SKIP() << "the build could not make de_DE.UTF-8 with localedef";
    // Proves that the locale is in force: in the C locale strtod stops at the comma and gives 2,
    // and the loop below would show nothing new.
    ASSERT_EQ(std::strtod("2,5", nullptr), 2.5) << "the locale reads a decimal comma";
    for (const VerdictCase& c : kVerdictCases) {
        Complex solution = c.solution;
        EXPECT_EQ(CheckAnswer(c.typed, solution), c.right) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.re, c.roundedSolution.re) << '"' << c.typed << "\": " << c.why;
        EXPECT_PRED_FORMAT2(SameDouble, solution.im, c.roundedSolution.im) << '"' << c.typed << "\": " << c.why;
    }
}

} // namespace
} // namespace velmora
