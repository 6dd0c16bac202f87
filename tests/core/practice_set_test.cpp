/*
 * Steps PracticeSet objects through their cycle: look at the current exercise, perhaps show hints,
 * check an answer, move on with Next, and read the outcomes or summary. It covers plain sets fixed
 * by their seed, sets made by WithReturns that grow with misses and slips, and reviews built from
 * planned exercises. Right and slipped answers are derived from the exercise on show, so they must
 * be worked out before Next. The last tests rebuild exercises from stored text and look up the
 * skills of drill operations.
 */
#include "practice/practice_set.h"

#include "practice/assignment.h"
#include "practice/equivalence.h"
#include "practice/practice_families.h"
#include "progress/given_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace velmora::practice {
namespace {

// The result of the lookup is dereferenced at once, so id must name an existing skill.
const PracticeSkill& Skill(std::string_view id) { return *FindPracticeSkill(id); }

// The text of the exact answer, as typed by someone who got it right.
std::string RightAnswer(const PracticeExercise& exercise)
{
    // Several answers are joined with ';', which the reader takes as the list separator; a single
    // answer gets none.
    std::string typed;
    for (const ExactComplex& answer : exercise.answers) {
        if (!typed.empty())
            typed += ";";
        typed += TextOf(Cx(answer));
    }
    // A family with forms of its own wants them written so.
    if (!exercise.answerForms.empty()) {
        typed.clear();
        for (const Expr& form : exercise.answerForms)
            typed += (typed.empty() ? "" : ";") + TextOf(form);
    }
    return typed;
}

// `value` written with decimals, as the reader takes them.
std::string DecimalAnswer(const Complex& value)
{
    // A double takes at most 24 characters in its shortest form, so two of them with a sign and
    // the unit need 50.
    char text[64];
    // Without a format, to_chars picks an exponent where that is shorter, and the reader refuses
    // exponents. The value must therefore be of moderate size: 0.0001 would become 1e-04.
    char* end = std::to_chars(text, text + sizeof text, value.re).ptr;
    // to_chars writes a minus sign but no plus, so 3 and 4 need one added to give 3+4i, while 3
    // and -4 give 3-4i as they are.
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
    // One differing text is enough, as two seeds may still draw the same exercise at some place.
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
    // Three checks were made but one outcome stands, holding the first readable answer; neither
    // 3+4j nor 12345 is kept as the typed text.
    EXPECT_EQ(set.Outcomes()[0].typed, right);
}

TEST(PracticeSetTest, HintsStopAtTheExercisesCountAndNotAfterTheCheck)
{
    PracticeSet set({{&Skill("cartesian.multiply"), 1}}, 9);
    const int count = set.HintCount();
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 2);
    // Three requests exceed the largest count allowed above, so the limit is met whether the
    // exercise has one hint or two.
    for (int i = 0; i < 3; ++i)
        set.ShowHint();
    EXPECT_EQ(set.HintsShown(), count);
    set.Next();
    EXPECT_EQ(set.HintsShown(), 0);
    // The check closes the hints, so the request below gives 0 though none was shown before.
    set.Check(RightAnswer(set.Current()));
    EXPECT_EQ(set.ShowHint(), 0);
}

TEST(PracticeSetTest, TheSummaryCountsEachExerciseOnceAndTheSlipsNamed)
{
    const PracticeSkill& subtract = Skill("cartesian.subtract");
    PracticeSet set({{&subtract, 1}}, 11);
    // right; right with a hint; wrong by a slip twice; wrong by no slip; skipped; the rest right.
    const auto slipAnswer = [&set] {
        // The slipped value belongs to the exercise on show, so this must run before Next. The
        // first answer is enough, as a subtraction has one result.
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
    // The first Next leaves the wrong answer behind; the second passes over an exercise without a
    // check, which makes the skipped one.
    set.Next();
    set.Next();
    while (!set.Finished()) {
        set.Check(RightAnswer(set.Current()));
        set.Next();
    }
    const std::vector<SkillSummary> summary = set.Summary();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].skill, &subtract);
    // Five of the ten were right unaided: the first and the last four. The one with a hint is
    // counted apart and the two slips are among the three wrong, so 5 + 1 + 3 + 1 gives ten.
    EXPECT_EQ(summary[0].right, kSingleSkillSetLength - 5);
    EXPECT_EQ(summary[0].rightWithHint, 1);
    EXPECT_EQ(summary[0].wrong, 3);
    EXPECT_EQ(summary[0].skipped, 1);
    const std::vector<std::pair<SlipKind, int>> slips{{SlipKind::SubtrahendImaginarySignKept, 2}};
    EXPECT_EQ(summary[0].slips, slips);
}

