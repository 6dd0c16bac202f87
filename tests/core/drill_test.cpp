#include "complex.h"
#include "drill.h"
#include "question.h"
#include "random_source.h"
#include "three_decimal_rounding.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// How a failed comparison shows a score.
void PrintTo(const Score& score, std::ostream* out)
{
    *out << score.correct << " of " << score.asked << ", " << score.percent << " %, band "
         << static_cast<int>(score.band);
}

namespace {

constexpr OperatorSlots kAllOperators{'+', '-', 'x', ':'};
constexpr OperatorSlots kNoOperator{' ', ' ', ' ', ' '};

enum class Action {
    ChooseAll,    // Choose all four operators
    ChooseNone,   // Choose an empty set
    ChooseDivide, // Choose ":" alone
    Draw,         // StartOrNext
    SolveRight,   // Solve with the right answer, as the window shows it
    SolveWrong,   // Solve with an answer no exercise has
    Evaluate,
};

std::string RightAnswer(const Complex& solution)
{
    return ComplexToString({*RoundedToThreeDecimals(solution.re), *RoundedToThreeDecimals(solution.im)});
}

// Does `action`; Evaluate's score goes to `score`.
void Do(Drill& drill, Action action, std::optional<Score>& score)
{
    switch (action) {
    case Action::ChooseAll:
        drill.Choose(4, kAllOperators);
        break;
    case Action::ChooseNone:
        drill.Choose(0, kNoOperator);
        break;
    case Action::ChooseDivide:
        drill.Choose(1, {':', ' ', ' ', ' '});
        break;
    case Action::Draw:
        drill.StartOrNext();
        break;
    case Action::SolveRight:
        EXPECT_TRUE(drill.Solve(RightAnswer(drill.Solution())));
        break;
    case Action::SolveWrong:
        EXPECT_FALSE(drill.Solve("1000+1000i"));
        break;
    case Action::Evaluate:
        score = drill.Evaluate();
        break;
    }
}

// One transition: from the state that `before` leaves a new drill in, `action` leads to
// what the other fields say.
struct Transition {
    std::vector<Action> before;
    Action action;
    DrillPhase phase;
    std::int32_t asked;
    std::int32_t correct;
    bool canDraw;
    std::size_t records;
    bool lastOpen; // IsOpen of the last record
    const char* why;
};

using enum Action;
using enum DrillPhase;

TEST(Drill, Transitions)
{
    const Transition transitions[] = {
        {{}, ChooseNone, BeforeFirst, 0, 0, false, 0, false, "no operator: nothing to draw from"},
        {{}, ChooseAll, BeforeFirst, 0, 0, true, 0, false, "choosing alone shows nothing"},
        {{ChooseAll}, Draw, ExerciseOpen, 1, 0, true, 1, true, "the first exercise is open"},
        {{ChooseAll, Draw}, Draw, ExerciseOpen, 2, 0, true, 2, true, "Next skips the open one"},
        {{ChooseAll, Draw}, SolveRight, Solved, 1, 1, true, 1, false, "a right answer counts"},
        {{ChooseAll, Draw}, SolveWrong, Solved, 1, 0, true, 1, false, "a wrong one does not"},
        {{ChooseAll, Draw, SolveRight}, Draw, ExerciseOpen, 2, 1, true, 2, true, "Next after a verdict"},
        {{ChooseAll, Draw}, ChooseNone, ExerciseOpen, 1, 0, true, 1, true, "the set is fixed while a drill runs"},
        {{ChooseAll, Draw, SolveRight},
         Evaluate,
         BeforeFirst,
         0,
         0,
         true,
         1,
         false,
         "Evaluate ends the drill and keeps its exercises for review"},
        {{ChooseAll, Draw}, Evaluate, BeforeFirst, 0, 0, true, 1, false, "an exercise left open is closed"},
        {{ChooseAll, Draw, Evaluate},
         ChooseNone,
         BeforeFirst,
         0,
         0,
         false,
         1,
         false,
         "after Evaluate the set may change"},
        {{ChooseAll, Draw, Draw, Evaluate},
         Draw,
         ExerciseOpen,
         1,
         0,
         true,
         1,
         true,
         "a new drill forgets the last one's exercises"},
        {{}, Evaluate, BeforeFirst, 0, 0, false, 0, false, "Evaluate before any exercise changes nothing"},
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(t.why);
        SeedRandom(11);
        Drill drill;
        std::optional<Score> score;
        for (const Action action : t.before)
            Do(drill, action, score);
        Do(drill, t.action, score);
        EXPECT_EQ(drill.Phase(), t.phase);
        EXPECT_EQ(drill.Running(), t.phase != BeforeFirst);
        EXPECT_EQ(drill.Asked(), t.asked);
        EXPECT_EQ(drill.Correct(), t.correct);
        EXPECT_EQ(drill.CanDraw(), t.canDraw);
        ASSERT_EQ(drill.Records().size(), t.records);
        if (t.records > 0) {
            EXPECT_EQ(drill.IsOpen(t.records - 1), t.lastOpen);
        }
        for (std::size_t i = 0; i + 1 < t.records; ++i) {
            EXPECT_FALSE(drill.IsOpen(i)) << "record " << i;
        }
    }
}

// The drill draws exactly what GenerateQuestion draws for its set, one call an exercise, and
// numbers the records from 1 in each drill.
TEST(Drill, DrawsAsTheGeneratorDoes)
{
    const OperatorSlots chosen{'-', ':', ' ', ' '};
    SeedRandom(2026);
    std::vector<Exercise> expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(GenerateQuestion(2, chosen));

    SeedRandom(2026);
    Drill drill;
    drill.Choose(2, chosen);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i == 7) {
            drill.Evaluate();
        }
        const DrillRecord& record = drill.StartOrNext();
        EXPECT_EQ(record.exercise.question, expected[i].question);
        EXPECT_EQ(record.number, static_cast<std::int32_t>(i < 7 ? i + 1 : i - 6));
        EXPECT_EQ(drill.Question(), expected[i].question);
        EXPECT_EQ(drill.Solution().re, expected[i].solution.re);
        EXPECT_EQ(drill.Solution().im, expected[i].solution.im);
    }
    EXPECT_EQ(drill.OperatorCount(), 2);
    EXPECT_EQ(drill.Operators(), chosen);
}

