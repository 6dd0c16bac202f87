/*
 * Checks how answers to exercises turn into progress: a mastery level, a schedule for relearning
 * misses, the order of exercises in a set or review, tallies per day or week, and the text form of
 * the numbers given. Most rules are tables of steps: the manual clock moves on, a step becomes an
 * Attempt stamped with it, and the object under test records that before its state is read. Order
 * matters, because the trackers carry state from one answer to the next. Days are plain numbers
 * counted from 1970-01-01, so expected dates can be worked out by adding.
 */
#include "progress/given_text.h"
#include "progress/leitner_schedule.h"
#include "progress/mastery_tracker.h"
#include "progress/period_tally.h"
#include "progress/practice_set_plan.h"
#include "progress/progress_book.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::progress {
namespace {

using practice::SlipKind;
using practice::Verdict;

// A test's clock: days pass when the test says so.
class ManualClock : public Clock {
public:
    // The first number is the day's start in seconds, 1728000000 for day 20000. The LL suffix
    // keeps the product in 64 bits, since a 32-bit one would overflow after day 24855. Both
    // numbers come from day_, so they cannot disagree.
    Instant Now() const override { return {86400LL * day_, day_}; }
    void PassDays(int days) { day_ += days; }

private:
    // Day 20000 is Friday 2024-10-04. The tally test needs this very day, as it adds 3 to reach
    // Monday 20003; the schedule table counts due days from each step and would hold from another
    // start.
    Day day_ = 20000;
};

// One answer in a table: after `days` more days, this verdict with this many hints.
struct Step {
    // Days that pass before this answer, not after it; 0 puts it on the same day as the step
    // before.
    int days = 0;
    Verdict verdict = Verdict::Right;
    int hints = 0;
    bool review = false;
    bool skipped = false; // left by Next without a readable answer
};
constexpr Step kRight{0, Verdict::Right};
constexpr Step kWrong{0, Verdict::Wrong};
constexpr Step kHinted{0, Verdict::Right, 1};
constexpr Step kUnreadable{0, Verdict::Unreadable};
constexpr Step kSkipped{0, Verdict::Unreadable, 0, false, true};
// The step is taken by value, so the shared constants stay as they are and the helpers can be
// nested: Later(1, InReview(kRight)) is a right answer in a Review one day on.
Step Later(int days, Step step)
{
    step.days = days;
    return step;
}
Step InReview(Step step)
{
    step.review = true;
    return step;
}

// With the default text the attempts share skill, level and exercise, which lets a table follow
// one exercise through many answers. Tests that need different exercises pass their own text. No
// slip is set here, and step.skipped is not carried over, so a caller that cares about either must
// handle it.
Attempt Answer(const ManualClock& clock, const Step& step, const std::string& given = "3,4;1,-2")
{
    return {clock.Now(), "cartesian.multiply", 2, given, step.verdict, std::nullopt, step.hints, step.review};
}

// The level is the one expected after the last step; levels passed on the way are not checked, so
// a rule about an earlier moment needs a shorter case of its own.
struct MasteryCase {
    std::vector<Step> steps;
    MasteryLevel level;
    const char* why;
};

class Mastery : public testing::TestWithParam<MasteryCase> {};

TEST_P(Mastery, FollowsTheRun)
{
    const MasteryCase& c = GetParam();
    ManualClock clock;
    MasteryTracker tracker;
    for (const Step& step : c.steps) {
        // The clock moves before the answer is made, because Answer stamps the attempt with the
        // current day. The other way round, a Later step would count for the day before it.
        clock.PassDays(step.days);
        tracker.Record(Answer(clock, step));
    }
    EXPECT_EQ(tracker.Level(), c.level) << c.why;
}

// The longest case, traced: three right on day 20000 make the level Secure, a right Review on
// 20001 makes it Mastered, a miss drops it to Practised, and three more right on 20001 bring back
// Secure but not Mastered. Mastery needs a Review on a day after the level became secure. So where
// the third right answer is itself a Review, on 20002, it makes the level Secure, and the Review
// on 20003 makes it Mastered.
INSTANTIATE_TEST_SUITE_P(
    Rule, Mastery,
    testing::Values(
        MasteryCase{{}, MasteryLevel::NotStarted, "nothing checked"},
        MasteryCase{{kUnreadable}, MasteryLevel::Practised, "an unreadable answer is still practice"},
        MasteryCase{{kRight, kRight}, MasteryLevel::Practised, "two right are not yet a run of three"},
        MasteryCase{{kRight, kRight, kRight}, MasteryLevel::Secure, "three right without a hint"},
        MasteryCase{{kRight, kRight, kHinted}, MasteryLevel::Practised, "a hint ends the run"},
        MasteryCase{{kRight, kWrong, kRight, kRight}, MasteryLevel::Practised, "a miss starts the run afresh"},
        MasteryCase{{kRight, kRight, kUnreadable, kRight}, MasteryLevel::Secure, "a typing slip does not end it"},
        MasteryCase{{kRight, kRight, kRight, InReview(kRight)},
                    MasteryLevel::Secure,
                    "a Review on the day it became secure proves nothing yet"},
        MasteryCase{{kRight, kRight, kRight, Later(1, kRight)}, MasteryLevel::Secure, "a later day, but not a Review"},
        MasteryCase{{kRight, kRight, kRight, Later(1, InReview(kRight))},
                    MasteryLevel::Mastered,
                    "it held in a Review on a later day"},
        MasteryCase{{kRight, kRight, Later(2, InReview(kRight)), Later(1, InReview(kRight))},
                    MasteryLevel::Mastered,
                    "secure on the day of the third, mastered on the next"},
        MasteryCase{{kRight, kRight, kRight, Later(1, InReview(kRight)), kWrong},
                    MasteryLevel::Practised,
                    "a miss takes mastery away too"},
        MasteryCase{{kRight, kRight, kRight, Later(1, InReview(kRight)), kWrong, kRight, kRight, kRight},
                    MasteryLevel::Secure,
                    "after a miss, mastery is earned again on a later day"}));

// The box and due day of the exercise after each step, or no box once learnt or never missed.
struct ScheduleStep {
    Step step;
    // No value means that the schedule must not hold the exercise at all, which differs from box
    // 0, where it is held and due at once.
    std::optional<int> box;
    // Ignored when there is no box, so such steps leave it out.
    int dueInDays = 0; // from the day of this step
};

struct ScheduleCase {
    std::vector<ScheduleStep> steps;
    const char* why;
};

class Schedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, MovesTheExerciseThroughTheBoxes)
{
    const ScheduleCase& c = GetParam();
    ManualClock clock;
    LeitnerSchedule schedule;
    // State is checked after each step, not just at the end, because a wrong box in the middle
    // could still lead to the right last one. The index goes into the message to show which step
    // failed.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const ScheduleStep& s = c.steps[i];
        clock.PassDays(s.step.days);
        const Attempt attempt = Answer(clock, s.step);
        schedule.Record(attempt);
        // An exercise is found by skill, level and given text together. The table uses the same
        // three throughout, so this looks up one item as it moves.
        const auto item = schedule.Find({attempt.skill, attempt.level, attempt.given});
        // This has to stop the test on a mismatch: an item found where none is expected would lead
        // to reading s.box while it is empty.
        ASSERT_EQ(item.has_value(), s.box.has_value()) << c.why << ", step " << i;
        if (item) {
            EXPECT_EQ(item->box, *s.box) << c.why << ", step " << i;
            // The due day is counted from the day of this answer, not from the earlier due day.
            EXPECT_EQ(item->due, clock.Now().day + s.dueInDays) << c.why << ", step " << i;
        }
    }
}

