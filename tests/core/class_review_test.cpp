/*
 * Checks how a folder of pupils' results files becomes one review of a class. The first test
 * builds the folder in memory: Attempt() makes random rows, File() writes them as a results file,
 * and Tally adds up the same rows independently, to be compared with what ReviewClass returns.
 * Files that must not count are added along the way, each with its expected reason. The rest
 * covers which assignment is reviewed when several are present, and the comparison of finishing
 * times on which choosing a pupil's latest attempt depends.
 */
#include "practice/class_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velmora::practice {

// Names a file set aside in a failure.
void PrintTo(const SetAsideFile& f, std::ostream* out)
{
    *out << f.name << ": reason " << static_cast<int>(f.reason) << ", same as " << f.sameAs << ", key "
         << (f.key ? f.key->title : "none") << ", damage " << (f.damage ? static_cast<int>(f.damage->problem) : -1);
}

namespace {

// A key is a title, a seed and a checksum. The files set aside below vary it: another seed makes
// it another assignment, while another checksum under the same title and seed makes it this
// assignment before a change.
const AssignmentKey kWeek3{"Week 3", 7, Sha256Text("week 3's file")};

// Has no rows, which is enough where only the key, the pupil and the time decide what happens to a
// file.
AssignmentResults Blank(const AssignmentKey& key, std::string pupil, std::string finished)
{
    AssignmentResults r;
    r.pupil = std::move(pupil);
    r.finished = std::move(finished);
    r.title = key.title;
    r.seed = key.seed;
    r.assignmentChecksum = key.checksum;
    return r;
}

// The contents of a ResultsFile can also be absent, which stands for a file that could not be
// read; this helper always fills them in.
ResultsFile File(std::string name, const AssignmentResults& results)
{
    return {std::move(name), WriteResults(results)};
}

// What the test expects of the review, kept while it makes the pupils' files.
struct Tally {
    // The map sorts by name, and the test walks it in step with the review, so it also sets the
    // expected order: "Pupil 10" before "Pupil 2", and the Zoë names last.
    std::map<std::string, PupilReview> pupils;
    // Indexed by the row's place in the file, counted from 0, while the number shown is one
    // higher.
    std::vector<ExerciseReview> exercises;
    // For each slip, the pupils who made it and how often it was made. A pupil who makes it twice
    // adds one name to the set but 2 to the count.
    std::map<SlipKind, std::pair<std::set<std::string>, int>> slips;

    // Call this once for each pupil, with the file that should be kept. A second call would
    // replace the pupil's entry but add to the exercise and slip counts again.
    void Add(const std::string& file, const AssignmentResults& r)
    {
        PupilReview& p = pupils[r.pupil];
        p = PupilReview{};
        p.pupil = r.pupil;
        p.file = file;
        p.finished = r.finished;
        p.exercises = static_cast<int>(r.rows.size());
        p.rows = r.rows;
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const ResultRow& row = r.rows[i];
            // The first pupil to reach a row supplies its skill, level and text for the whole
            // class, so all attempts must agree on them.
            if (exercises.size() <= i)
                exercises.push_back({static_cast<int>(i) + 1, row.skill, row.level, row.exercise, 0, 0, 0, 0});
            // Taken after the push_back, which may move the elements and leave an earlier
            // reference dangling.
            ExerciseReview& e = exercises[i];
            ++e.pupils;
            if (row.verdict == ResultVerdict::Right) {
                ++p.right, ++e.right;
                p.rightWithoutHint += row.hints == 0 ? 1 : 0;
            } else if (row.verdict == ResultVerdict::Skipped) {
                ++p.skipped, ++e.skipped;
            } else {
                // Takes Unreadable as well as Wrong, so right, wrong and skipped together always
                // make up the number of exercises.
                ++p.wrong, ++e.wrong;
            }
            // Hints and time are added whatever the verdict, so a skipped exercise still counts
            // towards both.
            p.hints += row.hints;
            p.millis += row.millis;
            if (row.slip) {
                ++p.slips;
                slips[*row.slip].first.insert(r.pupil);
                ++slips[*row.slip].second;
            }
        }
    }
};

