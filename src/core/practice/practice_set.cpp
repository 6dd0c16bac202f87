/*
 * Runs a set of exercises from the first draw to the per-skill summary. Draw makes an exercise
 * current, Check judges an answer to it, and Next files it as an outcome and draws again. The
 * number of filed outcomes is the position in the set, so the set ends when that number reaches
 * length_. Without a plan the choices are taken in rotation; with one, Check and Next report to
 * plan_, and DrawPlanned asks it what comes next and may lengthen the set.
 */
#include "practice_set.h"

#include "practice_families.h"
#include "progress/given_text.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::practice {

// choices is copied, not moved, into the delegated call because the same argument list also reads
// its size.
PracticeSet::PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed)
    : PracticeSet(choices, seed, choices.size() == 1 ? kSingleSkillSetLength : static_cast<int>(choices.size()))
{
}

PracticeSet::PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed, int length)
    : PracticeSet(std::move(choices), seed, length, std::nullopt, false)
{
}

// An engaged but empty `opening` still creates a plan, which is how WithReturns differs from a
// plain set; nullopt means no plan at all.
PracticeSet::PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed, int length,
                         std::optional<std::vector<progress::PlannedExercise>> opening, bool inReview)
    : choices_(std::move(choices)), length_(length), random_(seed), firstLength_(length), inReview_(inReview)
{
    // The reversed copy must be taken before the vector is moved into the plan.
    if (opening) {
        // Kept backwards, so that the next to open is the last; the rest of the plan's are returns.
        opening_.assign(opening->rbegin(), opening->rend());
        plan_.emplace(std::move(*opening));
    }
    // Both checks must come before Draw, which takes a remainder by choices_.size().
    if (choices_.empty())
        throw std::invalid_argument("a set needs a skill");
    if (length_ < 1)
        throw std::invalid_argument("a set needs an exercise");
    Draw();
}

PracticeSet PracticeSet::WithReturns(std::vector<SkillChoice> choices, std::uint32_t seed)
{
    const int length = choices.size() == 1 ? kSingleSkillSetLength : static_cast<int>(choices.size());
    return PracticeSet(std::move(choices), seed, length, std::vector<progress::PlannedExercise>(), false);
}

std::optional<PracticeSet> PracticeSet::Review(const std::vector<progress::PlannedExercise>& review, std::uint32_t seed)
{
    std::vector<progress::PlannedExercise> kept;
    std::vector<SkillChoice> choices;
    // A skill enters choices once, at the level of its first kept item: A at 2, B at 1, A at 3
    // gives three exercises but the choices A at 2 and B at 1. Summary then has one row per skill.
    for (const progress::PlannedExercise& item : review) {
        const PracticeSkill* skill = FindPracticeSkill(item.key.skill);
        if (!skill || item.key.level < 1 || item.key.level > static_cast<int>(skill->Levels().size()))
            continue; // written by another version of Velmora, or its level since removed
        kept.push_back(item);
        if (std::none_of(choices.begin(), choices.end(), [skill](const SkillChoice& c) { return c.skill == skill; }))
            choices.push_back({skill, item.key.level});
    }
    if (kept.empty())
        return std::nullopt;
    const int length = static_cast<int>(kept.size());
    return PracticeSet(std::move(choices), seed, length, std::move(kept), true);
}

void PracticeSet::Draw()
{
    if (plan_) {
        DrawPlanned(false);
        return;
    }
    // With three choices, index 3 wraps round to the first choice again.
    const SkillChoice& choice = choices_[static_cast<std::size_t>(Index()) % choices_.size()];
    current_ = choice.skill->Generate(choice.level, random_);
    checked_.reset();
    hintsShown_ = 0;
}

bool PracticeSet::DrawPlanned(bool onlyAdded)
{
    const SkillChoice& fallback = choices_[static_cast<std::size_t>(freshDrawn_) % choices_.size()];
    const progress::PlannedExercise next = plan_->Next(std::string(fallback.skill->Id()), fallback.level);
    // Opening exercises already have their places in length_, so they must be told apart from
    // returns, which need a place added.
    const bool opens = !opening_.empty() && next == opening_.back();
    if (opens)
        opening_.pop_back();
    const bool extra = !opens && next.kind != progress::PlannedExercise::Kind::Fresh;
    // A set begun with 10 can grow from 19 to 20, but at 20 a return no longer adds a place.
    const bool added = extra && length_ < 2 * firstLength_;
    if (onlyAdded && !added)
        return false;
    if (added)
        ++length_;
    // Grown as far as it may, the set asks only new exercises in the places left.
    current_ = extra && !added ? Make({}, fallback) : Make(next, fallback);
    checked_.reset();
    hintsShown_ = 0;
    return true;
}