// Boxes 0 to 4 wait 0, 1, 3, 7 and 14 days. Traced from day 20000: a miss is due on 20000, then
// right answers move it to 20001, 20004, 20011 and 20025, and a right answer on 20025 takes it
// out. Answered right on 20003 while due on 20004, it stays in box 2 with one day left. Answered
// right on 20006, two days late, it goes to box 3 and is due on 20013, so lateness shifts the
// later dates.
INSTANTIATE_TEST_SUITE_P(
    Leitner, Schedule,
    testing::Values(ScheduleCase{{{kRight, std::nullopt}}, "right at first: nothing to relearn"},
                    ScheduleCase{{{kUnreadable, std::nullopt}}, "unreadable: nothing known either way"},
                    ScheduleCase{{{kWrong, 0, 0},
                                  {kRight, 1, 1},
                                  {Later(1, kRight), 2, 3},
                                  {Later(3, kRight), 3, 7},
                                  {Later(7, kRight), 4, 14},
                                  {Later(14, kRight), std::nullopt}},
                                 "missed, then right in the set and after 1, 3, 7 and 14 days: learnt"},
                    ScheduleCase{{{kHinted, 0, 0}, {kRight, 1, 1}}, "right only with a hint counts as missed"},
                    ScheduleCase{{{kWrong, 0, 0}, {kRight, 1, 1}, {kRight, 1, 1}, {Later(1, kRight), 2, 3}},
                                 "right again the same day is not spaced: it waits for the next day"},
                    ScheduleCase{{{kWrong, 0, 0}, {kRight, 1, 1}, {Later(1, kRight), 2, 3}, {Later(2, kRight), 2, 1}},
                                 "right a day early: the box and the due day stay"},
                    ScheduleCase{{{kWrong, 0, 0}, {kRight, 1, 1}, {Later(1, kRight), 2, 3}, {Later(5, kRight), 3, 7}},
                                 "overdue and right: moves on from the day it was answered"},
                    ScheduleCase{{{kWrong, 0, 0}, {kRight, 1, 1}, {Later(1, kRight), 2, 3}, {Later(3, kWrong), 0, 0}},
                                 "a miss in a later box starts it afresh"},
                    ScheduleCase{{{kWrong, 0, 0}, {Later(4, kRight), 1, 1}},
                                 "a miss not answered in its set is still due days later"}));

