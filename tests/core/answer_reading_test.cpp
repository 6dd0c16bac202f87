/*
 * Checks ReadAnswer, which splits a typed answer into a real and an imaginary part and tells of
 * each what was read and whether it matches the solution. A table of chosen texts pins kind, value
 * and match against one solution, a second test pins the rounding to three decimals, and a third
 * compares thousands of generated answers with CheckAnswer. The reading has to explain the verdict
 * the check gives, so a change to either function must keep the two in step.
 */
#include "answer_reading.h"

#include "answer.h"
#include "question.h"
#include "random_source.h"
#include "same_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

constexpr double kInf = HUGE_VAL;

// A value is expected even of a part that is absent or unreadable: a zero, which may be negative,
// as in "-3x-i".
struct PartExpectation {
    PartKind kind;
    double value;
    bool matches;
};

struct ReadingCase {
    std::string_view typed;
    PartExpectation re;
    PartExpectation im;
    const char* why;
};

// Against the Solution 3-i throughout.
TEST(ReadAnswer, EachPartAsTheCheckReadIt)
{
    // 300 digits make about 1.1e299, which a double can hold, so it is the length and not the size
    // that makes this part unreadable. The table keeps a view of the string, which must therefore
    // outlive it.
    const std::string longPart = std::string(300, '1') + "-i";
    // The comma counts as a decimal point: 2,9996 rounds to 3.000 and -1,0004 to -1.000, so both
    // match 3-i. In "3-+1i" the split falls on the second sign and leaves "3-" as the real part,
    // which is no number.
    const ReadingCase cases[] = {
        {"3-i", {PartKind::Number, 3, true}, {PartKind::Number, -1, true}, "right"},
        {" 3 - 1 i ", {PartKind::Number, 3, true}, {PartKind::Number, -1, true}, "blanks go first"},
        {"2,9996-1,0004i",
         {PartKind::Number, 0x1.7ff2e48e8a71ep+1, true},
         {PartKind::Number, -0x1.001a36e2eb1c4p+0, true},
         "each part right after rounding"},
        {"3", {PartKind::Number, 3, true}, {PartKind::Absent, 0, false}, "no imaginary part written"},
        {"-i", {PartKind::Absent, 0, false}, {PartKind::Number, -1, true}, "no real part written"},
        {"+i", {PartKind::Absent, 0, false}, {PartKind::Number, 1, false}, "a split at the first byte"},
        {"", {PartKind::Absent, 0, false}, {PartKind::Absent, 0, false}, "nothing written"},
        {"3+0i", {PartKind::Number, 3, true}, {PartKind::Number, 0, false}, "a part written as 0 is written"},
        {"0-0i", {PartKind::Number, 0, false}, {PartKind::Number, 0, false}, "both, though the check drops them: +0"},
        {"0+5i", {PartKind::Number, 0, false}, {PartKind::Number, 5, false}, "a leading 0 the check drops"},
        {"3x-i", {PartKind::NotANumber, 0, false}, {PartKind::Number, -1, true}, "the real part is no number"},
        {"-3x-i", {PartKind::NotANumber, -0.0, false}, {PartKind::Number, -1, true}, "the answer's sign on a 0 read"},
        {"3+4I", {PartKind::NotANumber, 0, false}, {PartKind::Absent, 0, false}, "a capital I: one unreadable number"},
        {"3-\t1i", {PartKind::Number, 3, true}, {PartKind::NotANumber, 0, false}, "a tab inside a part"},
        {"3-+1i", {PartKind::NotANumber, 0, false}, {PartKind::Number, 1, false}, "the split falls on the +"},
        {"+", {PartKind::NotANumber, 0, false}, {PartKind::Absent, 0, false}, "a lone sign is no number"},
        {longPart, {PartKind::NotANumber, 0, false}, {PartKind::Number, -1, true}, "a part too long to be read"},
        {"inf-i", {PartKind::Number, kInf, false}, {PartKind::Number, -1, true}, "a number without three decimals"},
        {"1e20-i", {PartKind::Number, 1e20, false}, {PartKind::Number, -1, true}, "beyond the 64-bit range"},
    };
    for (const ReadingCase& c : cases) {
        const AnswerReading reading = ReadAnswer(c.typed, {3, -1});
        const ReadPart* parts[] = {&reading.re, &reading.im};
        const PartExpectation* expected[] = {&c.re, &c.im};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(parts[i]->kind, expected[i]->kind) << '"' << c.typed << "\" part " << i << ": " << c.why;
            EXPECT_PRED_FORMAT2(SameDouble, parts[i]->value, expected[i]->value)
                << '"' << c.typed << "\" part " << i << ": " << c.why;
            EXPECT_EQ(parts[i]->matches, expected[i]->matches) << '"' << c.typed << "\" part " << i << ": " << c.why;
            // Absent and unreadable parts have a rounded value too, as they hold 0. The limit of
            // 1e15 only parts 1e20 from the table's other finite values, of which 5 is the
            // largest.
            EXPECT_EQ(parts[i]->rounded.has_value(), std::isfinite(expected[i]->value) && expected[i]->value < 1e15)
                << '"' << c.typed << "\" part " << i << ": " << c.why;
        }
        EXPECT_EQ(reading.right, c.re.matches && c.im.matches) << '"' << c.typed << "\": " << c.why;
    }
}

