/*
 * Checks that a wrong answer to a complex-number exercise is traced to the wrong method that
 * produces it. An exercise is built by hand or drawn from a seed, an answer text is read against
 * its solution, and the reading is classified together with the exercise's working. Tables fix
 * single cases with known numbers. The last test goes the other way: it works out the answer each
 * wrong method gives, types it in and expects a name for it. The order of kSlipsInOrder runs
 * through it all, as it decides which name wins when two methods agree.
 */
#include "slip.h"

#include "answer_reading.h"
#include "question.h"
#include "random_source.h"
#include "three_decimal_rounding.h"

#include <gtest/gtest.h>

#include <vector>

#include <array>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

// Fills in by hand the fields that the classifier needs. The symbol must be one of the four
// operators, as the result of the lookup is used unchecked. The operands must be ones the
// generator would accept: for a quotient of equal operands or a result beyond the bound there is
// no solution, and value() throws.
Exercise ExerciseOf(char op, Complex z1, Complex z2)
{
    Exercise exercise;
    exercise.question = "(" + ComplexToString(z1) + ") " + op + " (" + ComplexToString(z2) + ")";
    exercise.op = *OperationOfSymbol(op);
    exercise.z1 = z1;
    exercise.z2 = z2;
    exercise.solution = AcceptedSolution(*OperationOfSymbol(op), z1, z2).value();
    return exercise;
}

// The answer is read against the exact solution first, so the reading already knows whether it is
// right, and a right answer gets no slip.
std::optional<Slip> SlipOf(const Exercise& exercise, std::string_view answer)
{
    return ClassifySlip(WorkingOf(exercise), ReadAnswer(answer, exercise.solution));
}

struct SlipCase {
    char op;
    Complex z1;
    Complex z2;
    std::string_view answer;
    // Empty when no slip may be named, whether the answer is right, unrelated or not a number.
    std::optional<Slip> slip;
    const char* why;
};

