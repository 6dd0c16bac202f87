/*
 * Keeps a pupil's whole progress by passing each attempt to two folds: a mastery tracker for its
 * skill and level, and the schedule of missed exercises. Review reads both to collect candidates,
 * and Interleave then mixes them across skills and cuts the set to size. Since both folds depend
 * on order, attempts must be recorded in the order made.
 */
#include "progress_book.h"

namespace velmora::progress {

ProgressBook::ProgressBook(std::span<const Attempt> attempts)
{
    for (const Attempt& attempt : attempts)
        Record(attempt);
}

void ProgressBook::Record(const Attempt& attempt)
{
    mastery_[{attempt.skill, attempt.level}].Record(attempt);
    schedule_.Record(attempt);
}

MasteryLevel ProgressBook::Mastery(std::string_view skill, int level) const
{
    // The lookup uses find and not the index operator, so asking about a skill never tried adds no
    // tracker that Levels would list.
    const auto found = mastery_.find({std::string(skill), level});
    return found == mastery_.end() ? MasteryLevel::NotStarted : found->second.Level();
}

std::vector<SkillLevelMastery> ProgressBook::Levels() const
{
    std::vector<SkillLevelMastery> levels;
    for (const auto& [key, tracker] : mastery_)
        levels.push_back({key.first, key.second, tracker.Level()});
    return levels;
}

std::vector<PlannedExercise> ProgressBook::Review(Day today, std::size_t size) const
{
    std::vector<PlannedExercise> candidates;
    for (const ScheduledItem& item : schedule_.Due(today))
        candidates.push_back({PlannedExercise::Kind::Again, item.key, {}});
    // Level gives Secure only while SecureSince holds a day, so the check before it makes the
    // dereference valid. The day must be earlier than today because a Review answer on the same
    // day would not master the level.
    for (const auto& [key, tracker] : mastery_)
        if (tracker.Level() == MasteryLevel::Secure && *tracker.SecureSince() < today)
            candidates.push_back({PlannedExercise::Kind::Fresh, {key.first, key.second, {}}, {}});
    return Interleave(candidates, size);
}

std::vector<PlannedExercise> Interleave(const std::vector<PlannedExercise>& candidates, std::size_t size)
{
    // The groups hold pointers into candidates and the index holds views of its skill ids, so
    // candidates must stay unchanged until the set is copied out.
    std::vector<std::vector<const PlannedExercise*>> bySkill;
    std::map<std::string_view, std::size_t> skillIndex;
    for (const PlannedExercise& candidate : candidates) {
        const auto [found, added] = skillIndex.try_emplace(candidate.key.skill, bySkill.size());
        if (added)
            bySkill.emplace_back();
        bySkill[found->second].push_back(&candidate);
    }
    std::vector<PlannedExercise> set;
    // Each turn takes one exercise from each skill that still has one. Candidates A1, A2, A3, B1,
    // C1 with size 4 give A1, B1, C1, A2; a turn that adds nothing means all are used up, and the
    // set stays shorter than size.
    for (std::size_t turn = 0; set.size() < size; ++turn) {
        bool any = false;
        for (const auto& skill : bySkill) {
            if (turn < skill.size() && set.size() < size) {
                set.push_back(*skill[turn]);
                any = true;
            }
        }
        if (!any)
            break;
    }
    return set;
}

} // namespace velmora::progress
