#pragma once

#include "attempt.h"
#include "leitner_schedule.h"
#include "mastery_tracker.h"
#include "planned_exercise.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::progress {

// A skill at a level and how well it is known.
struct SkillLevelMastery {
    std::string skill;
    int level = 1;
    MasteryLevel mastery = MasteryLevel::NotStarted;
};

// A pupil's progress, folded from the journal's attempts in the order they were made:
// mastery per skill and level (MasteryTracker) and what comes back (LeitnerSchedule).
class ProgressBook {
public:
    ProgressBook() = default;
    explicit ProgressBook(std::span<const Attempt> attempts);

    void Record(const Attempt& attempt);

    MasteryLevel Mastery(std::string_view skill, int level) const;
    // Every skill and level with an attempt, by skill id and level.
    std::vector<SkillLevelMastery> Levels() const;
    const LeitnerSchedule& Schedule() const { return schedule_; }

    // A Review set for `today` of at most `size` exercises: every exercise due (the longest
    // overdue first), then one fresh exercise for each level secure since an earlier day, so
    // that it can become mastered; interleaved across skills so that no two neighbours share a
    // skill where the mix allows.
    std::vector<PlannedExercise> Review(Day today, std::size_t size) const;

private:
    std::map<std::pair<std::string, int>, MasteryTracker> mastery_;
    LeitnerSchedule schedule_;
};

// The candidates in turns across skills, each skill's own in the order given, the skills in
// the order of their first candidate, cut to `size`.
std::vector<PlannedExercise> Interleave(const std::vector<PlannedExercise>& candidates, std::size_t size);

} // namespace velmora::progress