TEST(ReadAnswer, ThreeDecimalsAsTheVerdictSawThem)
{
    // The Solution of (19-3i) : (-19+13i) and a right answer written with more decimals.
    const Complex solution{-0x1.826a439f656f2p-1, -0x1.6f1826a439f65p-2};
    // -0.3585 lies halfway between two values of three decimals and has to come out as -0.358,
    // which is also what the solution's -0.35849 rounds to.
    const AnswerReading reading = ReadAnswer("-0.7547-0.3585i", solution);
    EXPECT_TRUE(reading.right);
    EXPECT_PRED_FORMAT2(SameDouble, reading.correct.re, -0x1.828f5c28f5c29p-1);
    EXPECT_PRED_FORMAT2(SameDouble, reading.correct.im, -0x1.6e978d4fdf3b6p-2);
    EXPECT_EQ(ComplexToString(AnswerToThreeDecimals(reading)), "-0.755-0.358i");
    // A part without three decimals stays as read.
    EXPECT_EQ(ComplexToString(AnswerToThreeDecimals(ReadAnswer("inf+2,0004i", solution))), "inf+2i");
}

void ExpectAgreesWithTheCheck(std::string_view typed, const Complex& solution)
{
    // CheckAnswer rounds the solution it is given in place, so it gets a copy, which is then what
    // reading.correct has to equal.
    Complex checked = solution;
    const bool verdict = CheckAnswer(typed, checked);
    const Complex read = StringToComplex(NormalisedAnswer(typed));
    // The Solution as given and as the check left it make the same reading.
    for (const Complex& given : {solution, checked}) {
        const AnswerReading reading = ReadAnswer(typed, given);
        ASSERT_EQ(reading.right, verdict) << '"' << typed << '"';
        ASSERT_EQ(reading.right, reading.re.matches && reading.im.matches) << '"' << typed << '"';
        ASSERT_PRED_FORMAT2(SameDouble, reading.re.value, read.re) << '"' << typed << '"';
        ASSERT_PRED_FORMAT2(SameDouble, reading.im.value, read.im) << '"' << typed << '"';
        ASSERT_PRED_FORMAT2(SameDouble, reading.correct.re, checked.re) << '"' << typed << '"';
        ASSERT_PRED_FORMAT2(SameDouble, reading.correct.im, checked.im) << '"' << typed << '"';
        for (const ReadPart* part : {&reading.re, &reading.im})
            if (part->kind != PartKind::Number) {
                ASSERT_EQ(part->value, 0) << '"' << typed << '"';
            }
    }
}

// Answers near the right one and random texts from the bytes the rules look at, each
// against a generated exercise: the reading's verdict is the check's.
TEST(ReadAnswer, AgreesWithCheckAnswer)
{
    // Fixed seeds here and in SeedRandom repeat the same texts and exercises on the next run, so a
    // failure can be reproduced.
    std::mt19937 random(16);
    constexpr std::string_view kBytes = "0123456789+-i.,eE IxN\t";
    SeedRandom(2026);
    for (int round = 0; round < 4000; ++round) {
        const Exercise exercise = GenerateQuestion(4, {'+', '-', 'x', ':'});
        Complex shown = exercise.solution;
        // Called only for its effect on shown, which it rounds to three decimals; the verdict on
        // the empty answer is dropped.
        CheckAnswer("", shown);
        const std::string right = ComplexToString(shown);
        std::string noise;
        const std::size_t length = random() % 12;
        for (std::size_t i = 0; i < length; ++i)
            noise += kBytes[random() % kBytes.size()];
        // From "-0.755-0.358i" come "-0.755-0.358i5", "0-0.755-0.358i" and the first half,
        // "-0.755". The noise has 0 to 11 bytes, so it is sometimes empty.
        for (const std::string& typed : {right, right + "5", "0" + right, right.substr(0, right.size() / 2), noise})
            ExpectAgreesWithTheCheck(typed, exercise.solution);
        // A failed ASSERT leaves only the helper, so the test has to stop itself, or one cause
        // could be reported thousands of times.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace velmora
