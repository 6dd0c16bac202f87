/*
 * Folds attempts into a run length, the day the run became secure and a mastered flag, from which
 * Level reads the highest rank that holds.
 */
#include "mastery_tracker.h"

namespace velmora::progress {

void MasteryTracker::Record(const Attempt& attempt)
{
    started_ = true;
    if (attempt.verdict == practice::Verdict::Unreadable)
        return;
    if (!Known(attempt)) {
        run_ = 0;
        secureSince_.reset();
        mastered_ = false;
        return;
    }
    ++run_;
    // Equality keeps the first day: if a fourth right answer moved it, a Review answer would be
    // compared with its own day and could not master the level.
    if (run_ == kSecureStreak)
        secureSince_ = attempt.at.day;
    if (secureSince_ && attempt.inReview && attempt.at.day > *secureSince_)
        mastered_ = true;
}

MasteryLevel MasteryTracker::Level() const
{
    if (!started_)
        return MasteryLevel::NotStarted;
    if (mastered_)
        return MasteryLevel::Mastered;
    if (secureSince_)
        return MasteryLevel::Secure;
    return MasteryLevel::Practised;
}

} // namespace velmora::progress