TEST(ClassifySlip, NamesTheWrongMethodThatGivesTheAnswer)
{
    // The quotient cases share one working. (19-3i) times the conjugate (-19-13i) is -400-190i,
    // and the divisor's square is 361 + 169 = 530, which gives -0.755-0.358i. Taking i² as +1
    // turns -361 - 39 into -361 + 39 = -322, hence -0.608. Doing so in the divisor as well leaves
    // 361 - 169 = 192, hence -1.677-0.99i.
    const SlipCase cases[] = {
        // (-15-i) - (7-3i) = -22+2i
        {'-', {-15, -1}, {7, -3}, "-22-4i", Slip::SubtrahendImaginarySignKept, "-1 + (-3) instead of -1 - (-3)"},
        {'-', {-15, -1}, {7, -3}, "-22-2i", Slip::ConjugateOfResult, "the sign of the imaginary part"},
        {'-', {-15, -1}, {7, -3}, "2-22i", Slip::PartsSwapped, "parts in the wrong places"},
        {'-', {-15, -1}, {7, -3}, "-22+2i", std::nullopt, "right"},
        {'-', {-15, -1}, {7, -3}, "5+5i", std::nullopt, "unrelated"},
        // (3-i) + (-2+5i) = 1+4i
        {'+', {3, -1}, {-2, 5}, "4+i", Slip::PartsSwapped, "swapped sum"},
        {'+', {3, -1}, {-2, 5}, "1-4i", Slip::ConjugateOfResult, "conjugate sum"},
        {'+', {3, -1}, {-2, 5}, "5-6i", std::nullopt, "a difference's sign slip makes no sense for a sum"},
        {'+', {3, -1}, {-2, 5}, "-6-5i", std::nullopt, "nor does a pairwise product"},
        // (3-i) x (-2+5i) = -1+17i
        {'x', {3, -1}, {-2, 5}, "-11+17i", Slip::ISquaredAsPlusOne, "-6 + 15i + 2i - 5 (i² = +1)"},
        {'x', {3, -1}, {-2, 5}, "-6-5i", Slip::PairwiseProduct, "3·(-2) + (-1·5)i"},
        {'x', {3, -1}, {-2, 5}, "-1-17i", Slip::ConjugateOfResult, "conjugate product"},
        {'x', {3, -1}, {-2, 5}, "17-i", Slip::PartsSwapped, "swapped product"},
        {'x', {3, -1}, {-2, 5}, "-1+17i", std::nullopt, "right"},
        {'x', {3, -1}, {-2, 5}, "12+3i", std::nullopt, "unrelated"},
        // (19-3i) : (-19+13i) = -0.755-0.358i
        {':', {19, -3}, {-19, 13}, "-0.608-0.358i", Slip::ISquaredAsPlusOne, "(-361 + 39 ...) / 530"},
        {':', {19, -3}, {-19, 13}, "-1.677-0.99i", Slip::DivisorISquaredAsPlusOne, "(-322 - 190i) / (361 - 169)"},
        {':', {19, -3}, {-19, 13}, "-400-190i", Slip::ConjugateProductNotDivided, "numerator without / 530"},
        {':', {19, -3}, {-19, 13}, "-0.608+0.574i", Slip::DivisorConjugateNotTaken, "(19-3i)(-19+13i) / 530"},
        {':', {19, -3}, {-19, 13}, "-1-0.231i", Slip::PairwiseQuotient, "19/(-19) + (-3/13)i"},
        {':', {19, -3}, {-19, 13}, "-0.755+0.358i", Slip::ConjugateOfResult, "conjugate quotient"},
        {':', {19, -3}, {-19, 13}, "-0,358 - 0,7549 i", Slip::PartsSwapped, "swapped, read as CheckAnswer reads"},
        {':', {19, -3}, {-19, 13}, "-0.755-0.358i", std::nullopt, "right"},
        {':', {19, -3}, {-19, 13}, "-0.75-0.36i", std::nullopt, "unrelated"},
        {':', {19, -3}, {-19, 13}, "-361-39i", std::nullopt, "a pairwise product makes no sense for a quotient"},
        // (2+i) : (8+8i) = 3/16 - (1/16)i, both thousandfolds exact halves: 0.188-0.062i
        {':', {2, 1}, {8, 8}, "0.188-0.063i", Slip::HalfRoundedAwayFromZero, "-62.5 taken to -63, not -62"},
        {':', {2, 1}, {8, 8}, "0.1875-0.0625i", std::nullopt, "the exact value rounds to even, so it is right"},
        {':', {2, 1}, {8, 8}, "0.187-0.062i", std::nullopt, "a tie cut off is no known slip"},
        // Answers that two wrong methods give are named after the earlier one.
        {':', {2, 2}, {1, 3}, "-0.4+0.8i", Slip::DivisorConjugateNotTaken, "also the parts of 0.8-0.4i swapped"},
        {':', {-1, 1}, {-1, -1}, "1-i", Slip::ISquaredAsPlusOne, "also -1/(-1) + (1/(-1))i"},
        // Only answers read as numbers: (3+2i) - (3-2i) = 4i, and keeping the sign gives 0.
        {'-', {3, 2}, {3, -2}, "0", Slip::SubtrahendImaginarySignKept, "0 written as a number"},
        {'-', {3, 2}, {3, -2}, "", Slip::SubtrahendImaginarySignKept, "nothing written is 0+0i as well"},
        {'-', {3, 2}, {3, -2}, "abc", std::nullopt, "not a number, though read as 0"},
        {'-', {3, 2}, {3, -2}, "inf", std::nullopt, "no three-decimal value"},
    };
    for (const SlipCase& c : cases) {
        const Exercise exercise = ExerciseOf(c.op, c.z1, c.z2);
        EXPECT_EQ(SlipOf(exercise, c.answer), c.slip) << exercise.question << " answered " << c.answer << ": " << c.why;
    }
}

// Where two wrong methods give the answer, both are named, in the order of kSlipsInOrder.
TEST(ClassifySlips, NamesEveryWrongMethodThatGivesTheAnswer)
{
    // Unlike the single-slip table, this one compares the whole list, so an extra name or another
    // order fails too. An empty list means that no method fits.
    struct SlipsCase {
        char op;
        Complex z1;
        Complex z2;
        std::string_view answer;
        std::vector<Slip> slips;
        const char* why;
    };
    // First row: (2+2i) : (1+3i) is (8-4i) / 10 = 0.8-0.4i. Swapping its parts gives -0.4+0.8i,
    // and so does multiplying by 1+3i instead of its conjugate, (-4+8i) / 10. Both names are due.
    const SlipsCase cases[] = {
        {':', {2, 2}, {1, 3}, "-0.4+0.8i", {Slip::DivisorConjugateNotTaken, Slip::PartsSwapped}, "a = b"},
        {':', {-1, 1}, {-1, -1}, "1-i", {Slip::ISquaredAsPlusOne, Slip::PairwiseQuotient}, "i² and pairwise"},
        {'x', {3, -1}, {-2, 5}, "-6-5i", {Slip::PairwiseProduct}, "one slip alone"},
        {'x', {3, -1}, {-2, 5}, "-1+17i", {}, "right"},
        {'x', {3, -1}, {-2, 5}, "12+3i", {}, "unrelated"},
    };
    for (const SlipsCase& c : cases) {
        const Exercise exercise = ExerciseOf(c.op, c.z1, c.z2);
        const AnswerReading reading = ReadAnswer(c.answer, exercise.solution);
        EXPECT_EQ(ClassifySlips(WorkingOf(exercise), reading), c.slips)
            << exercise.question << " answered " << c.answer << ": " << c.why;
    }
}

