/*
 * Checks how an assignment file is read, refused and written, and that the exercises drawn from it
 * depend on nothing but its contents. Example() and kRequired are the same assignment as a value
 * and as text, so good cases add to both and bad cases add a faulty line to the text or bring
 * their own. The later tests take the read assignment on to AssignmentExercises, compare that with
 * a PracticeSet stepped by hand, and check which exercises can be put as plain numbers and with
 * what expected values.
 */
#include "practice/assignment.h"
#include "practice/assignment_file.h"
#include "practice/platform_answers.h"
#include "practice/practice_families.h"
#include "practice/practice_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::practice {
namespace {

// The result is used without a check, by Example() and by the Build calls further down, so the id
// must be one that a family registers.
const PracticeSkill* Skill(std::string_view id) { return FindPracticeSkill(id); }

// Has to agree with kRequired field by field. The limit, the feedback and the results folder are
// left at their defaults, so comparing the two also fixes what a file that omits them means.
Assignment Example()
{
    Assignment a;
    a.title = "Week 3";
    a.seed = 7;
    a.skills = {{Skill("cartesian.multiply"), 2}, {Skill("cartesian.modulus"), 1}};
    a.exercises = 6;
    return a;
}

// The text is a std::string so that cases can be put together with + from kRequired.
struct GoodCase {
    std::string text;
    Assignment expected;
    const char* why;
};

class GoodAssignment : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodAssignment, ReadsEveryField)
{
    const GoodCase& c = GetParam();
    const AssignmentReading reading = ReadAssignment(c.text);
    // Fatal, because a refused file has no assignment for the next line to dereference.
    ASSERT_FALSE(reading.error) << c.why << ": line " << reading.error->line << " " << reading.error->field;
    EXPECT_EQ(*reading.assignment, c.expected) << c.why;
}

// Lets a good case state only what its extra lines change from the required fields.
Assignment With(auto change)
{
    Assignment a = Example();
    change(a);
    return a;
}

// Ends with a line end so that a case can append a field directly; without it, an added "hint =
// yes" would run on from the 6 of the last line.
const std::string kRequired = "format = 1\ntitle = Week 3\nseed = 7\nskills = cartesian.multiply:2, "
                              "cartesian.modulus:1\nexercises = 6\n";

INSTANTIATE_TEST_SUITE_P(
    Files, GoodAssignment,
    testing::Values(
        GoodCase{kRequired, Example(), "the required fields alone: no limit, feedback after each"},
        GoodCase{kRequired + "time-limit = 600\nfeedback = end\n",
                 With([](Assignment& a) { a.timeLimitMinutes = 600, a.feedback = FeedbackPolicy::AtEnd; }),
                 "the optional fields, the longest limit"},
        GoodCase{kRequired + "results = ../class 3b/results # 2027\n",
                 With([](Assignment& a) { a.results = "../class 3b/results # 2027"; }),
                 "a relative results folder keeps its blanks inside and a # after the ="},
        GoodCase{kRequired + "results=/srv/Klasse 3b/Ergebnisse  \r\n",
                 With([](Assignment& a) { a.results = "/srv/Klasse 3b/Ergebnisse"; }),
                 "an absolute results folder, trailing blanks and CR dropped"},
        GoodCase{"\xEF\xBB\xBF# notes\r\n\r\n  exercises=6\r\nskills=cartesian.multiply : 2,cartesian.modulus:1\r\n"
                 "seed = 7\r\n\ttitle   =   Week 3  \r\nformat=1",
                 Example(), "a byte-order mark, CR LF, notes, blanks, any order, no end of line"},
        GoodCase{"format = 1\ntitle = a = b # c: Ünïcödé\nseed = 4294967295\nskills = cartesian.quadratic:3\n"
                 "exercises = 100\nfeedback = each\n",
                 With([](Assignment& a) {
                     // These are the largest seed and exercise count accepted. The bad cases below
                     // hold their neighbours, 4294967296 and 101, so the two tables pin each limit
                     // from both sides. The commas only join the assignments into one statement.
                     a.title = "a = b # c: Ünïcödé", a.seed = 4294967295u;
                     a.skills = {{Skill("cartesian.quadratic"), 3}}, a.exercises = 100;
                 }),
                 "a title keeps = and # after the first =; the top seed and count"}));

// The expected error lists the problem, the line counted from 1, the field, the offending value,
// the skill, and the lowest and highest number allowed. Parts that do not apply are empty or 0: a
// required field left out has no line, and only a level out of range fills in the skill.
struct BadCase {
    std::string text;
    AssignmentError expected;
    const char* why;
};