TEST(Schedule, ListsWhatIsDueTheLongestOverdueFirst)
{
    ManualClock clock;
    LeitnerSchedule schedule;
    schedule.Record(Answer(clock, kWrong, "1,1;2,2")); // box 0, due today
    schedule.Record(Answer(clock, kWrong, "3,3;4,4"));
    schedule.Record(Answer(clock, kRight, "3,3;4,4")); // box 1, due tomorrow
    clock.PassDays(1);
    // This miss is due today, 20001, the same day as the box 1 item, while the first miss has been
    // due since 20000. Sorting by due day must therefore put the first miss in front.
    schedule.Record(Answer(clock, kWrong, "5,5;6,6"));
    const std::vector<ScheduledItem> due = schedule.Due(clock.Now().day);
    // The size is asserted first because the next lines index the list.
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].key.given, "1,1;2,2");
    EXPECT_EQ(due[1].key.given, "3,3;4,4");
    EXPECT_EQ(due[2].key.given, "5,5;6,6");
    // Asked for day 20000, the schedule gives just the first miss, as the other two are due on
    // 20001. Due takes in earlier due days but not later ones.
    EXPECT_EQ(schedule.Due(clock.Now().day - 1).size(), 1u);
}

// What a set asks, as the letters F(resh), A(gain) and E(xpose), after each answer.
struct SetCase {
    // One letter is expected per answer, so asked must be as long as this list.
    std::vector<Step> answers; // to the exercises asked, in turn
    const char* asked;
    const char* why;
};

class SetPlan : public testing::TestWithParam<SetCase> {};

// Plays a whole set: each round asks the plan for one exercise, answers it and reports back before
// asking again. The plan chooses by what was reported, so the letters show how it reacts to each
// outcome.
TEST_P(SetPlan, BringsTheMissBack)
{
    const SetCase& c = GetParam();
    ManualClock clock;
    PracticeSetPlan plan;
    std::string asked;
    int fresh = 0;
    for (const Step& step : c.answers) {
        // Called once per round. The test that opens a plan with a given exercise shows that a
        // call moves the plan on even with no answer between.
        const PlannedExercise next = plan.Next("cartesian.multiply", 2);
        const char letter = next.kind == PlannedExercise::Kind::Fresh ? 'F'
            : next.kind == PlannedExercise::Kind::Again               ? 'A'
                                                                      : 'E';
        asked += letter;
        // Each fresh or exposing exercise is a new one; Again asks the first missed.
        const std::string given = letter == 'A' ? next.key.given : std::to_string(++fresh) + ",0";
        Attempt attempt = Answer(clock, step, given);
        // A slip goes with a wrong answer but not with a hinted one. That is why a miss is
        // followed by an E and a hint is not, though both come back later as an A.
        if (step.verdict == Verdict::Wrong)
            attempt.slip = SlipKind::ISquaredAsPlusOne;
        // A skipped exercise is reported without its attempt, unlike an unreadable answer, which
        // goes through Answered.
        if (step.skipped)
            plan.Skipped();
        else
            plan.Answered(attempt);
        // An exposing exercise must name the slip it is meant to show, here the one set on the
        // wrong answer just before it.
        if (letter == 'E') {
            EXPECT_EQ(next.slip, SlipKind::ISquaredAsPlusOne) << c.why;
        }
    }
    EXPECT_EQ(asked, c.asked) << c.why;
}

