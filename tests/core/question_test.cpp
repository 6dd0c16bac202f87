#include "question.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

constexpr OperatorSlots kAllOperators{'+', '-', 'x', ':'};

TEST(RandomSource, IsTheStandardMersenneTwister)
{
    // The C++ standard's check value: the 10000th output for the default seed 5489.
    SeedRandom(5489);
    std::uint32_t word = 0;
    for (int i = 0; i < 10000; ++i)
        word = NextRandomWord();
    EXPECT_EQ(word, 4123659995u);
}

TEST(RandomSource, SeedingRestartsTheSequence)
{
    SeedRandom(42);
    const std::uint32_t first = NextRandomWord();
    NextRandomWord();
    SeedRandom(42);
    EXPECT_EQ(NextRandomWord(), first);
}

TEST(RandomSource, RandomBelowTakesTheHighWordOfTheProduct)
{
    std::mt19937 reference(7);
    SeedRandom(7);
    for (std::int32_t n : {1, 2, 3, 4, 20, 1, 20, 2}) {
        const std::uint64_t u = reference();
        EXPECT_EQ(RandomBelow(n), static_cast<std::int32_t>((u * static_cast<std::uint64_t>(n)) >> 32)) << "n = " << n;
    }
    // n == 1 still consumed an output each time: the streams are still in step.
    EXPECT_EQ(NextRandomWord(), reference());
}

TEST(GenerateQuestion, SeedThreeWorkedExample)
{
    // Operator draw 2 gives "x"; the first attempt 15-6i, 11-18i is refused (57-336i), the
    // second 18+3i, 5+2i is kept: 1 + 8 + 8 draws.
    SeedRandom(3);
    const Exercise exercise = GenerateQuestion(4, kAllOperators);
    EXPECT_EQ(exercise.question, "(18+3i) x (5+2i)");
    EXPECT_EQ(exercise.solution.re, 84);
    EXPECT_EQ(exercise.solution.im, 51);

    std::mt19937 reference(3);
    reference.discard(17);
    EXPECT_EQ(NextRandomWord(), reference());
}

TEST(GenerateQuestion, OneOperatorStillTakesTheOperatorDraw)
{
    SeedRandom(3);
    const Exercise exercise = GenerateQuestion(1, {'x', ' ', ' ', ' '});
    EXPECT_EQ(exercise.question, "(18+3i) x (5+2i)");
}

// What a class relies on when every pupil starts with the same seed: the same exercises, with
// results equal to the last bit, from either end of the seed's range too.
TEST(GenerateQuestion, SameSeedGivesTheSameExercises)
{
    const auto exercises = [](std::uint32_t seed) {
        SeedRandom(seed);
        std::vector<std::pair<std::string, std::pair<double, double>>> drawn;
        for (int i = 0; i < 10; ++i) {
            const Exercise exercise = GenerateQuestion(2, {'x', ':', ' ', ' '});
            drawn.push_back({exercise.question, {exercise.solution.re, exercise.solution.im}});
        }
        return drawn;
    };
    for (std::uint32_t seed : {0u, 2026u, 4294967295u}) {
        const auto first = exercises(seed);
        EXPECT_EQ(exercises(seed), first) << "seed " << seed;
        EXPECT_NE(exercises(seed + 1), first) << "seed " << seed;
    }
}

TEST(AcceptedSolution, ExhaustiveProductCount)
{
    // Every one of the 40^4 equally likely operand pairs, through the generator's own test.
    std::vector<double> parts;
    for (int m = -20; m <= 20; ++m)
        if (m != 0)
            parts.push_back(m);
    long accepted = 0, pairs = 0;
    for (double a : parts)
        for (double b : parts)
            for (double c : parts)
                for (double d : parts) {
                    ++pairs;
                    accepted += AcceptedSolution(Operation::Multiplication, {a, b}, {c, d}).has_value();
                }
    EXPECT_EQ(pairs, 2560000);
    EXPECT_EQ(accepted, 404560);
}

struct AcceptanceCase {
    Operation op;
    Complex z1;
    Complex z2;
    bool accepted;
    const char* why;
};

TEST(AcceptedSolution, BoundAndEqualOperands)
{
    const AcceptanceCase cases[] = {
        {Operation::Multiplication, {9, -7}, {4, -8}, true, "a part of exactly -100 passes"},
        {Operation::Multiplication, {15, -6}, {11, -18}, false, "57-336i is beyond the bound"},
        {Operation::Division, {4, 2}, {4, 2}, false, "a quotient of equal operands is refused"},
        {Operation::Subtraction, {4, 2}, {4, 2}, true, "other operators may use equal operands"},
        {Operation::Multiplication, {1, 1}, {1, 1}, true, "(1+i) x (1+i) = 2i"},
        {Operation::Addition, {20, 20}, {20, 20}, true, "sums stay within 40"},
    };
    for (const AcceptanceCase& c : cases)
        EXPECT_EQ(AcceptedSolution(c.op, c.z1, c.z2).has_value(), c.accepted) << c.why;
}

// Whether `text` is an operand as the drill writes it: a real part of -20..-1 or 1..20, a
// sign, the digits of 2..20 or none for 1, and "i".
bool IsOperandText(const std::string& text)
{
    std::size_t at = 0;
    const auto magnitude = [&](bool unitMayBeBare) {
        std::size_t digits = 0;
        int value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0)
            return unitMayBeBare;
        return text[at - digits] != '0' && value >= (unitMayBeBare ? 2 : 1) && value <= 20;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    if (!magnitude(false) || at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return false;
    ++at;
    return magnitude(true) && at + 1 == text.size() && text[at] == 'i';
}

// Every operator subset, many questions each: the properties a user sees.
TEST(GenerateQuestion, InvariantsForEveryOperatorSet)
{
    SeedRandom(20261222);
    for (int mask = 1; mask < 16; ++mask) {
        OperatorSlots ops{' ', ' ', ' ', ' '};
        std::int32_t count = 0;
        for (int bit = 0; bit < 4; ++bit)
            if (mask & (1 << bit))
                ops[static_cast<std::size_t>(count++)] = kAllOperators[static_cast<std::size_t>(bit)];
        std::set<char> seen;
        for (int i = 0; i < 2000; ++i) {
            const Exercise exercise = GenerateQuestion(count, ops);
            const std::string& q = exercise.question;
            // "(z1) op (z2)"
            const auto close = q.find(") ");
            ASSERT_NE(close, std::string::npos) << q;
            ASSERT_EQ(q.front(), '(');
            ASSERT_EQ(q.back(), ')');
            const std::string z1 = q.substr(1, close - 1);
            const char op = q[close + 2];
            ASSERT_EQ(q.substr(close + 3, 2), " (") << q;
            const std::string z2 = q.substr(close + 5, q.size() - close - 6);
            EXPECT_TRUE(IsOperandText(z1)) << q;
            EXPECT_TRUE(IsOperandText(z2)) << q;
            EXPECT_NE(std::find(ops.begin(), ops.begin() + count, op), ops.begin() + count) << q;
            EXPECT_LE(std::fabs(exercise.solution.re), kResultBound) << q;
            EXPECT_LE(std::fabs(exercise.solution.im), kResultBound) << q;
            if (op == ':') {
                EXPECT_NE(z1, z2) << q;
            }
            seen.insert(op);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count)) << "mask " << mask;
    }
}

} // namespace
} // namespace velmora
