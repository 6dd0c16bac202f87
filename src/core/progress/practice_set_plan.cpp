/*
 * Chooses the next exercise of a set from three queues: returns of missed exercises, exposures of
 * slips and the opening list, with a fresh exercise when none applies. Next counts what it asks
 * and remembers it in last_; Answered or Skipped then reports the outcome and updates the queues
 * before the next call.
 */
#include "practice_set_plan.h"

#include <algorithm>

namespace velmora::progress {

PracticeSetPlan::PracticeSetPlan(std::vector<PlannedExercise> opening) : opening_(opening.begin(), opening.end()) {}

PlannedExercise PracticeSetPlan::Next(const std::string& skill, int level)
{
    ++asked_;
    // Missed as number 1, an exercise gets askedBefore 1 + 3 = 4, so it is first due as number 5,
    // after three others. It stays in returns_ when given, until Answered or Skipped removes it.
    const auto due = std::find_if(returns_.begin(), returns_.end(),
                                  [this](const Return& r) { return r.askedBefore < asked_; });
    const bool returned = lastReturned_;
    lastReturned_ = !returned && due != returns_.end();
    if (lastReturned_)
        return last_ = due->exercise;
    PlannedExercise next;
    if (!exposures_.empty()) {
        next = exposures_.front();
        exposures_.pop_front();
    } else if (!opening_.empty()) {
        next = opening_.front();
        opening_.pop_front();
    } else {
        next.key = {skill, level, {}};
    }
    return last_ = next;
}

void PracticeSetPlan::Skipped()
{
    // Entries in returns_ have the kind Again, so skipping a fresh or exposing exercise removes
    // nothing.
    std::erase_if(returns_, [this](const Return& r) { return r.exercise == last_; });
}

void PracticeSetPlan::Answered(const Attempt& attempt)
{
    if (attempt.verdict == practice::Verdict::Unreadable)
        return;
    const ItemKey key{attempt.skill, attempt.level, attempt.given};
    // Clearing the old entry first keeps one return per exercise; a new miss then starts its wait
    // afresh.
    std::erase_if(returns_, [&key](const Return& r) { return r.exercise.key == key; });
    if (Known(attempt))
        return;
    returns_.push_back({{PlannedExercise::Kind::Again, key, {}}, asked_ + kReturnAfter});
    if (attempt.slip)
        exposures_.push_back({PlannedExercise::Kind::ExposeSlip, {attempt.skill, attempt.level, {}}, attempt.slip});
}

} // namespace velmora::progress