// Solve keeps the answer as typed and leaves the Solution rounded, as the verdict shows it;
// the record keeps the exact one.
TEST(Drill, SolveRecordsTheAnswerAndRoundsTheSolution)
{
    SeedRandom(5);
    Drill drill;
    drill.Choose(1, {':', ' ', ' ', ' '});
    const Complex exact = drill.StartOrNext().exercise.solution;
    ASSERT_NE(exact.re, *RoundedToThreeDecimals(exact.re)) << "needs a quotient with more than three decimals";
    EXPECT_FALSE(drill.Solve(" 1,5 + i"));
    EXPECT_EQ(drill.Records().back().answer, std::optional<std::string>(" 1,5 + i"));
    EXPECT_EQ(drill.Records().back().exercise.solution.re, exact.re);
    EXPECT_EQ(drill.Solution().re, *RoundedToThreeDecimals(exact.re));
    EXPECT_EQ(drill.Solution().im, *RoundedToThreeDecimals(exact.im));
}

struct ScoreCase {
    std::int32_t asked;
    std::int32_t correct;
    std::optional<Score> score;
    const char* why;
};

TEST(ScoreOf, FromFiveExercisesInThreeBands)
{
    const ScoreCase cases[] = {
        {4, 4, std::nullopt, "four say too little, however right"},
        {0, 0, std::nullopt, "no exercise at all"},
        {5, 0, Score{5, 0, 0, ScoreBand::Low}, "five are scored"},
        {5, 2, Score{5, 2, 40, ScoreBand::Low}, "below 50"},
        {9, 4, Score{9, 4, 44, ScoreBand::Low}, "44.4 rounds down"},
        {6, 3, Score{6, 3, 50, ScoreBand::Middle}, "50 is the middle band's first"},
        {7, 4, Score{7, 4, 57, ScoreBand::Middle}, "57.1 rounds down"},
        {100, 59, Score{100, 59, 59, ScoreBand::Middle}, "59 is its last"},
        {5, 3, Score{5, 3, 60, ScoreBand::High}, "60 is the high band's first"},
        {5, 5, Score{5, 5, 100, ScoreBand::High}, "all right"},
        {2147483647, 2147483646, Score{2147483647, 2147483646, 99, ScoreBand::High}, "correct · 100 does not overflow"},
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(ScoreOf(c.asked, c.correct), c.score) << c.why;
}

// Evaluate scores the drill it ends by ScoreOf.
TEST(Drill, EvaluateScoresTheDrill)
{
    SeedRandom(9);
    Drill drill;
    drill.Choose(4, kAllOperators);
    std::optional<Score> score;
    for (const Action action : {Draw, SolveRight, Draw, SolveWrong, Draw, Draw, SolveRight, Draw, SolveWrong, Draw})
        Do(drill, action, score);
    EXPECT_EQ(drill.Evaluate(), (Score{6, 2, 33, ScoreBand::Low}));
    EXPECT_EQ(drill.Evaluate(), std::nullopt) << "the counts were reset";
}

} // namespace
} // namespace velmora