// Plays `answers` on the set, one letter an exercise: R right, H right after a hint, W wrong
// by no known slip, - left without an answer. Returns what each exercise was, F new or A
// asked again, and the exercises' texts.
std::pair<std::string, std::vector<std::string>> Play(PracticeSet& set, std::string_view answers)
{
    std::string kinds;
    std::vector<std::string> texts;
    for (const char answer : answers) {
        if (set.Finished())
            break;
        kinds += set.CurrentAskedAgain() ? 'A' : 'F';
        texts.push_back(set.Current().text);
        if (answer == 'H')
            set.ShowHint();
        if (answer == 'R' || answer == 'H')
            set.Check(RightAnswer(set.Current()));
        else if (answer == 'W')
            set.Check("1000+1000i");
        set.Next();
    }
    return {kinds, texts};
}

struct ReturnCase {
    const char* answers;
    // Letter n here belongs to letter n of answers, and the length is the one the set must reach.
    const char* kinds;
    const char* why;
};

class Returns : public testing::TestWithParam<ReturnCase> {};

TEST_P(Returns, AMissComesBackWithItsNumbersAndTheSetGrowsByIt)
{
    const ReturnCase& c = GetParam();
    const std::vector<SkillChoice> multiply{{&Skill("cartesian.multiply"), 1}};
    PracticeSet set = PracticeSet::WithReturns(multiply, 5);
    EXPECT_EQ(set.Length(), kSingleSkillSetLength);
    const auto [kinds, texts] = Play(set, c.answers);
    EXPECT_EQ(kinds, c.kinds) << c.why;
    EXPECT_TRUE(set.Finished()) << c.why;
    EXPECT_EQ(set.Length(), static_cast<int>(kinds.size())) << c.why;
    EXPECT_EQ(set.Outcomes().size(), kinds.size()) << c.why;
    // What comes back is an exercise missed earlier in the set, shown with the same numbers.
    for (std::size_t n = 0; n < texts.size(); ++n) {
        // Looks only at the texts before n. This also needs the seed to draw no new exercise
        // twice, since such a repeat would be marked F yet found here.
        const bool missed = std::find(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(n), texts[n])
            != texts.begin() + static_cast<std::ptrdiff_t>(n);
        EXPECT_EQ(kinds[n] == 'A', missed) << c.why << " at " << n;
    }
    // The same seed and the same answers give the same set.
    PracticeSet again = PracticeSet::WithReturns(multiply, 5);
    EXPECT_EQ(Play(again, c.answers).second, texts) << c.why;
}

// In WRRRRRRRRRR the miss at index 0 waits for three others and comes back at index 4, so ten new
// exercises become a set of eleven. A miss at index 6 still has three after it and returns at
// index 10; at index 7 only two follow, so the set stays at ten. With every answer wrong, ten new
// ones and seven returns make seventeen.
INSTANTIATE_TEST_SUITE_P(
    InOneSkill, Returns,
    testing::Values(
        ReturnCase{"RRRRRRRRRR", "FFFFFFFFFF", "all right: ten new ones"},
        ReturnCase{"WRRRRRRRRRR", "FFFFAFFFFFF", "wrong: back after three others, one more in the set"},
        ReturnCase{"HRRRRRRRRRR", "FFFFAFFFFFF", "right with a hint counts as missed"},
        ReturnCase{"WRRRWRRRRRRR", "FFFFAFFFAFFF", "missed again when back: back again after three more"},
        ReturnCase{"HRRR-RRRRRR", "FFFFAFFFFFF", "left when back: not asked again in the set"},
        ReturnCase{"RRRRRRWRRRR", "FFFFFFFFFFA", "missed three before the end: back after the last new one"},
        ReturnCase{"RRRRRRRWRR", "FFFFFFFFFF", "missed too near the end to come back in the set"},
        ReturnCase{"WWWWWWWWWWWWWWWWW", "FFFFAFAFAFAFAFAFA", "every answer wrong: new ones and returns in turn"},
        ReturnCase{"-RRRRRRRRR", "FFFFFFFFFF", "a new one left unanswered does not come back"}));