// In FEFFAF the miss is asked first, exercises two to four come between, and it returns fifth.
// Missed again there, it gives FEFFAEFFAF: an E sixth, two fresh ones, and the return ninth. An E
// counts as one of the three exercises between. A return that is right or skipped leads to fresh
// ones.
INSTANTIATE_TEST_SUITE_P(
    InTheSet, SetPlan,
    testing::Values(SetCase{{kRight, kRight, kRight}, "FFF", "all right: only fresh ones"},
                    SetCase{{kWrong, kRight, kRight, kRight, kRight, kRight},
                            "FEFFAF",
                            "a slip: one that shows it at once, the miss after three others"},
                    SetCase{{kHinted, kRight, kRight, kRight, kRight}, "FFFFA", "a hint: back after three, no slip"},
                    SetCase{{kWrong, kRight, kRight, kRight, kWrong, kRight, kRight, kRight, kRight, kRight},
                            "FEFFAEFFAF",
                            "missed again on its return: back again after three more"},
                    SetCase{{kUnreadable, kRight}, "FF", "unreadable: nothing comes back"},
                    SetCase{{kHinted, kRight, kRight, kRight, kSkipped, kRight, kRight, kRight, kRight},
                            "FFFFAFFFF",
                            "a return left unanswered: not asked again in the set"},
                    SetCase{
                        {kSkipped, kRight, kRight, kRight, kRight}, "FFFFF", "a fresh one left: nothing comes back"}));

TEST(SetPlan, OpensWithTheExercisesItIsGiven)
{
    // Its skill and level differ from those passed to Next, so getting it back shows that opening
    // exercises come first and unchanged, whatever is asked for.
    const PlannedExercise due{PlannedExercise::Kind::Again, {"cartesian.divide", 1, "1,1;1,-1"}, {}};
    PracticeSetPlan plan({due});
    EXPECT_EQ(plan.Next("cartesian.add", 1), due);
    // The opening exercise is used up by being handed out, with no answer needed, and the plan
    // then turns to fresh ones.
    EXPECT_EQ(plan.Next("cartesian.add", 1).kind, PlannedExercise::Kind::Fresh);
}

TEST(Review, MixesDueExercisesAndSecureLevelsAcrossSkills)
{
    ManualClock clock;
    ProgressBook book;
    // Holds the clock by reference, so a record takes the day at the time of the call, not the day
    // when the lambda was made.
    const auto record = [&](const char* skill, int level, const char* given, Verdict verdict) {
        book.Record({clock.Now(), skill, level, given, verdict, std::nullopt, 0, false});
    };
    record("cartesian.add", 1, "1,1;1,1", Verdict::Wrong);
    record("cartesian.add", 1, "2,2;2,2", Verdict::Wrong);
    record("cartesian.add", 1, "3,3;3,3", Verdict::Wrong);
    record("cartesian.divide", 1, "1,1;1,-1", Verdict::Wrong);
    // Three right answers without a hint make level 3 secure. They are three different exercises,
    // so the run belongs to the skill and level, not to one exercise.
    for (const char* given : {"4,4;4,4", "5,5;5,5", "6,6;6,6"})
        record("cartesian.multiply", 3, given, Verdict::Right);
    // The four misses are due on the day they were made. The secure level adds nothing until a
    // later day, when a Review could prove it.
    EXPECT_EQ(book.Review(clock.Now().day, 10).size(), 4u) << "secure only today: no mastery check yet";

    clock.PassDays(1);
    const std::vector<PlannedExercise> review = book.Review(clock.Now().day, 10);
    std::vector<std::string> skills;
    for (const PlannedExercise& e : review)
        skills.push_back(e.key.skill);
    // The skills take turns: add, divide and multiply give one each, then the two misses left for
    // add follow. Five in all: four due misses and one check of the secure level.
    EXPECT_EQ(skills,
              (std::vector<std::string>{"cartesian.add", "cartesian.divide", "cartesian.multiply", "cartesian.add",
                                        "cartesian.add"}));
    // The third entry is the mastery check. It asks a fresh exercise at the secure level, since
    // nothing was missed there that could be asked again.
    EXPECT_EQ(review[2].kind, PlannedExercise::Kind::Fresh);
    EXPECT_EQ(review[2].key.level, 3);
    // The second argument is an upper limit: five are ready and two are returned, while a limit of
    // 10 above still gave five.
    EXPECT_EQ(book.Review(clock.Now().day, 2).size(), 2u);
}