// Breaking out of the switch, or an unknown skill or level, leads to the fallback at the end. So a
// missed exercise that cannot be rebuilt is replaced from the fallback choice, not from its own
// skill.
PracticeExercise PracticeSet::Make(const progress::PlannedExercise& next, const SkillChoice& fallback)
{
    askedAgain_ = false;
    const PracticeSkill* skill = FindPracticeSkill(next.key.skill);
    if (skill && next.key.level >= 1 && next.key.level <= static_cast<int>(skill->Levels().size())) {
        switch (next.kind) {
        case progress::PlannedExercise::Kind::Again:
            if (std::optional<std::vector<ExactComplex>> given = progress::ReadGivenText(next.key.given)) {
                try {
                    PracticeExercise again = skill->Build(next.key.level, std::move(*given));
                    askedAgain_ = true;
                    return again;
                } catch (const std::invalid_argument&) {
                    // Numbers the skill no longer asks about: a new exercise in their place.
                }
            }
            break;
        case progress::PlannedExercise::Kind::ExposeSlip:
            if (next.slip)
                if (std::optional<PracticeExercise> exposing = skill->Expose(*next.slip, next.key.level, random_))
                    return std::move(*exposing);
            return skill->Generate(next.key.level, random_);
        case progress::PlannedExercise::Kind::Fresh:
            // freshDrawn_ picks the fallback in DrawPlanned, so the rotation moves on when the
            // fallback's own turn is used, not for a return or a slip exercise.
            if (skill == fallback.skill && next.key.level == fallback.level)
                ++freshDrawn_;
            return skill->Generate(next.key.level, random_);
        }
    }
    ++freshDrawn_;
    return fallback.skill->Generate(fallback.level, random_);
}

int PracticeSet::HintCount() const { return current_.hints.firstStep ? 2 : 1; }

int PracticeSet::ShowHint()
{
    // Hints stop counting once the answer is checked, so the outcome records those seen before
    // answering.
    if (!Finished() && !checked_)
        hintsShown_ = std::min(hintsShown_ + 1, HintCount());
    return hintsShown_;
}

CheckResult PracticeSet::Check(std::string_view typed)
{
    if (checked_)
        return checked_->second;
    CheckResult result = current_.Check(typed);
    // Returning before checked_ is set keeps the exercise open for another try and tells the plan
    // nothing.
    if (result.verdict == Verdict::Unreadable)
        return result;
    checked_.emplace(std::string(typed), result);
    if (plan_)
        plan_->Answered({{},
                         std::string(current_.skill->Id()),
                         current_.level,
                         progress::GivenText(current_.given),
                         result.verdict,
                         result.slip,
                         hintsShown_,
                         inReview_});
    return result;
}

void PracticeSet::Next()
{
    if (Finished())
        return;
    ExerciseOutcome outcome{current_, {}, std::nullopt, hintsShown_};
    if (checked_) {
        outcome.typed = checked_->first;
        outcome.result = checked_->second;
    } else if (plan_) {
        // A checked exercise was already reported by Check, so the plan hears of a skip just for
        // an unchecked one.
        plan_->Skipped();
    }
    // Filing the outcome advances Index(), so the Finished() test below already refers to the next
    // place. With 10 of 10 filed, DrawPlanned(true) may raise length_ to 11 and reopen the set.
    outcomes_.push_back(std::move(outcome));
    if (!Finished())
        Draw();
    else if (plan_)
        DrawPlanned(true); // a return due after the last new exercise still comes
}

std::vector<SkillSummary> PracticeSet::Summary() const
{
    std::vector<SkillSummary> summary;
    for (const SkillChoice& choice : choices_)
        summary.push_back({choice.skill, 0, 0, 0, 0, {}});
    for (const ExerciseOutcome& outcome : outcomes_) {
        // The row is used without a test for end(), so an exercise's skill has to be among
        // choices_. If a skill was chosen twice, its first row takes all the counts.
        auto row = std::find_if(summary.begin(), summary.end(),
                                [&outcome](const SkillSummary& s) { return s.skill == outcome.exercise.skill; });
        if (!outcome.result) {
            ++row->skipped;
            continue;
        }
        if (outcome.result->verdict == Verdict::Right) {
            ++(outcome.hintsUsed > 0 ? row->rightWithHint : row->right);
            continue;
        }
        ++row->wrong;
        if (const std::optional<SlipKind> slip = outcome.result->slip) {
            auto counted = std::find_if(row->slips.begin(), row->slips.end(),
                                        [slip](const auto& pair) { return pair.first == *slip; });
            if (counted == row->slips.end())
                row->slips.emplace_back(*slip, 1);
            else
                ++counted->second;
        }
    }
    return summary;
}

std::vector<SkillChoice> WholeUnit()
{
    std::vector<SkillChoice> choices;
    for (const SkillFamily* family : PracticeFamilies())
        for (const PracticeSkill* skill : family->Skills())
            choices.push_back({skill, 1});
    return choices;
}

const PracticeSkill& DrillOperationSkill(Operation operation)
{
    // The order of the ids must match IndexOf(operation), and each id must be registered, since
    // the lookup's result is dereferenced directly.
    static constexpr std::string_view kIds[] = {"cartesian.add", "cartesian.subtract", "cartesian.multiply",
                                                "cartesian.divide"};
    return *FindPracticeSkill(kIds[IndexOf(operation)]);
}

} // namespace velmora::practice