struct OpsCase {
    Slip slip;
    // The operators for which the wrong method can be carried out; for the rest SlipAnswer must
    // return nothing.
    std::string_view ops;
};

// One operand pair serves the four operators. What counts is whether an answer exists, not whether
// it is wrong: the sum 1+4i has no half to round, yet the rounding slip still has an answer there,
// equal to the right one.
TEST(SlipAnswer, OnlyForTheOperatorsWhereTheMethodExists)
{
    const OpsCase cases[] = {
        {Slip::SubtrahendImaginarySignKept, "-"},
        {Slip::ISquaredAsPlusOne, "x:"},
        {Slip::DivisorISquaredAsPlusOne, ":"},
        {Slip::PairwiseProduct, "x"},
        {Slip::ConjugateProductNotDivided, ":"},
        {Slip::DivisorConjugateNotTaken, ":"},
        {Slip::PairwiseQuotient, ":"},
        {Slip::ConjugateOfResult, "+-x:"},
        {Slip::PartsSwapped, "+-x:"},
        {Slip::HalfRoundedAwayFromZero, "+-x:"},
    };
    for (const OpsCase& c : cases)
        for (const char op : std::string_view("+-x:"))
            EXPECT_EQ(SlipAnswer(c.slip, ExerciseOf(op, {3, -1}, {-2, 5})).has_value(), c.ops.find(op) != c.ops.npos)
                << "slip " << static_cast<int>(c.slip) << ", op " << op;
}

// For generated exercises, the answer each wrong method gives, typed as the window shows
// numbers, is named after that slip or after one earlier in the order, and never when it
// happens to be right; and every slip is named after itself somewhere (a tie for the
// rounding slip comes in about one quotient in five hundred).
TEST(ClassifySlip, EveryWrongMethodsAnswerIsNamed)
{
    // Indexed by the slip's own number, so those numbers must run from 0 without gaps up to the
    // size of kSlipsInOrder.
    std::array<int, kSlipsInOrder.size()> namedAsItself{};
    // Fixed seeds make the run repeatable. A thousand of them give a thousand quotients, and with
    // a rounding tie in about one of five hundred, far fewer seeds could leave that slip without a
    // case and fail the final check.
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        for (const char op : {'+', '-', 'x', ':'}) {
            const Exercise exercise = GenerateQuestion(1, {op, ' ', ' ', ' '});
            for (const Slip slip : kSlipsInOrder) {
                const std::optional<Complex> wrong = SlipAnswer(slip, exercise);
                if (!wrong)
                    continue;
                // Rounded as a shown result is, because the classifier must recognise what a pupil
                // could type and not the unrounded value.
                const std::string typed = ComplexToString(
                    {RoundedToThreeDecimals(wrong->re).value(), RoundedToThreeDecimals(wrong->im).value()});
                const AnswerReading reading = ReadAnswer(typed, exercise.solution);
                const std::optional<Slip> found = ClassifySlip(WorkingOf(exercise), reading);
                // A wrong method can land on the right answer, as the rounding slip does when
                // there is no tie. Such an answer must get no name, and it is not counted.
                if (reading.right) {
                    EXPECT_EQ(found, std::nullopt) << exercise.question << " answered " << typed;
                    continue;
                }
                ASSERT_TRUE(found.has_value()) << exercise.question << " answered " << typed;
                // An earlier slip may take the name when both methods give this answer, but a
                // later one may not. The comparison relies on the slips' numbers following the
                // order of kSlipsInOrder.
                EXPECT_LE(*found, slip) << exercise.question << " answered " << typed;
                // Adds 1 when the slip is named after itself and 0 when an earlier one took the
                // name.
                namedAsItself[static_cast<std::size_t>(slip)] += *found == slip;
            }
        }
    }
    // Without this, a slip always hidden behind an earlier one, or never wrong in these exercises,
    // would pass the checks above unnoticed.
    for (const Slip slip : kSlipsInOrder)
        EXPECT_GT(namedAsItself[static_cast<std::size_t>(slip)], 0) << "slip " << static_cast<int>(slip);
}

} // namespace
} // namespace velmora