// The skill list is split at its commas, so "cartesian.add:1," leaves an empty last piece and is
// refused with the value "", just as an empty list is. A skill counts as repeated by its id, even
// at another level.
class BadAssignment : public testing::TestWithParam<BadCase> {};

// A file gives one error even if several apply, so the cases also fix which comes first. "title2"
// with broken UTF-8 is NotUtf8 and not UnknownField, and "format = 1.0" alone is UnknownFormat
// although the other fields are absent too.
TEST_P(BadAssignment, NamesTheLineTheFieldAndWhy)
{
    const BadCase& c = GetParam();
    const AssignmentReading reading = ReadAssignment(c.text);
    EXPECT_FALSE(reading.assignment) << c.why;
    // Stops here when there is no error, as the comparison dereferences it.
    ASSERT_TRUE(reading.error) << c.why;
    EXPECT_EQ(*reading.error, c.expected) << c.why << ": line " << reading.error->line << " field "
                                          << reading.error->field << " value " << reading.error->value;
}

using P = AssignmentProblem;

// kRequired has 5 lines, so an added line is line 6.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAssignment,
    testing::Values(
        BadCase{"", {P::MissingField, 0, "format", {}, {}, 0, 0}, "an empty file"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nexercises = 1\n",
                {P::MissingField, 0, "skills", {}, {}, 0, 0},
                "a required field left out"},
        BadCase{kRequired + "hint = yes\n", {P::UnknownField, 6, "hint", {}, {}, 0, 0}, "a field not in the format"},
        BadCase{kRequired + "Seed = 8\n", {P::UnknownField, 6, "Seed", {}, {}, 0, 0}, "field names are lower case"},
        BadCase{kRequired + "seed = 8\n", {P::RepeatedField, 6, "seed", {}, {}, 0, 0}, "a field twice"},
        BadCase{kRequired + "just words\n", {P::NotFieldAndValue, 6, {}, "just words", {}, 0, 0}, "no ="},
        BadCase{kRequired + "title2 = \xC3\x28\n", {P::NotUtf8, 6, {}, {}, {}, 0, 0}, "a broken UTF-8 sequence"},
        BadCase{kRequired + "x = \xE0\x80\xAF\n", {P::NotUtf8, 6, {}, {}, {}, 0, 0}, "an overlong slash"},
        BadCase{"hint = yes\nformat = 2\nlater = anything\n",
                {P::UnknownFormat, 2, "format", "2", {}, 1, 1},
                "a later format is refused first, whatever else it holds"},
        BadCase{"format = 1.0\n", {P::UnknownFormat, 1, "format", "1.0", {}, 1, 1}, "the version is a whole 1"},
        BadCase{"format = 1\ntitle =\nseed = 1\nskills = cartesian.add:1\nexercises = 1\n",
                {P::EmptyTitle, 2, "title", {}, {}, 0, 0},
                "an empty title"},
        BadCase{"format = 1\ntitle = x\nseed = 4294967296\nskills = cartesian.add:1\nexercises = 1\n",
                {P::NotWholeNumber, 3, "seed", "4294967296", {}, 0, 4294967295},
                "a seed beyond 32 bits"},
        BadCase{"format = 1\ntitle = x\nseed = -1\nskills = cartesian.add:1\nexercises = 1\n",
                {P::NotWholeNumber, 3, "seed", "-1", {}, 0, 4294967295},
                "a negative seed"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1\nexercises = 0\n",
                {P::NotWholeNumber, 5, "exercises", "0", {}, 1, 100},
                "no exercises"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1\nexercises = 101\n",
                {P::NotWholeNumber, 5, "exercises", "101", {}, 1, 100},
                "one exercise too many"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1\nexercises = +5\n",
                {P::NotWholeNumber, 5, "exercises", "+5", {}, 1, 100},
                "digits alone, no sign"},
        BadCase{kRequired + "time-limit = 0\n", {P::NotWholeNumber, 6, "time-limit", "0", {}, 1, 600}, "no time"},
        BadCase{kRequired + "time-limit = 20 min\n",
                {P::NotWholeNumber, 6, "time-limit", "20 min", {}, 1, 600},
                "a unit after the minutes"},
        BadCase{kRequired + "feedback = never\n", {P::UnknownFeedback, 6, "feedback", "never", {}, 0, 0}, "feedback"},
        BadCase{kRequired + "results =  \n",
                {P::EmptyResults, 6, "results", {}, {}, 0, 0},
                "a results field without a folder"},
        BadCase{kRequired + "results = a\nresults = b\n",
                {P::RepeatedField, 7, "results", {}, {}, 0, 0},
                "two results folders"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = \nexercises = 1\n",
                {P::NotSkillAndLevel, 4, "skills", "", {}, 0, 0},
                "no skill"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1,\nexercises = 1\n",
                {P::NotSkillAndLevel, 4, "skills", "", {}, 0, 0},
                "a comma with nothing after it"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add\nexercises = 1\n",
                {P::NotSkillAndLevel, 4, "skills", "cartesian.add", {}, 0, 0},
                "a skill without its level"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1, cartesian.sum:1\nexercises = 1\n",
                {P::UnknownSkill, 4, "skills", "cartesian.sum", {}, 0, 0},
                "an id no family registers"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.modulus:5\nexercises = 1\n",
                {P::LevelOutOfRange, 4, "skills", "5", "cartesian.modulus", 1, 3},
                "a level beyond the skill's last"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.modulus:0\nexercises = 1\n",
                {P::LevelOutOfRange, 4, "skills", "0", "cartesian.modulus", 1, 3},
                "level 0"},
        BadCase{"format = 1\ntitle = x\nseed = 1\nskills = cartesian.add:1, cartesian.add:2\nexercises = 1\n",
                {P::RepeatedSkill, 4, "skills", "cartesian.add", {}, 0, 0},
                "a skill twice, at any levels"}));

