/*
 * Checks how the text of a number or a whole exercise is turned into tokens for speech. Most cases
 * sit in tables: the text goes through SpokenNumber or SpokenExercise, Notation flattens the
 * tokens into one string, and that string is compared with the expected one. Two tests look at the
 * tokens themselves, for the digits a number holds and for the place of the pauses in generated
 * exercises.
 */
#include "spoken_form.h"

#include "spoken_notation.h"

#include "complex.h"
#include "question.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

struct SpokenCase {
    std::string_view text;
    std::string_view tokens;
    const char* why;
};

TEST(SpokenNumber, EverySignIsAToken)
{
    const SpokenCase cases[] = {
        {"0", "0", "zero"},
        {"26+2i", "26 + 2 i", "both parts"},
        {"5-i", "5 - i", "the minus before a bare unit is a token of its own"},
        {"-10-i", "- 10 - i", "a leading minus too"},
        {"-i", "- i", "the negative unit alone"},
        {"i", "i", "the unit alone"},
        {"4i", "4 i", "an imaginary number"},
        {"-2.5+0.333i", "- 2.5 + 0.333 i", "decimals keep their digits on either side of the point"},
        {"100-0.001i", "100 - 0.001 i", "zeros after the point stay"},
        {".5", "0.5", "a point with nothing before it reads as 0"},
        {"3 x 4", "3 4", "what no number holds is passed over"},
        {"", "", "nothing"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(Notation(SpokenNumber(c.text)), c.tokens) << c.why << ": " << c.text;
}

TEST(SpokenNumber, KeepsTheWholeAndFractionDigitsApart)
{
    // Notation joins whole and fraction with a point, so it could not tell {"2", "05"} from a
    // single "2.05"; the tokens are compared directly. The fraction is text and keeps its leading
    // zero.
    const std::vector<SpokenToken> expected{
        {SpokenKind::Minus, {}, {}}, {SpokenKind::Number, "2", "05"}, {SpokenKind::ImaginaryUnit, {}, {}}};
    EXPECT_EQ(SpokenNumber("-2.05i"), expected);
}

TEST(SpokenExercise, TheOperatorStandsBetweenPauses)
{
    // An operator and a sign share one kind: in "(4-6i) - (-20-3i)" all four minuses read "-", and
    // only the commas, the pauses, set the operator apart.
    const SpokenCase cases[] = {
        {"(4-6i) - (-20-3i)", "4 - 6 i , - , - 20 - 3 i", "a difference: the operator and the signs"},
        {"(3-i) x (-2+5i)", "3 - i , x , - 2 + 5 i", "a product"},
        {"(-1+7i) : (10+5i)", "- 1 + 7 i , : , 10 + 5 i", "a quotient"},
        {"(i) + (-i)", "i , + , - i", "bare units"},
        {"(5) + (6)", "5 , + , 6", "real operands"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(Notation(SpokenExercise(c.text)), c.tokens) << c.why << ": " << c.text;
}

TEST(SpokenExercise, ReadsEveryGeneratedExerciseAsOperandsAroundOneOperator)
{
    // Whatever the generator writes comes out as z1, one operator between two pauses, z2.
    SeedRandom(20261225);
    const OperatorSlots all{'+', '-', 'x', ':'};
    for (int i = 0; i < 2000; ++i) {
        const std::string question = GenerateQuestion(4, all).question;
        const std::vector<SpokenToken> tokens = SpokenExercise(question);
        int pauses = 0;
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            if (tokens[at].kind != SpokenKind::Pause)
                continue;
            ++pauses;
            if (pauses == 1) {
                // The second pause must stand two tokens after the first, which leaves room for
                // exactly one operator. ASSERT stops the test here because the next line indexes
                // at + 2.
                ASSERT_LT(at + 2, tokens.size()) << question;
                EXPECT_EQ(tokens[at + 2].kind, SpokenKind::Pause) << question;
            }
        }
        EXPECT_EQ(pauses, 2) << question;
        EXPECT_NE(tokens.front().kind, SpokenKind::Pause) << question;
        EXPECT_NE(tokens.back().kind, SpokenKind::Pause) << question;
    }
}

} // namespace
} // namespace velmora