TEST(ProgressBook, FoldsTheJournalInOrder)
{
    ManualClock clock;
    std::vector<Attempt> journal;
    for (int i = 0; i < 3; ++i)
        journal.push_back(Answer(clock, kRight, std::to_string(i) + ",1"));
    // The day must pass between the third right answer and the Review, or the level would end as
    // Secure rather than Mastered.
    clock.PassDays(1);
    journal.push_back(Answer(clock, InReview(kRight), "9,1"));
    journal.push_back({clock.Now(), "cartesian.add", 1, "1,0;0,1", Verdict::Wrong, std::nullopt, 0, false});
    // Built from the whole journal at once, the book must end in the state that recording one by
    // one would give. The right answers carry different texts, so the run again spans several
    // exercises.
    const ProgressBook book(journal);
    EXPECT_EQ(book.Mastery("cartesian.multiply", 2), MasteryLevel::Mastered);
    // Mastery is kept per level: being mastered at level 2 says nothing about level 1, which has
    // no answers.
    EXPECT_EQ(book.Mastery("cartesian.multiply", 1), MasteryLevel::NotStarted);
    EXPECT_EQ(book.Mastery("cartesian.add", 1), MasteryLevel::Practised);
    // One entry for each skill and level that was answered. Asking about multiply at level 1 above
    // has not added a third.
    ASSERT_EQ(book.Levels().size(), 2u);
    // The add level comes first although it was answered last, so the list does not follow the
    // order of the journal.
    EXPECT_EQ(book.Levels()[0].skill, "cartesian.add");
    // Just the missed add exercise is due. The right answers were never missed and so have nothing
    // to relearn.
    EXPECT_EQ(book.Schedule().Due(clock.Now().day).size(), 1u);
}

struct PeriodCase {
    Day day;
    Period period;
    Day start;
    const char* why;
};

class PeriodOf : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodOf, StartsOnItsFirstDay)
{
    const PeriodCase& c = GetParam();
    EXPECT_EQ(PeriodStart(c.day, c.period), c.start) << c.why;
}

// Weeks start on Monday, and the expected starts follow day - ((day + 3) mod 7) with the remainder
// taken as 0 to 6. Day 20000 has remainder 4 and starts on 19996. Day -4 shows why the sign
// matters: the remainder of -1 must be 6, giving -10, whereas the C++ % operator gives -1 and a
// start of -3, after the day itself.
INSTANTIATE_TEST_SUITE_P(Calendar, PeriodOf,
                         testing::Values(PeriodCase{20000, Period::Daily, 20000, "a day is its own start"},
                                         PeriodCase{20000, Period::Weekly, 19996, "2024-10-04, a Friday"},
                                         PeriodCase{0, Period::Weekly, -3, "1970-01-01, a Thursday"},
                                         PeriodCase{4, Period::Weekly, 4, "1970-01-05, a Monday"},
                                         PeriodCase{10, Period::Weekly, 4, "1970-01-11, a Sunday"},
                                         PeriodCase{-4, Period::Weekly, -10, "1969-12-28, a Sunday"},
                                         PeriodCase{20458, Period::Weekly, 20458, "2026-01-05, a Monday"}));

