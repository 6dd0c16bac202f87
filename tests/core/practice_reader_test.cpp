/*
 * Runs ReadPracticeAnswer over a table of texts it must read, a table of texts it must refuse, and
 * a short list that must not pass for 0. A reading is compared whole, as a list of numbers whose
 * real and imaginary parts are each exact or decimal. A refusal is compared by problem, character
 * and position, and must carry no numbers. Small helpers build the expected parts.
 */
#include "practice/practice_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::practice {
namespace {

// The double is worked out from the exact value, so a table row cannot state two values that
// disagree.
AnswerPart E(const ExactReal& value) { return {true, value, value.ToDouble()}; }
AnswerPart D(double value) { return {false, {}, value}; }
ExactReal Q(std::int64_t p, std::int64_t q) { return ExactReal(Rational(p, q)); }
// Builds (k/d)√n: S(3, 2, 4) is 3√2/4, and S(2, 2) is 2√2 because d defaults to 1.
ExactReal S(std::int64_t k, std::int64_t n, std::int64_t d = 1) { return ExactReal::Surd(Rational(k, d), n); }

struct ReadCase {
    const char* text;
    // One entry for each item of the typed list, with the real part before the imaginary one
    // whichever was typed first.
    std::vector<AnswerNumber> expected;
    const char* why;
};

class PracticeReaderReads : public testing::TestWithParam<ReadCase> {};

TEST_P(PracticeReaderReads, EachNumberAsWritten)
{
    const ReadCase& c = GetParam();
    const PracticeReading reading = ReadPracticeAnswer(c.text);
    // The message may dereference the error because gtest evaluates it only when the assertion
    // fails.
    ASSERT_FALSE(reading.error) << c.why << ": error at " << reading.error->position;
    EXPECT_EQ(reading.numbers, c.expected) << c.why;
}

// Hex literals pin a double to the bit: 0x1.4p+1 is 1.25 times 2, so 2.5, and -0x1p-3 is -0.125. A
// part that was not typed is expected as the exact 0, while a typed 0.000 stays decimal. In
// (1+2i)i the product is i + 2i², so -2+i is expected.
INSTANTIATE_TEST_SUITE_P(
    Forms, PracticeReaderReads,
    testing::Values(ReadCase{"3+4i", {{E(3), E(4)}}, "the usual form"},
                    ReadCase{"  3 - 4 i ", {{E(3), E(-4)}}, "blanks between any tokens"},
                    ReadCase{"-15i-6", {{E(-6), E(-15)}}, "the imaginary part first"},
                    ReadCase{"4i", {{E(0), E(4)}}, "no real part is the exact 0"},
                    ReadCase{"-i", {{E(0), E(-1)}}, "a bare unit"},
                    ReadCase{"7", {{E(7), E(0)}}, "no imaginary part is the exact 0"},
                    ReadCase{"2.5-0.125i", {{D(0x1.4p+1), D(-0x1p-3)}}, "decimals with a point"},
                    ReadCase{"2,5+1,75i", {{D(0x1.4p+1), D(0x1.cp+0)}}, "a decimal comma"},
                    ReadCase{".5", {{D(0x1p-1), E(0)}}, "no digit before the point"},
                    ReadCase{"252/281-149/281i", {{E(Q(252, 281)), E(Q(-149, 281))}}, "fractions in both parts"},
                    ReadCase{"-(149/281)i", {{E(0), E(Q(-149, 281))}}, "a bracketed magnitude with the sign outside"},
                    ReadCase{"(-3)+(−2)i", {{E(-3), E(-2)}}, "signs inside brackets, U+2212 too"},
                    ReadCase{"2/4", {{E(Q(1, 2)), E(0)}}, "a fraction is its value, reduced"},
                    ReadCase{"2√2", {{E(S(2, 2)), E(0)}}, "k√n"},
                    ReadCase{"2sqrt2", {{E(S(2, 2)), E(0)}}, "sqrt for √"},
                    ReadCase{"√(8)", {{E(S(2, 2)), E(0)}}, "a bracketed radicand, simplified"},
                    ReadCase{"3√2/4 - √3/2 i", {{E(S(3, 2, 4)), E(S(-1, 3, 2))}}, "surds over a denominator"},
                    ReadCase{"-1/2+i√3/2", {{E(Q(-1, 2)), E(S(1, 3, 2))}}, "i written before its surd"},
                    ReadCase{"(√3/2)i", {{E(0), E(S(1, 3, 2))}}, "the program's own text of a surd part"},
                    ReadCase{"1.5√2",
                             {{D(0x1.0f876ccdf6cdap+1), E(0)}},
                             "a decimal coefficient makes a decimal: 1.5 times the double √2"},
                    ReadCase{"(3+4i)", {{E(3), E(4)}}, "brackets around the whole answer"},
                    ReadCase{"4*i", {{E(0), E(4)}}, "an explicit product with the unit"},
                    ReadCase{"(1+2i)i", {{E(-2), E(1)}}, "a bracketed number times i is turned"},
                    ReadCase{"1+3i; -1-3i", {{E(1), E(3)}, {E(-1), E(-3)}}, "a list, in the order typed"},
                    ReadCase{"(2+i);(−2−i)", {{E(2), E(1)}, {E(-2), E(-1)}}, "bracketed items of a list"},
                    ReadCase{"0,5;0,25", {{D(0x1p-1), E(0)}, {D(0x1p-2), E(0)}}, "a comma is decimal even in a list"},
                    ReadCase{"0.000", {{D(0.0), E(0)}}, "a written zero is a decimal, not an absent part"}));

struct ErrorCase {
    const char* text;
    ReadProblem problem;
    // A string and not a char, since a character such as π takes two bytes in UTF-8. It is empty
    // when the text ends where something was still needed.
    const char* character;
    // Counts characters from 1. At the end of the text it is one past the last character, so 4 for
    // three blanks.
    std::size_t position;
    const char* why;
};

class PracticeReaderRefuses : public testing::TestWithParam<ErrorCase> {};

TEST_P(PracticeReaderRefuses, SaysWhereAndWhat)
{
    const ErrorCase& c = GetParam();
    const PracticeReading reading = ReadPracticeAnswer(c.text);
    ASSERT_TRUE(reading.error) << c.why;
    EXPECT_EQ(reading.error->problem, c.problem) << c.why;
    EXPECT_EQ(reading.error->character, c.character) << c.why;
    EXPECT_EQ(reading.error->position, c.position) << c.why;
    // No partial result: "1+i;" has a complete first item before the error, yet nothing of it may
    // be returned.
    EXPECT_TRUE(reading.numbers.empty()) << c.why;
}

// The position names the character at fault, not the place where reading stopped: an unclosed
// bracket is reported at its opening, a decimal in a fraction at the bar, a number too large at
// its first digit. In "(1+i)+2" that is the second plus, character 6. For the nested brackets,
// position 17 means the seventeenth opening one is refused.
INSTANTIATE_TEST_SUITE_P(
    Errors, PracticeReaderRefuses,
    testing::Values(
        ErrorCase{"", ReadProblem::EmptyAnswer, "", 1, "nothing typed"},
        ErrorCase{"   ", ReadProblem::EmptyAnswer, "", 4, "blanks only"},
        ErrorCase{"3+4j", ReadProblem::ImaginaryUnitIsI, "j", 4, "an engineer's j"},
        ErrorCase{"3+4I", ReadProblem::ImaginaryUnitIsI, "I", 4, "a capital I"},
        ErrorCase{"j", ReadProblem::ImaginaryUnitIsI, "j", 1, "a lone j"},
        ErrorCase{"3x+2i", ReadProblem::UnexpectedCharacter, "x", 2, "a letter after a number"},
        ErrorCase{"1e5", ReadProblem::UnexpectedCharacter, "e", 2, "no exponents"},
        ErrorCase{"√2·π", ReadProblem::UnexpectedCharacter, "π", 4, "only i may follow a product sign"},
        ErrorCase{"ä3", ReadProblem::UnexpectedCharacter, "ä", 1, "positions count characters, not bytes"},
        ErrorCase{"3+ä", ReadProblem::UnexpectedCharacter, "ä", 3, "a character where a number belongs"},
        ErrorCase{"3+\xff", ReadProblem::UnexpectedCharacter, "\uFFFD", 3, "invalid UTF-8 shows as U+FFFD"},
        ErrorCase{"3+", ReadProblem::MissingNumber, "", 3, "a sign at the end"},
        ErrorCase{"3+-4i", ReadProblem::MissingNumber, "-", 3, "two signs in a row"},
        ErrorCase{"1/", ReadProblem::MissingNumber, "", 3, "a bar with nothing below"},
        ErrorCase{"√", ReadProblem::MissingNumber, "", 2, "a root sign with nothing under it"},
        ErrorCase{"()", ReadProblem::MissingNumber, ")", 2, "empty brackets"},
        ErrorCase{"(3+4i", ReadProblem::UnbalancedBracket, "(", 1, "a bracket never closed"},
        ErrorCase{"3+4i)", ReadProblem::UnbalancedBracket, ")", 5, "a bracket never opened"},
        ErrorCase{"√(2", ReadProblem::UnbalancedBracket, "(", 2, "a radicand's bracket never closed"},
        ErrorCase{"1/0", ReadProblem::DivisionByZero, "0", 3, "a fraction over 0"},
        ErrorCase{"3+4i+1", ReadProblem::RepeatedPart, "+", 5, "a second real term"},
        ErrorCase{"2i-i", ReadProblem::RepeatedPart, "-", 3, "a second imaginary term"},
        ErrorCase{"(1+i)+2", ReadProblem::RepeatedPart, "+", 6, "a bracketed number already has both parts"},
        ErrorCase{"1.5/2", ReadProblem::DecimalInFraction, "/", 4, "a decimal above the bar"},
        ErrorCase{"3/2.5", ReadProblem::DecimalInFraction, "/", 2, "a decimal below the bar"},
        ErrorCase{"99999999999999999999", ReadProblem::NumberTooLarge, "9", 1, "an exact whole number beyond 64 bits"},
        ErrorCase{"√10000000000", ReadProblem::NumberTooLarge, "1", 2, "a radicand beyond the largest"},
        ErrorCase{"1+i;", ReadProblem::EmptyItem, "", 5, "a list ending in ';'"},
        ErrorCase{"1+i;;2", ReadProblem::EmptyItem, ";", 5, "nothing between two ';'"},
        ErrorCase{"3 4", ReadProblem::UnexpectedCharacter, "4", 3, "two numbers without a sign between"},
        ErrorCase{"((((((((((((((((((1))))))))))))))))))", ReadProblem::UnexpectedCharacter, "(", 17,
                  "brackets nested too deep"}));

// Only the presence of an error is checked, not its kind or place. Common parsers would take some
// of these: strtod accepts inf, nan and 0x10, and a reader stopping at the x would keep the 0.
TEST(PracticeReader, NeverReadsGarbageAsZero)
{
    // Each of these would be 0 under a reader that falls back quietly.
    for (const char* text : {"-", "+", "i/", "x", ";", "0x10", "nan", "inf"})
        EXPECT_TRUE(ReadPracticeAnswer(text).error) << text;
}

} // namespace
} // namespace velmora::practice