TEST(PracticeSetTest, WithoutMissesASetWithReturnsIsThePlainSet)
{
    const std::vector<SkillChoice> unit = WholeUnit();
    PracticeSet plain(unit, 3);
    PracticeSet planned = PracticeSet::WithReturns(unit, 3);
    ASSERT_EQ(planned.Length(), plain.Length());
    while (!plain.Finished()) {
        EXPECT_EQ(planned.Current().text, plain.Current().text);
        // Fatal, since a miss would make this set grow and put the two out of step for the rest of
        // the loop.
        ASSERT_EQ(planned.Check(RightAnswer(planned.Current())).verdict, Verdict::Right) << planned.Current().text;
        plain.Next();
        planned.Next();
    }
    EXPECT_TRUE(planned.Finished());
}

TEST(PracticeSetTest, ASlipBringsAnExerciseThatShowsItNext)
{
    const PracticeSkill& multiply = Skill("cartesian.multiply");
    PracticeSet set = PracticeSet::WithReturns({{&multiply, 2}}, 17);
    std::string slipped;
    // Taking i² as +1 turns ac - bd into ac + bd: for (1+2i)(3+4i) the right answer is -5+10i and
    // the slipped one 11+10i.
    for (const PracticeSkill::SlipValue& slip : multiply.Slips(set.Current()))
        if (slip.slip == SlipKind::ISquaredAsPlusOne)
            slipped = DecimalAnswer(slip.answers[0]);
    ASSERT_EQ(set.Check(slipped).slip, SlipKind::ISquaredAsPlusOne);
    set.Next();
    const PracticeExercise& next = set.Current();
    EXPECT_EQ(next.skill, &multiply);
    EXPECT_EQ(next.level, 2);
    EXPECT_FALSE(set.CurrentAskedAgain());
    // On it the slip's answer is plainly not the right one.
    bool shows = false;
    for (const PracticeSkill::SlipValue& slip : multiply.Slips(next))
        if (slip.slip == SlipKind::ISquaredAsPlusOne) {
            // Asks the exercise and not the set, so the text is turned into numbers without
            // answering anything in the set.
            const CheckResult read = next.Check(DecimalAnswer(slip.answers[0]));
            ASSERT_EQ(read.reading.numbers.size(), 1u);
            // With a real factor bd would be 0 and the slip would give the right answer, showing
            // nothing.
            shows = !AgreesAtThreeDecimals(read.reading.numbers[0], ToComplex(next.answers[0]));
        }
    EXPECT_TRUE(shows) << next.text;
}

// Each slip brings one more to show it, and each of those missed again: the set stops growing
// at twice its length, and then only new exercises fill it.
TEST(PracticeSetTest, ASetOfSlipsEndsAtTwiceItsLength)
{
    const PracticeSkill& multiply = Skill("cartesian.multiply");
    PracticeSet set = PracticeSet::WithReturns({{&multiply, 2}}, 23);
    while (!set.Finished()) {
        // Ends the test if the set keeps growing, which would otherwise loop for ever.
        ASSERT_LE(set.Index(), 2 * kSingleSkillSetLength);
        for (const PracticeSkill::SlipValue& slip : multiply.Slips(set.Current()))
            if (slip.slip == SlipKind::ISquaredAsPlusOne)
                set.Check(DecimalAnswer(slip.answers[0]));
        // Read before Next, so a move that itself brings the set to full length may still lead to
        // a returned exercise; the moves after it may not.
        const bool grown = set.Length() == 2 * kSingleSkillSetLength;
        set.Next();
        if (grown && !set.Finished()) {
            EXPECT_FALSE(set.CurrentAskedAgain()) << set.Index();
        }
    }
    EXPECT_EQ(set.Length(), 2 * kSingleSkillSetLength);
    const std::vector<ExerciseOutcome>& outcomes = set.Outcomes();
    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(set.Length()));
    // An exercise that does not list the slip gets no check in the loop and would make this count
    // fall short.
    EXPECT_EQ(std::count_if(outcomes.begin(), outcomes.end(),
                            [](const ExerciseOutcome& o) { return o.result && o.result->slip; }),
              set.Length());
}