TEST(AssignmentFile, WritesWhatItReadsBack)
{
    // Example() leaves the optional fields unset and full sets all three, so the writer is tried
    // with and without them.
    std::vector<Assignment> assignments{Example()};
    Assignment full = Example();
    full.title = "Ünïcödé: a = b";
    full.seed = 4294967295u;
    full.timeLimitMinutes = 45;
    full.feedback = FeedbackPolicy::AtEnd;
    full.results = "../Ergebnisse der Klasse/3b";
    // Example()'s two skills must go first: the loops below add each registered skill, and a skill
    // listed twice is refused as RepeatedSkill.
    full.skills.clear();
    // Every registered skill at its last level: the ids and levels all survive.
    for (const SkillFamily* family : PracticeFamilies())
        for (const PracticeSkill* skill : family->Skills())
            full.skills.push_back({skill, static_cast<int>(skill->Levels().size())});
    assignments.push_back(full);
    // Levels count from 1, so the number of a skill's levels, used above, is also its last level.
    for (const Assignment& assignment : assignments) {
        const std::string text = WriteAssignment(assignment);
        const AssignmentReading reading = ReadAssignment(text);
        ASSERT_FALSE(reading.error) << text;
        EXPECT_EQ(*reading.assignment, assignment) << text;
        // Writing what was read must give the same bytes, which comparing the assignments alone
        // would not show.
        EXPECT_EQ(WriteAssignment(*reading.assignment), text);
    }
}

// Keeps the order, so comparing two of these lists compares the sequence of exercises as well as
// their wording.
std::vector<std::string> Texts(const std::vector<PracticeExercise>& exercises)
{
    std::vector<std::string> texts;
    for (const PracticeExercise& exercise : exercises)
        texts.push_back(exercise.text);
    return texts;
}

// Reads the same text twice and draws from each reading, so state carried over from one draw to
// the next would show as a difference.
TEST(AssignmentExercises, TheSameFileGivesTheSameExercisesInTurn)
{
    // Dereferenced without a check, relying on kRequired being a good file. The assignment is
    // taken into a value because the reading it comes from is gone at the end of the statement.
    const Assignment assignment = *ReadAssignment(kRequired).assignment;
    const std::vector<PracticeExercise> first = AssignmentExercises(assignment);
    const std::vector<PracticeExercise> second = AssignmentExercises(*ReadAssignment(kRequired).assignment);
    // Fatal, so that the loop below does not run over a list of unexpected length.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(Texts(first), Texts(second));
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The two skills take turns: exercises 0, 2 and 4 are cartesian.multiply at level 2, and
        // 1, 3 and 5 cartesian.modulus at level 1.
        EXPECT_EQ(first[i].skill, assignment.skills[i % 2].skill);
        EXPECT_EQ(first[i].level, assignment.skills[i % 2].level);
        EXPECT_EQ(first[i].answers, second[i].answers);
    }
    Assignment reseeded = assignment;
    reseeded.seed = assignment.seed + 1;
    // Compares the lists as a whole: seed 8 may repeat some exercise of seed 7, but not all six in
    // order.
    EXPECT_NE(Texts(AssignmentExercises(reseeded)), Texts(first));
}