TEST(TallyByPeriod, CountsEachSkillsDaysAndWeeksWithTheLevelAtTheirEnd)
{
    ManualClock clock;
    clock.PassDays(3); // from Friday 2024-10-04 to Monday
    std::vector<Attempt> answers;
    const auto answer = [&](const char* skill, int level, Step step) {
        answers.push_back({clock.Now(), skill, level, "1,1", step.verdict, std::nullopt, step.hints, step.review});
    };
    answer("cartesian.multiply", 1, kRight);
    answer("cartesian.multiply", 1, kRight);
    answer("cartesian.add", 1, kWrong);
    clock.PassDays(2);
    answer("cartesian.multiply", 1, kRight);  // secure at level 1
    // A hinted answer adds to the second count, as a wrong one does, and the unreadable one after
    // it adds to the third.
    answer("cartesian.multiply", 2, kHinted); // practised at level 2: the best still counts
    answer("cartesian.multiply", 2, kUnreadable);
    clock.PassDays(5);
    answer("cartesian.multiply", 1, kWrong); // the next Monday: back to practised

    using L = MasteryLevel;
    // The level is the skill's best across its levels at the end of the period: on 20005 level 1
    // is Secure and level 2 Practised, so the row says Secure. After the miss on 20010 both are
    // Practised. Rows run by skill and then by day, and days without answers get none.
    EXPECT_EQ(TallyByPeriod(answers, Period::Daily),
              (std::vector<PeriodTally>{{"cartesian.add", 20003, 0, 1, 0, L::Practised},
                                        {"cartesian.multiply", 20003, 2, 0, 0, L::Practised},
                                        {"cartesian.multiply", 20005, 1, 1, 1, L::Secure},
                                        {"cartesian.multiply", 20010, 0, 1, 0, L::Practised}}));
    // The week from 20003 sums the rows of 20003 and 20005: 2 + 1 right, 0 + 1 missed and 0 + 1
    // unreadable. Its level is that of the last day, not of the first.
    EXPECT_EQ(TallyByPeriod(answers, Period::Weekly),
              (std::vector<PeriodTally>{{"cartesian.add", 20003, 0, 1, 0, L::Practised},
                                        {"cartesian.multiply", 20003, 3, 1, 1, L::Secure},
                                        {"cartesian.multiply", 20010, 0, 1, 0, L::Practised}}));
}

TEST(AllSkillsByPeriod, AddsEverySkillsPeriodUp)
{
    using L = MasteryLevel;
    const std::vector<PeriodTally> tallies{{"cartesian.add", 20003, 0, 1, 0, L::Practised},
                                           {"cartesian.add", 20005, 2, 0, 1, L::Secure},
                                           {"cartesian.multiply", 20003, 2, 3, 0, L::Practised},
                                           {"cartesian.multiply", 20010, 0, 1, 2, L::Practised}};
    // Rows with the same start are added: for 20003, 0 + 2, 1 + 3 and 0 + 0 give 2, 4 and 0.
    // Levels of different skills are not merged, so the sums carry NotStarted even on 20005, where
    // the one row added is Secure.
    EXPECT_EQ(AllSkillsByPeriod(tallies),
              (std::vector<PeriodTally>{{"", 20003, 2, 4, 0, L::NotStarted},
                                        {"", 20005, 2, 0, 1, L::NotStarted},
                                        {"", 20010, 0, 1, 2, L::NotStarted}}));
}

struct LastPeriodsCase {
    Day today;
    Period period;
    // How many periods to show, counting back from the one that holds today and including it.
    int count;
    std::vector<PeriodTally> shown;
    const char* why;
};

class LastPeriodsOf : public testing::TestWithParam<LastPeriodsCase> {};

// One skill's days and weeks: Monday 2024-10-07 (20003), Wednesday (20005), the next Monday (20010).
TEST_P(LastPeriodsOf, FillsTheGapsAndCarriesTheLevel)
{
    using L = MasteryLevel;
    const std::vector<PeriodTally> tallies{
        {"s", 20003, 1, 1, 0, L::Practised}, {"s", 20005, 3, 0, 0, L::Secure}, {"s", 20010, 0, 2, 0, L::Practised}};
    const LastPeriodsCase& c = GetParam();
    EXPECT_EQ(LastPeriods(tallies, c.today, c.period, c.count), c.shown) << c.why;
}