// A pupil's attempt at Week 3's ten exercises, at random.
AssignmentResults Attempt(std::mt19937& random, std::string pupil, std::string finished)
{
    constexpr std::array kSlips{SlipKind::ISquaredAsPlusOne, SlipKind::PairwiseProduct, SlipKind::SquareRootNotTaken,
                                SlipKind::ConjugateAsNegative};
    AssignmentResults r = Blank(kWeek3, std::move(pupil), std::move(finished));
    for (int i = 0; i < 10; ++i) {
        ResultRow row;
        // Skill, level and text follow from i alone, so row i is the same exercise for every
        // pupil; only the outcome is random.
        row.skill = i % 2 == 0 ? "cartesian.multiply" : "cartesian.modulus";
        row.level = 1 + i % 3;
        row.exercise = "exercise " + std::to_string(i + 1);
        // Gives 0 to 3, so it needs the four verdicts to be numbered from 0 without a gap.
        row.verdict = static_cast<ResultVerdict>(random() % 4);
        row.hints = static_cast<int>(random() % 3);
        row.millis = static_cast<std::int64_t>(random() % 100'000);
        // The second draw happens only for a wrong answer, so the verdicts also decide how many
        // numbers are used. Changing the order of draws here changes every later attempt.
        if (row.verdict == ResultVerdict::Wrong && random() % 2 == 0)
            row.slip = kSlips[random() % kSlips.size()];
        // Looks like a spreadsheet formula, which must come through the file and the review as
        // plain text.
        row.typed = row.verdict == ResultVerdict::Skipped ? "" : "=1+" + std::to_string(i);
        r.rows.push_back(row);
    }
    return r;
}

// Most files set aside are still readable and name Week 3. Pass std::nullopt as the key for one
// whose assignment cannot be known.
SetAsideFile Aside(std::string name, SetAsideReason reason, std::string sameAs = {},
                   std::optional<AssignmentKey> key = kWeek3)
{
    return {std::move(name), reason, std::nullopt, std::move(sameAs), std::move(key)};
}

// Compares in small groups, so a failure shows which part of which pupil's review is off.
void ExpectPupil(const PupilReview& got, const PupilReview& want)
{
    EXPECT_EQ(got.pupil, want.pupil);
    EXPECT_EQ(got.file, want.file) << want.pupil;
    EXPECT_EQ(got.finished, want.finished) << want.pupil;
    EXPECT_EQ(std::tie(got.exercises, got.right, got.rightWithoutHint, got.wrong, got.skipped, got.hints),
              std::tie(want.exercises, want.right, want.rightWithoutHint, want.wrong, want.skipped, want.hints))
        << want.pupil;
    EXPECT_EQ(got.millis, want.millis) << want.pupil;
    EXPECT_EQ(got.slips, want.slips) << want.pupil;
    EXPECT_EQ(got.rows, want.rows) << want.pupil;
}

TEST(ClassReview, ThirtyPupilsCountedOnceEachAndEveryOtherFileNamed)
{
    // A fixed seed makes the attempts the same on each run. The order std::shuffle gives may
    // differ between libraries, but no expectation rests on it.
    std::mt19937 random(2027);
    Tally tally;
    std::vector<ResultsFile> files;
    std::vector<SetAsideFile> setAside;
    std::map<int, AssignmentResults> attempts;
    for (int p = 1; p <= 30; ++p) {
        const std::string pupil = p % 7 == 0 ? "Zoë " + std::to_string(p) : "Pupil " + std::to_string(p);
        const std::string name = "week-3-" + std::to_string(100 + p) + ".velmora-results";
        // The minutes run from 11 to 40, always two digits. Pupil 7 gets 10:17 at +01:00, which is
        // the 09:17 UTC used further down.
        attempts[p] = Attempt(random, pupil, "2027-01-04T10:" + std::to_string(10 + p) + ":00+01:00");
        files.push_back(File(name, attempts[p]));
    }
    // Pupil 9 tried again later: the later file counts, whatever its name.
    const AssignmentResults again = Attempt(random, attempts[9].pupil, "2027-01-04T11:30:00+01:00");
    files.push_back(File("again-9.velmora-results", again));
    // The last argument names the file that was kept: 11:30 beats pupil 9's first finish at 10:19.
    setAside.push_back(Aside("week-3-109.velmora-results", SetAsideReason::EarlierAttempt, "again-9.velmora-results"));
    // Pupil 5 had an earlier go, finished before the one kept.
    files.push_back(File("early-5.velmora-results", Attempt(random, attempts[5].pupil, "2027-01-04T09:00:00+01:00")));
    setAside.push_back(Aside("early-5.velmora-results", SetAsideReason::EarlierAttempt, "week-3-105.velmora-results"));
    // Pupil 7's file again, with the same moment written in UTC.
    AssignmentResults utc = attempts[7];
    utc.finished = "2027-01-04T09:17:00Z";
    // Differs from pupil 7's file in its bytes, so it is not a Copy; the equal moment makes it the
    // SameAttempt.
    files.push_back(File("week-3-x107-utc.velmora-results", utc));
    setAside.push_back(
        Aside("week-3-x107-utc.velmora-results", SetAsideReason::SameAttempt, "week-3-107.velmora-results"));
    // A copy of pupil 3's file under another name.
    files.push_back(File("week-3-x103-copy.velmora-results", attempts[3]));
    setAside.push_back(Aside("week-3-x103-copy.velmora-results", SetAsideReason::Copy, "week-3-103.velmora-results"));
    // A copy whose name comes first but is longer: the shorter name is the original's.
    files.push_back(File("week-3-112-copy.velmora-results", attempts[12]));
    // "-" sorts before ".", so taking the first name would keep the copy; the expected result
    // needs length to be compared first.
    setAside.push_back(Aside("week-3-112-copy.velmora-results", SetAsideReason::Copy, "week-3-112.velmora-results"));
    // Another assignment's, and this one's from before the teacher changed it.
    const AssignmentKey week2{"Week 2", 7, Sha256Text("week 2's file")};
    // Pupil 1 also has a Week 3 file, and this one must not affect that pupil's totals.
    files.push_back(File("week-2-a.velmora-results", Blank(week2, "Pupil 1", "2026-12-20T10:00:00+01:00")));
    setAside.push_back(Aside("week-2-a.velmora-results", SetAsideReason::OtherAssignment, {}, week2));
    const AssignmentKey reseeded{"Week 3", 8, kWeek3.checksum};
    files.push_back(File("week-3-seed-8.velmora-results", Blank(reseeded, "Pupil 2", "2027-01-04T10:00:00Z")));
    setAside.push_back(Aside("week-3-seed-8.velmora-results", SetAsideReason::OtherAssignment, {}, reseeded));
    const AssignmentKey changed{"Week 3", 7, Sha256Text("week 3's file, changed")};
    files.push_back(File("week-3-old.velmora-results", Blank(changed, "Pupil 4", "2027-01-03T10:00:00Z")));
    setAside.push_back(Aside("week-3-old.velmora-results", SetAsideReason::ChangedAssignment, {}, changed));
    // Damaged and unreadable files.
    const std::string whole = WriteResults(attempts[11]);
    files.push_back({"cut.velmora-results", whole.substr(0, whole.size() / 2)});
    // A cut file is refused as a whole, so no assignment is known for it, and the reader's own
    // error is passed on as the damage.
    SetAsideFile cut = Aside("cut.velmora-results", SetAsideReason::Damaged, {}, std::nullopt);
    cut.damage = ResultsError{ResultsProblem::CutShort, 0, {}};
    setAside.push_back(cut);
    // No contents at all, unlike a damaged file: the reason is NotReadable and there is no damage
    // to report.
    files.push_back({"locked.velmora-results", std::nullopt});
    setAside.push_back(Aside("locked.velmora-results", SetAsideReason::NotReadable, {}, std::nullopt));

    for (int p = 1; p <= 30; ++p)
        if (p != 9)
            tally.Add("week-3-" + std::to_string(100 + p) + ".velmora-results", attempts[p]);
    tally.Add("again-9.velmora-results", again);
    // The review lists the files it set aside by name, so the expected list is put in that order
    // before the two are compared.
    std::sort(setAside.begin(), setAside.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    // Folders list their files in no particular order.
    std::shuffle(files.begin(), files.end(), random);

    // With no assignment chosen, the review has to find it: 35 files name Week 3 exactly, and each
    // of the other three keys has one.
    const ClassReview review = ReviewClass(files, std::nullopt);

    EXPECT_EQ(review.assignment, kWeek3);
    // Fatal, because the loop below moves through the tally's 30 entries without looking for their
    // end.
    ASSERT_EQ(review.pupils.size(), 30u);
    auto want = tally.pupils.begin();
    for (const PupilReview& got : review.pupils)
        ExpectPupil(got, (want++)->second);
    ASSERT_EQ(review.exercises.size(), tally.exercises.size());
    for (std::size_t i = 0; i < tally.exercises.size(); ++i) {
        const ExerciseReview& got = review.exercises[i];
        const ExerciseReview& e = tally.exercises[i];
        EXPECT_EQ(std::tie(got.number, got.skill, got.level, got.exercise),
                  std::tie(e.number, e.skill, e.level, e.exercise));
        EXPECT_EQ(std::tie(got.pupils, got.right, got.wrong, got.skipped),
                  std::tie(e.pupils, e.right, e.wrong, e.skipped))
            << "exercise " << e.number;
    }
    // With equal sizes, a slip the tally never saw makes at() below throw instead of passing
    // unseen.
    ASSERT_EQ(review.slips.size(), tally.slips.size());
    for (std::size_t i = 0; i < review.slips.size(); ++i) {
        const SlipReview& got = review.slips[i];
        EXPECT_EQ(got.pupils, static_cast<int>(tally.slips.at(got.slip).first.size())) << SlipId(got.slip);
        EXPECT_EQ(got.times, tally.slips.at(got.slip).second) << SlipId(got.slip);
        // Only falling or equal counts are required; how slips with equally many pupils are
        // ordered is left open.
        if (i > 0) {
            EXPECT_GE(review.slips[i - 1].pupils, got.pupils) << "most pupils first";
        }
    }
    EXPECT_EQ(review.setAside, setAside);
}

// An expected value of std::nullopt means that no assignment is found, as in an empty folder.
struct ChoiceCase {
    std::vector<std::pair<AssignmentKey, int>> files; // an assignment and how many pupils' files
    std::optional<AssignmentKey> chosen;
    std::optional<AssignmentKey> expected;
    const char* why;
};

class ClassReviewChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ClassReviewChoice, TakesOneAssignmentAndSetsTheRestAside)
{
    const ChoiceCase& c = GetParam();
    std::vector<ResultsFile> files;
    // Runs on across the assignments, so each file has its own name and pupil, and none is set
    // aside as a copy or an earlier attempt.
    int n = 0;
    for (const auto& [key, count] : c.files)
        for (int i = 0; i < count; ++i, ++n)
            files.push_back(File("f" + std::to_string(n), Blank(key, "P" + std::to_string(n), "2027-01-04T10:00:00Z")));
    const ClassReview review = ReviewClass(files, c.chosen);
    EXPECT_EQ(review.assignment, c.expected) << c.why;
    int taken = 0;
    // With two files of kA and three of kB and nothing chosen, kB is expected: 3 are taken and 5 -
    // 3 = 2 set aside. The test of c.expected comes first because an empty one must not be
    // dereferenced.
    for (const auto& [key, count] : c.files)
        taken += c.expected && key == *c.expected ? count : 0;
    EXPECT_EQ(static_cast<int>(review.pupils.size()), taken) << c.why;
    EXPECT_EQ(static_cast<int>(review.setAside.size()), n - taken) << c.why;
}

const AssignmentKey kA{"A", 1, Sha256Text("a")};
const AssignmentKey kB{"B", 1, Sha256Text("b")};
// Shares its title with kA, so only the seed can break their tie. In both tie cases the expected
// assignment's files come second in the folder, so taking the first one found would fail.
const AssignmentKey kA2{"A", 2, Sha256Text("a2")};

INSTANTIATE_TEST_SUITE_P(
    Folders, ClassReviewChoice,
    testing::Values(ChoiceCase{{{kA, 2}, {kB, 3}}, std::nullopt, kB, "the most files, though not first by title"},
                    ChoiceCase{{{kB, 2}, {kA, 2}}, std::nullopt, kA, "as many: the first by title"},
                    ChoiceCase{{{kA2, 2}, {kA, 2}}, std::nullopt, kA, "as many, one title: the lower seed"},
                    ChoiceCase{{{kA, 1}, {kB, 3}}, kA, kA, "the one asked for, though it has fewer"},
                    ChoiceCase{{{kB, 3}}, kA, kA, "the one asked for with no files of its own"},
                    ChoiceCase{{}, std::nullopt, std::nullopt, "an empty folder"}));

struct InstantCase {
    const char* a;
    const char* b;
    // Negative when b is the earlier moment, as in the case just before the epoch.
    std::int64_t difference; // b - a in seconds
    const char* why;
};

class FinishedTime : public testing::TestWithParam<InstantCase> {};

// Only differences are checked, so the moment that FinishedSeconds counts from is not fixed here.
// An offset is taken away to reach UTC: 10:15 at -05:30 is 15:45. In the widest case, 23:59:59 at
// +14:00 is 09:59:59 UTC and midnight at -12:00 is 12:00 UTC the next day, which is 26 hours and 1
// second later.
TEST_P(FinishedTime, ComparesAcrossOffsetsAndCalendars)
{
    const InstantCase& c = GetParam();
    EXPECT_EQ(FinishedSeconds(c.b) - FinishedSeconds(c.a), c.difference) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Instants, FinishedTime,
    testing::Values(InstantCase{"1970-01-01T00:00:00Z", "1970-01-01T00:00:00+00:00", 0, "the epoch both ways"},
                    InstantCase{"1970-01-01T00:00:00Z", "1969-12-31T23:59:59Z", -1, "before the epoch"},
                    InstantCase{"2027-01-04T10:15:00+01:00", "2027-01-04T09:15:00Z", 0, "an offset east"},
                    InstantCase{"2027-01-04T10:15:00-05:30", "2027-01-04T15:45:00Z", 0, "an offset west in halves"},
                    InstantCase{"2024-02-28T12:00:00Z", "2024-03-01T12:00:00Z", 2 * 86400, "a leap day"},
                    InstantCase{"2100-02-28T12:00:00Z", "2100-03-01T12:00:00Z", 86400, "a century without one"},
                    InstantCase{"2000-02-28T12:00:00Z", "2000-03-01T12:00:00Z", 2 * 86400, "every 400 years one"},
                    InstantCase{"2026-12-31T23:59:59+14:00", "2027-01-01T00:00:00-12:00", 26 * 3600 + 1,
                                "the widest offsets across a new year"}));

} // namespace
} // namespace velmora::practice