TEST(AssignmentExercises, AreWhatPracticeDrawsFromTheSameSkillsAndSeed)
{
    Assignment assignment = Example();
    assignment.skills.push_back({Skill("cartesian.quadratic"), 2});
    // Three exercises for three skills make exactly one round, which is compared with a set that
    // is given no length.
    assignment.exercises = 3;
    std::vector<SkillChoice> choices;
    for (const AssignedSkill& assigned : assignment.skills)
        choices.push_back({assigned.skill, assigned.level});
    PracticeSet set(choices, assignment.seed);
    for (const PracticeExercise& exercise : AssignmentExercises(assignment)) {
        // Current() is asked for only after this, so a set that ends too early fails here and not
        // inside the call.
        ASSERT_FALSE(set.Finished());
        EXPECT_EQ(exercise.text, set.Current().text);
        set.Next();
    }

    // A set of the assignment's length goes on in turn past one round of the skills.
    assignment.exercises = 7;
    // Seven exercises over three skills are two full rounds and the first skill once more, so both
    // sides must wrap around at the same places.
    PracticeSet longer(choices, assignment.seed, assignment.exercises);
    EXPECT_EQ(longer.Length(), 7);
    for (const PracticeExercise& exercise : AssignmentExercises(assignment)) {
        ASSERT_FALSE(longer.Finished());
        EXPECT_EQ(exercise.text, longer.Current().text);
        longer.Next();
    }
    // Exactly seven calls of Next() have been made, so the set must end at its length and not at
    // the end of a round.
    EXPECT_TRUE(longer.Finished());
    // A set cannot be empty: length 0 is refused when it is constructed.
    EXPECT_THROW(PracticeSet(choices, assignment.seed, 0), std::invalid_argument);
}

// The comparisons are exact and not approximate, so the values must come out as the doubles
// nearest to the rounded decimals.
TEST(PlatformAnswers, OrderedByRealThenImaginaryPartAtThreeDecimals)
{
    // z² + 2z + 5 = 0: −1 ± 2i; the one with the negative imaginary part first.
    const PracticeExercise quadratic = Skill("cartesian.quadratic")->Build(1, {Whole(1, 0), Whole(2, 0), Whole(5, 0)});
    // From 2² - 4·1·5 = -16 the roots are (-2 ± 4i) / 2. Their real parts are equal, so the
    // imaginary part decides the order.
    const std::vector<PlatformAnswer> roots = PlatformAnswers(quadratic);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].re, -1.0);
    EXPECT_EQ(roots[0].im, -2.0);
    EXPECT_EQ(roots[1].im, 2.0);
    EXPECT_FALSE(AsksForOneReal(quadratic));

    // (1 + 2i) / (3 + 4i) = 11/25 + (2/25)i = 0.44 + 0.08i.
    const PracticeExercise quotient = Skill("cartesian.divide")->Build(1, {Whole(1, 2), Whole(3, 4)});
    // Multiplying by the conjugate gives (1 + 2i)(3 - 4i) = 11 + 2i over 3² + 4² = 25. The
    // hexadecimal literals below are the doubles nearest to 0.44 and 0.08.
    const std::vector<PlatformAnswer> parts = PlatformAnswers(quotient);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].re, 0x1.c28f5c28f5c29p-2);
    EXPECT_EQ(parts[0].im, 0x1.47ae147ae147bp-4);

    // |1 + i| = √2, at three decimals 1.414; a real answer alone.
    const PracticeExercise modulus = Skill("cartesian.modulus")->Build(1, {Whole(1, 1)});
    // The literal below is the double nearest to 1.414 and not to √2, so an unrounded modulus
    // would fail.
    EXPECT_TRUE(AsksForOneReal(modulus));
    EXPECT_EQ(PlatformAnswers(modulus).front().re, 0x1.69fbe76c8b439p+0);
}

// Generates one exercise for each level of each registered skill, so a newly added skill is
// covered without changing the test.
TEST(PlatformAnswers, AskOnlyForAnswersWantedAsCartesianNumbers)
{
    for (const SkillFamily* family : PracticeFamilies()) {
        for (const PracticeSkill* skill : family->Skills()) {
            // The Cartesian family, and a polar exercise that wants a + bi; not an angle or a
            // polar form, whatever the level.
            std::mt19937 random(11);
            // The generator is made anew for each skill but carried on through its levels, so
            // adding a skill does not change what the others draw.
            for (int level = 1; level <= static_cast<int>(skill->Levels().size()); ++level) {
                const PracticeExercise exercise = skill->Generate(level, random);
                // In the Cartesian family every exercise counts, including those with a single
                // real answer such as a modulus; elsewhere the exercise itself must ask for the
                // Cartesian form.
                const bool cartesian = family->Id() == "cartesian"
                    || std::find(exercise.asks.begin(), exercise.asks.end(), AskKind::CartesianForm)
                        != exercise.asks.end();
                EXPECT_EQ(PlatformCanAsk(exercise), cartesian) << skill->Id() << " " << level;
            }
        }
    }
}

} // namespace
} // namespace velmora::practice
