#include "practice/practice_set.h"

#include "practice/practice_families.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

namespace velmora::practice {
namespace {

const PracticeSkill& Skill(std::string_view id) { return *FindPracticeSkill(id); }

// The text of the exact answer, as typed by someone who got it right.
std::string RightAnswer(const PracticeExercise& exercise)
{
    std::string typed;
    for (const ExactComplex& answer : exercise.answers) {
        if (!typed.empty())
            typed += ";";
        typed += TextOf(Cx(answer));
    }
    return typed;
}

// `value` written with decimals, as the reader takes them.
std::string DecimalAnswer(const Complex& value)
{
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value.re).ptr;
    if (value.im >= 0)
        *end++ = '+';
    end = std::to_chars(end, text + sizeof text, value.im).ptr;
    *end++ = 'i';
    return std::string(text, end);
}

TEST(PracticeSetTest, SameSeedGivesTheSameExercisesAndAnotherSeedOthers)
{
    const std::vector<SkillChoice> unit = WholeUnit();
    PracticeSet first(unit, 42);
    PracticeSet again(unit, 42);
    PracticeSet other(unit, 43);
    bool differs = false;
    while (!first.Finished()) {
        EXPECT_EQ(first.Current().text, again.Current().text);
        differs = differs || first.Current().text != other.Current().text;
        first.Next();
        again.Next();
        other.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(PracticeSetTest, TheWholeUnitGivesOneExercisePerSkillInTheTableOrder)
{
    const std::vector<SkillChoice> unit = WholeUnit();
    PracticeSet set(unit, 7);
    ASSERT_EQ(set.Length(), static_cast<int>(unit.size()));
    for (const SkillChoice& choice : unit) {
        EXPECT_EQ(set.Current().skill, choice.skill);
        EXPECT_EQ(set.Current().level, 1);
        set.Next();
    }
    EXPECT_TRUE(set.Finished());
}

TEST(PracticeSetTest, OneSkillGivesTenExercisesAtItsLevel)
{
    PracticeSet set({{&Skill("cartesian.multiply"), 3}}, 1);
    EXPECT_EQ(set.Length(), kSingleSkillSetLength);
    std::set<std::string> texts;
    for (int i = 0; i < set.Length(); ++i) {
        EXPECT_EQ(set.Current().level, 3);
        texts.insert(set.Current().text);
        set.Next();
    }
    // Drawn afresh each time, not one exercise ten times.
    EXPECT_GT(texts.size(), 1u);
}

TEST(PracticeSetTest, AnUnreadableAnswerLeavesTheExerciseOpenAndACheckedOneStaysChecked)
{
    PracticeSet set({{&Skill("cartesian.add"), 1}}, 5);
    const CheckResult unreadable = set.Check("3+4j");
    EXPECT_EQ(unreadable.verdict, Verdict::Unreadable);
    ASSERT_TRUE(unreadable.reading.error);
    EXPECT_EQ(unreadable.reading.error->problem, ReadProblem::ImaginaryUnitIsI);
    EXPECT_FALSE(set.CurrentChecked());

    const std::string right = RightAnswer(set.Current());
    EXPECT_EQ(set.Check(right).verdict, Verdict::Right);
    // A second check cannot turn a right answer wrong, nor a wrong one right.
    EXPECT_EQ(set.Check("12345").verdict, Verdict::Right);
    set.Next();
    ASSERT_EQ(set.Outcomes().size(), 1u);
    EXPECT_EQ(set.Outcomes()[0].typed, right);
}

TEST(PracticeSetTest, HintsStopAtTheExercisesCountAndNotAfterTheCheck)
{
    PracticeSet set({{&Skill("cartesian.multiply"), 1}}, 9);
    const int count = set.HintCount();
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 2);
    for (int i = 0; i < 3; ++i)
        set.ShowHint();
    EXPECT_EQ(set.HintsShown(), count);
    set.Next();
    EXPECT_EQ(set.HintsShown(), 0);
    set.Check(RightAnswer(set.Current()));
    EXPECT_EQ(set.ShowHint(), 0);
}

TEST(PracticeSetTest, TheSummaryCountsEachExerciseOnceAndTheSlipsNamed)
{
    const PracticeSkill& subtract = Skill("cartesian.subtract");
    PracticeSet set({{&subtract, 1}}, 11);
    // right; right with a hint; wrong by a slip twice; wrong by no slip; skipped; the rest right.
    const auto slipAnswer = [&set] {
        for (const PracticeSkill::SlipValue& slip : set.Current().skill->Slips(set.Current()))
            if (slip.slip == SlipKind::SubtrahendImaginarySignKept)
                return DecimalAnswer(slip.answers[0]);
        return std::string();
    };
    set.Check(RightAnswer(set.Current()));
    set.Next();
    set.ShowHint();
    set.Check(RightAnswer(set.Current()));
    set.Next();
    for (int i = 0; i < 2; ++i) {
        const CheckResult result = set.Check(slipAnswer());
        EXPECT_EQ(result.slip, SlipKind::SubtrahendImaginarySignKept) << set.Current().text;
        set.Next();
    }
    set.Check("1000+1000i");
    set.Next();
    set.Next();
    while (!set.Finished()) {
        set.Check(RightAnswer(set.Current()));
        set.Next();
    }
    const std::vector<SkillSummary> summary = set.Summary();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].skill, &subtract);
    EXPECT_EQ(summary[0].right, kSingleSkillSetLength - 5);
    EXPECT_EQ(summary[0].rightWithHint, 1);
    EXPECT_EQ(summary[0].wrong, 3);
    EXPECT_EQ(summary[0].skipped, 1);
    const std::vector<std::pair<SlipKind, int>> slips{{SlipKind::SubtrahendImaginarySignKept, 2}};
    EXPECT_EQ(summary[0].slips, slips);
}

TEST(PracticeSetTest, EachDrillOperationHasItsOwnSkill)
{
    std::set<const PracticeSkill*> skills;
    for (const OperationFacts& facts : kOperations)
        skills.insert(&DrillOperationSkill(facts.operation));
    EXPECT_EQ(skills.size(), kOperations.size());
    EXPECT_EQ(DrillOperationSkill(Operation::Division).Id(), "cartesian.divide");
}

} // namespace
} // namespace velmora::practice
