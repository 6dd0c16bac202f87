#pragma once

#include "attempt.h"
#include "planned_exercise.h"

#include <deque>
#include <vector>

namespace velmora::progress {

// Other exercises asked between a miss and its return in the same set.
inline constexpr int kReturnAfter = 3;

// The order of one set. It opens with the exercises it is given (a Review, or what is due),
// then asks fresh ones of the skill and level the pupil chose. After a miss (wrong, or right
// only with a hint) the missed exercise returns once kReturnAfter others have been asked, and
// again after each further miss; a named slip first brings one exercise chosen to expose it,
// of the same skill and level. A return that is due comes before anything else, but never
// straight after another return, so that a pupil who misses again and again still moves on.
class PracticeSetPlan {
public:
    explicit PracticeSetPlan(std::vector<PlannedExercise> opening = {});

    PlannedExercise Next(const std::string& skill, int level);
    // The outcome of the exercise last given by Next, with the exercise's own given numbers.
    void Answered(const Attempt& attempt);
    // The exercise last given by Next was left without a readable answer. A returned one is
    // not asked again in this set: the pupil chose to leave it, and the schedule keeps it due.
    void Skipped();
    // Missed exercises not yet answered right again in this set.
    std::size_t WaitingReturns() const { return returns_.size(); }

private:
    struct Return {
        PlannedExercise exercise;
        int askedBefore = 0; // due once `asked_` reaches it
    };
    std::deque<PlannedExercise> opening_;
    std::vector<Return> returns_;
    std::deque<PlannedExercise> exposures_;
    PlannedExercise last_;
    bool lastReturned_ = false; // the exercise last given came back
    int asked_ = 0;
};

} // namespace velmora::progress
