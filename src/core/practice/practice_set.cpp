#include "practice_set.h"

#include "practice_families.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::practice {

PracticeSet::PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed)
    : PracticeSet(choices, seed, choices.size() == 1 ? kSingleSkillSetLength : static_cast<int>(choices.size()))
{
}

PracticeSet::PracticeSet(std::vector<SkillChoice> choices, std::uint32_t seed, int length)
    : choices_(std::move(choices)), length_(length), random_(seed)
{
    if (choices_.empty())
        throw std::invalid_argument("a set needs a skill");
    if (length_ < 1)
        throw std::invalid_argument("a set needs an exercise");
    Draw();
}

void PracticeSet::Draw()
{
    const SkillChoice& choice = choices_[static_cast<std::size_t>(Index()) % choices_.size()];
    current_ = choice.skill->Generate(choice.level, random_);
    checked_.reset();
    hintsShown_ = 0;
}

int PracticeSet::HintCount() const { return current_.hints.firstStep ? 2 : 1; }

int PracticeSet::ShowHint()
{
    if (!Finished() && !checked_)
        hintsShown_ = std::min(hintsShown_ + 1, HintCount());
    return hintsShown_;
}

CheckResult PracticeSet::Check(std::string_view typed)
{
    if (checked_)
        return checked_->second;
    CheckResult result = current_.Check(typed);
    if (result.verdict != Verdict::Unreadable)
        checked_.emplace(std::string(typed), result);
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
    }
    outcomes_.push_back(std::move(outcome));
    if (!Finished())
        Draw();
}

std::vector<SkillSummary> PracticeSet::Summary() const
{
    std::vector<SkillSummary> summary;
    for (const SkillChoice& choice : choices_)
        summary.push_back({choice.skill, 0, 0, 0, 0, {}});
    for (const ExerciseOutcome& outcome : outcomes_) {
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
    static constexpr std::string_view kIds[] = {"cartesian.add", "cartesian.subtract", "cartesian.multiply",
                                                "cartesian.divide"};
    return *FindPracticeSkill(kIds[IndexOf(operation)]);
}

} // namespace velmora::practice
