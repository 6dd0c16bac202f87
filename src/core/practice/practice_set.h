#pragma once

#include "operation.h"
#include "practice_exercise.h"
#include "practice_skill.h"
#include "progress/practice_set_plan.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::practice {

// A skill at the level chosen for it.
struct SkillChoice {
    const PracticeSkill* skill = nullptr;
    int level = 1;
};

// The exercises of one skill alone in a set; several skills give one exercise each.
inline constexpr int kSingleSkillSetLength = 10;

// How one exercise of a set ended: checked with an answer that could be read, or left by
// Next without one (result empty).
struct ExerciseOutcome {
    PracticeExercise exercise;
    std::string typed;
    std::optional<CheckResult> result;
    int hintsUsed = 0;
};

// A skill's part of a set's summary. Every exercise counts once: right without a hint,
// right with one, wrong (with or without), or skipped; slips counts each slip named, in the
// order they first came.
struct SkillSummary {
    const PracticeSkill* skill = nullptr;
    int right = 0;
    int rightWithHint = 0;
    int wrong = 0;
    int skipped = 0;
    std::vector<std::pair<SlipKind, int>> slips;
};

// One set of Practice: the exercises drawn in turn from the choices, the first choice
// first, from one std::mt19937 seeded with `seed`, so that a seed gives the same set on
// every machine. An exercise is open until it is checked with a readable answer (an
// unreadable one leaves it open and records nothing) or left by Next; the set is finished
// once Next leaves its last exercise. Needs at least one choice, each with a skill and a
// level the skill has.
//
// A set with a plan (WithReturns, Review) asks what its PracticeSetPlan says and tells it
// each answer: a missed exercise comes back with the same given numbers after kReturnAfter
// others (never straight after another that came back), a named slip first brings an exercise
// of the same skill and level chosen to show it (a new one when the skill has none), and a
// Review opens with its due exercises. Such a set grows by one for each exercise that comes
// back or shows a slip, to at most twice the length it began with; from then on only new ones
// are asked. So Length() counts every exercise asked and to be asked as far as it is known,
// and a set always ends. After the last new exercise a return that is due still comes; one
// that is not yet, and a return left unanswered, stays due for the Review. The same seed and
// the same answers give the same set.
class PracticeSet {
public:
    PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed);
    // A set of `length` exercises, 1 or more, drawn in turn from the choices as above; nothing
    // comes back in it, so that it is the same for everyone (an assignment's).
    PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed, int length);

    // A set as the first constructor's, in which missed exercises come back.
    static PracticeSet WithReturns(std::vector<SkillChoice> choices, std::uint32_t seed);
    // A mixed set of `review`, in its order, one place for each exercise whose skill and level
    // exist (the others are left out); nullopt when none is left.
    static std::optional<PracticeSet> Review(const std::vector<progress::PlannedExercise>& review, std::uint32_t seed);

    // Whether the set's answers count as given in a mixed Review.
    bool InReview() const { return inReview_; }
    // Whether the current exercise is one missed before in this set or due again.
    bool CurrentAskedAgain() const { return askedAgain_; }

    // As far as it is known: a set with returns grows as they come.
    int Length() const { return length_; }
    // 0-based; Length() once finished.
    int Index() const { return static_cast<int>(outcomes_.size()); }
    bool Finished() const { return Index() == length_; }
    // Needs !Finished().
    const PracticeExercise& Current() const { return current_; }
    bool CurrentChecked() const { return checked_.has_value(); }

    // How many hints the current exercise has (one or two) and how many were shown.
    int HintCount() const;
    int HintsShown() const { return hintsShown_; }
    // Shows one more hint, when there is one; returns how many are shown now.
    int ShowHint();

    // Checks `typed` against the open current exercise; once it is checked, the same
    // result again without checking anew.
    CheckResult Check(std::string_view typed);
    // Ends the current exercise (as skipped when it was not checked) and draws the next.
    void Next();

    const std::vector<ExerciseOutcome>& Outcomes() const { return outcomes_; }
    // Per skill, in the order of the choices.
    std::vector<SkillSummary> Summary() const;

private:
    PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed, int length,
                std::optional<std::vector<progress::PlannedExercise>> opening, bool inReview);
    void Draw();
    // Asks the plan for the next exercise and makes it current, growing the set when it comes
    // back or shows a slip and the set may still grow; when `onlyAdded`, leaves the set as it
    // is unless it does. Returns whether an exercise was made current.
    bool DrawPlanned(bool onlyAdded);
    // The planned exercise made with its skill; a new one of `fallback` when it cannot be made.
    PracticeExercise Make(const progress::PlannedExercise& planned, const SkillChoice& fallback);

    std::vector<SkillChoice> choices_;
    int length_ = 0;
    std::mt19937 random_;
    std::optional<progress::PracticeSetPlan> plan_;
    std::vector<progress::PlannedExercise> opening_; // a Review's not yet asked, the next last
    int firstLength_ = 0;                            // the length the set began with
    bool inReview_ = false;
    bool askedAgain_ = false;
    int freshDrawn_ = 0; // new exercises of the choices drawn so far
    PracticeExercise current_;
    std::optional<std::pair<std::string, CheckResult>> checked_;
    int hintsShown_ = 0;
    std::vector<ExerciseOutcome> outcomes_;
};

// Every skill of every family at level 1: the whole unit.
std::vector<SkillChoice> WholeUnit();

// The skill that practises the classic drill's operation.
const PracticeSkill& DrillOperationSkill(Operation operation);

} // namespace velmora::practice
