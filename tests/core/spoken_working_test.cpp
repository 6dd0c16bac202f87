/*
 * Checks how a line of a worked solution, with words and arithmetic mixed, is split into tokens
 * for speech. The first test compares the notation of each line's tokens with an expected string,
 * over labels, fractions, powers, foreign words and unusual signs. The second looks only at the
 * text tokens and requires that no digit or arithmetic sign is left inside them.
 */
#include "spoken_working.h"

#include "spoken_notation.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velmora {
namespace {

struct LineCase {
    std::string_view line;
    std::string_view tokens;
    const char* why;
};

TEST(SpokenWorkingLine, EverySignIsATokenAndTheWordsStay)
{
    // The same character is read by its surroundings. A colon after a label is a lone pause, while
    // the one in "(19-3i) : (-19+13i)" is an operator between two pauses. A hyphen is a minus
    // before a number but part of the word in "Real-Teil", and an i is the unit only when it is
    // not inside a word. Square brackets in the expected string mark a text token and angle ones a
    // letter, so words split or merged in the wrong place show up as a difference.
    const LineCase cases[] = {
        {"Real parts: 3 + (-2) = 1", "[Real parts] , 3 + - 2 = 1", "a label's colon is a pause, brackets go"},
        {"Since i² = -1: -6 + 5 + 17i", "[Since] i ² = - 1 , - 6 + 5 + 17 i", "i squared, and a minus before a number"},
        {"(3-i)(-2+5i) = -6 + 15i + 2i - 5i²", "3 - i , x , - 2 + 5 i = - 6 + 15 i + 2 i - 5 i ²",
         "two factors side by side are a product"},
        {"(19-3i) : (-19+13i) = (19-3i)(-19-13i) / ((-19+13i)(-19-13i))",
         "19 - 3 i , : , - 19 + 13 i = 19 - 3 i , x , - 19 - 13 i / - 19 + 13 i , x , - 19 - 13 i",
         "the quotient's colon between brackets is its operator"},
        {"(4-6i) x (2+i)", "4 - 6 i , x , 2 + i", "the product's x between brackets"},
        {"As exact fractions: (-400-190i) / 530 = -40/53 - (19/53)i",
         "[As exact fractions] , - 400 - 190 i / 530 = - 40 / 53 - 19 / 53 i", "a fraction's bar is over"},
        {"The divisor's c² + d²: (-19)² + 13² = 361 + 169 = 530",
         "[The divisor's] <c> ² + <d> ² , - 19 ² + 13 ² = 361 + 169 = 530", "squares of letters and numbers"},
        {"To three decimals: 1.167-0.785i", "[To three decimals] , 1.167 - 0.785 i",
         "decimals stay one number, not a thousands group"},
        {"Your answer 5-3i is wrong.", "[Your answer] 5 - 3 i [is wrong.]", "the full stop stays with its words"},
        {"Correct answers: 2 of 5; success: 40 percent.", "[Correct answers] , 2 [of] 5 , [success] , 40 [percent.]",
         "a semicolon is a pause too"},
        {"Real-Teil: gelesen als 2", "[Real-Teil] , [gelesen als] 2", "a hyphen inside a word stays in it"},
        {"i numeri −3", "i [numeri] - 3", "a minus sign of its own; an i alone is the unit"},
        {"Il risultato è 1i", "[Il risultato è] 1 i", "an i after a digit"},
        {"media is imaginary", "[media is imaginary]", "an i inside a word stays a letter"},
        {"Your answer 12345678901234567890123456789012345678901…",
         "[Your answer] 12345678901234567890123456789012345678901", "an ellipsis is not read"},
        {"z₂ is -2+5i", "<z> 2 [is] - 2 + 5 i", "a subscript is a number of its own, after its letter"},
        {"Exercice 1\u00a0: (3-i) x (2+i)", "[Exercice] 1 , 3 - i , x , 2 + i", "no-break spaces are blanks"},
        {"правильна частина — 2.096", "[правильна частина] , 2.096", "a dash between words is a pause"},
        {"", "", "nothing"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(Notation(SpokenWorkingLine(c.line)), c.tokens) << c.why << ": " << c.line;
}

TEST(SpokenWorkingLine, NoSignIsLeftInAText)
{
    // Whatever a line holds, the texts keep none of the signs a synthesiser would voice or drop.
    const std::string_view lines[] = {
        "Multiply both by the divisor's conjugate (-19-13i):",
        "Your answer multiplies by the divisor (2+2i) where its conjugate (2-2i) belongs.",
        "Exercise 12: (-1+7i) : (10+5i)",
        "(-1+7i)(10-5i) = -10 + 5i + 70i - 35i² = -10 + 35 + 75i = 25+75i",
    };
    for (const std::string_view line : lines) {
        for (const SpokenToken& token : SpokenWorkingLine(line)) {
            if (token.kind == SpokenKind::Text) {
                // The set includes the hyphen, so a line with a word such as "Real-Teil", which
                // the table above keeps whole, would fail here; none of these lines has one.
                // find_first_of compares bytes, and ² takes two in UTF-8, so a line added with
                // another non-ASCII letter that shares one of those bytes would fail as well.
                EXPECT_EQ(token.whole.find_first_of("+-=/:;()²0123456789"), std::string::npos)
                    << token.whole << " in " << line;
            }
        }
    }
}

} // namespace
} // namespace velmora
