/*
 * Keeps the drill's exercises in the order shown, fills in the last one's answer when it is
 * solved, and emits each signal after the change, so that a listener reads the new state.
 */
#include "drill_history.h"

namespace velmora {

void DrillHistory::Shown(std::int32_t number, const Exercise& exercise)
{
    // Number 1 begins a new drill, so the records of the drill before stay readable until then.
    if (number == 1)
        records_.clear();
    records_.push_back({.number = number, .exercise = exercise, .answer = {}});
    running_ = true;
    emit ExerciseShown();
}

void DrillHistory::Solved(const std::string& answer)
{
    if (records_.empty())
        return;
    records_.back().answer = answer;
    emit ExerciseSolved();
}

void DrillHistory::Ended()
{
    running_ = false;
    emit DrillEnded();
}

bool DrillHistory::IsOpen(std::size_t index) const
{
    // The size test comes before the access, so an index past the end is never read.
    return running_ && index + 1 == records_.size() && !records_[index].answer;
}

} // namespace velmora