// Four days up to 20006 are 20003 to 20006. The missing days get zero counts and the level of the
// last row before them, so 20004 is Practised and 20006 Secure. For 20008 and 20009 the level
// comes from 20005, a row that is not shown itself, so rows before the range must still be looked
// at.
INSTANTIATE_TEST_SUITE_P(
    Chart, LastPeriodsOf,
    testing::Values(LastPeriodsCase{20006,
                                    Period::Daily,
                                    4,
                                    {{"s", 20003, 1, 1, 0, MasteryLevel::Practised},
                                     {"s", 20004, 0, 0, 0, MasteryLevel::Practised},
                                     {"s", 20005, 3, 0, 0, MasteryLevel::Secure},
                                     {"s", 20006, 0, 0, 0, MasteryLevel::Secure}},
                                    "an empty day between keeps the level before it"},
                    LastPeriodsCase{20002,
                                    Period::Daily,
                                    2,
                                    {{"s", 20001, 0, 0, 0, MasteryLevel::NotStarted},
                                     {"s", 20002, 0, 0, 0, MasteryLevel::NotStarted}},
                                    "days before the first answer are not started"},
                    LastPeriodsCase{
                        20009,
                        Period::Daily,
                        2,
                        {{"s", 20008, 0, 0, 0, MasteryLevel::Secure}, {"s", 20009, 0, 0, 0, MasteryLevel::Secure}},
                        "the level of an answer before the first day shown carries in; a later one is left out"},
                    LastPeriodsCase{20010, Period::Daily, 0, {}, "no period asked, none given"}));

TEST(LastPeriods, CountsWeeksFromMondayUpToTheWeekOfToday)
{
    using L = MasteryLevel;
    const std::vector<PeriodTally> weeks{{"s", 20003, 4, 1, 0, L::Secure}, {"s", 20010, 0, 2, 0, L::Practised}};
    // 20016 is the Sunday of the week from 20010.
    EXPECT_EQ(LastPeriods(weeks, 20016, Period::Weekly, 3),
              (std::vector<PeriodTally>{{"s", 19996, 0, 0, 0, L::NotStarted},
                                        {"s", 20003, 4, 1, 0, L::Secure},
                                        {"s", 20010, 0, 2, 0, L::Practised}}));
    // Today is now the next Monday, so its week is a new one with no answers: zero counts, and
    // Practised carried in from the week of 20010.
    EXPECT_EQ(LastPeriods(weeks, 20017, Period::Weekly, 1),
              (std::vector<PeriodTally>{{"s", 20017, 0, 0, 0, L::Practised}}));
}

struct GivenCase {
    std::vector<practice::ExactComplex> given;
    const char* text;
    const char* why;
};

class Given : public testing::TestWithParam<GivenCase> {};

// Checks both directions against the same text, so a mistake made alike in writing and reading
// would still show.
TEST_P(Given, WritesAndReadsBack)
{
    const GivenCase& c = GetParam();
    EXPECT_EQ(GivenText(c.given), c.text) << c.why;
    // The reader returns an optional. The case with no numbers must therefore give a present but
    // empty list, which is not the same as refused text.
    EXPECT_EQ(ReadGivenText(c.text), c.given) << c.why;
}

using practice::ExactReal;
using practice::Rational;
// The surd is 3/2 times the root of 20. As 20 is 4 times 5, a 2 comes out of the root and leaves 3
// times the root of 5, written 3r5.
INSTANTIATE_TEST_SUITE_P(
    Exact, Given,
    testing::Values(GivenCase{{}, "", "no numbers"},
                    GivenCase{{practice::Whole(3, 4), practice::Whole(1, -2)}, "3,4;1,-2", "two Gaussian integers"},
                    GivenCase{{{ExactReal(Rational(-3, 4)), ExactReal(0)}}, "-3/4,0", "a fraction"},
                    GivenCase{{{ExactReal::Surd(Rational(3, 2), 20), ExactReal(-9'000'000'000'000'000'000)}},
                              "3r5,-9000000000000000000",
                              "a surd brought to square-free, and a 64-bit part"}));

// Besides broken text, this covers other spellings of valid values: 2/4 for 1/2, 2/1 for 2, 1r4
// for 2, 02 for 2 and -0 for 0. The schedule looks exercises up by this text, so two spellings of
// one value would pass for two exercises. Whole numbers too large for 64 bits are refused, and so
// is the lowest 64-bit value, although it would fit.
TEST(Given, RefusesTextItNeverWrites)
{
    for (const char* text :
         {"3", "3,", "3,4;", "3,4 ", "1/0,1", "2/4,1", "1r4,0", "0r5,0", "1r0,0", "a,b", "1.5,0", "3,4;1,-2x",
          "-9223372036854775808,0", "99999999999999999999,0", "3,02", "-0,1", "1,+1", "-9r1,0", "2/1,1"})
        EXPECT_FALSE(ReadGivenText(text).has_value()) << text;
}

} // namespace
} // namespace velmora::progress
