#pragma once

#include "attempt.h"
#include "mastery_level.h"

#include <optional>

namespace velmora::progress {

// Right answers without a hint in a row that make a level secure.
inline constexpr int kSecureStreak = 3;

// The mastery of one skill at one level, folded from its attempts in the order made.
//
// The rule: an answer right without a hint lengthens the run; a wrong answer, or a right one
// with a hint, ends it; an unreadable answer (a typing slip the reader refused) leaves it as
// it is. Secure while the run is at least kSecureStreak long. Mastered while secure and, since
// the day the run reached kSecureStreak, an answer of the run was given in a mixed Review on a
// later day. When the run ends the level falls back to Practised, mastered or not.
class MasteryTracker {
public:
    void Record(const Attempt& attempt);
    MasteryLevel Level() const;
    int Run() const { return run_; }
    // The day the current run reached kSecureStreak, while it lasts.
    std::optional<Day> SecureSince() const { return secureSince_; }

private:
    bool started_ = false;
    int run_ = 0;
    std::optional<Day> secureSince_;
    bool mastered_ = false;
};

} // namespace velmora::progress