TEST(PracticeSetTest, AnAssignmentsSetIsTheSameWhateverTheAnswers)
{
    const Assignment assignment{"Week 1", 2027,         {{&Skill("cartesian.divide"), 2}, {&Skill("cartesian.add"), 1}},
                                8,        std::nullopt, FeedbackPolicy::AfterEach};
    const std::vector<PracticeExercise> handedOut = AssignmentExercises(assignment);
    // Repeats the assignment's skills, seed and number of exercises; the levels are written by
    // hand and must match those above.
    PracticeSet set({{assignment.skills[0].skill, 2}, {assignment.skills[1].skill, 1}}, assignment.seed,
                    assignment.exercises);
    for (const PracticeExercise& exercise : handedOut) {
        ASSERT_FALSE(set.Finished());
        EXPECT_EQ(set.Current().text, exercise.text);
        EXPECT_FALSE(set.CurrentAskedAgain());
        // Wrong every time: a set made by WithReturns would bring exercises back, while this one
        // must keep to the list handed out.
        set.Check("1000+1000i");
        set.Next();
    }
    EXPECT_TRUE(set.Finished());
}

TEST(PracticeSetTest, AReviewAsksItsExercisesInOrderAndLeavesOutUnknownOnes)
{
    const PracticeSkill& divide = Skill("cartesian.divide");
    const PracticeSkill& modulus = Skill("cartesian.modulus");
    // This is (3+4i)/(1-2i), whose answer is -1+2i.
    const PracticeExercise missed = divide.Build(2, {Whole(3, 4), Whole(1, -2)});
    // Only the first and third can be asked: the second names no known skill and the fourth a
    // level that does not exist. A fresh one carries no given text.
    const std::vector<progress::PlannedExercise> review{
        {progress::PlannedExercise::Kind::Again, {"cartesian.divide", 2, progress::GivenText(missed.given)}, {}},
        {progress::PlannedExercise::Kind::Again, {"cartesian.nosuchskill", 1, "1,1"}, {}},
        {progress::PlannedExercise::Kind::Fresh, {"cartesian.modulus", 1, {}}, {}},
        {progress::PlannedExercise::Kind::Fresh, {"cartesian.modulus", 99, {}}, {}},
    };
    std::optional<PracticeSet> set = PracticeSet::Review(review, 4);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->InReview());
    EXPECT_EQ(set->Length(), 2);
    EXPECT_TRUE(set->CurrentAskedAgain());
    EXPECT_EQ(set->Current().text, missed.text);
    set->Check(RightAnswer(set->Current()));
    set->Next();
    EXPECT_EQ(set->Current().skill, &modulus);
    EXPECT_EQ(set->Current().level, 1);
    set->Next();
    EXPECT_TRUE(set->Finished());

    // With nothing left to ask there is no set at all, be the plan empty or made up of unknown
    // entries.
    EXPECT_FALSE(PracticeSet::Review({}, 4));
    EXPECT_FALSE(PracticeSet::Review({review[1], review[3]}, 4));
}

// Every skill's exercise, stored as its given numbers, is built again as it was asked.
TEST(PracticeSetTest, EveryExerciseComesBackFromItsGivenText)
{
    for (const SkillChoice& choice : WholeUnit())
        for (int level = 1; level <= static_cast<int>(choice.skill->Levels().size()); ++level) {
            // Seeded by the level, so a failure comes back with the same numbers on the next run.
            std::mt19937 random(static_cast<std::uint32_t>(level));
            const PracticeExercise asked = choice.skill->Generate(level, random);
            // Goes the whole way through storage: numbers to text, then text back to numbers for
            // Build.
            const auto given = progress::ReadGivenText(progress::GivenText(asked.given));
            ASSERT_TRUE(given) << choice.skill->Id();
            EXPECT_EQ(choice.skill->Build(level, *given).text, asked.text) << choice.skill->Id() << " " << level;
        }
}

TEST(PracticeSetTest, EachDrillOperationHasItsOwnSkill)
{
    // Holds addresses, so two operations sharing one skill would collapse into one entry and the
    // sizes would differ.
    std::set<const PracticeSkill*> skills;
    for (const OperationFacts& facts : kOperations)
        skills.insert(&DrillOperationSkill(facts.operation));
    EXPECT_EQ(skills.size(), kOperations.size());
    EXPECT_EQ(DrillOperationSkill(Operation::Division).Id(), "cartesian.divide");
}

} // namespace
} // namespace velmora::practice
