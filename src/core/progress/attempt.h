#pragma once

#include "clock.h"
#include "practice/practice_exercise.h"

#include <optional>
#include <string>

namespace velmora::progress {

// One checked Practice exercise as the rules see it. `given` is GivenText of the
// exercise's numbers, so that the skill can build the same exercise again.
struct Attempt {
    Instant at;
    std::string skill;
    int level = 1;
    std::string given;
    practice::Verdict verdict = practice::Verdict::Unreadable;
    std::optional<practice::SlipKind> slip;
    int hintsUsed = 0;
    bool inReview = false; // asked in a mixed Review set

    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// Right without a hint: the only answer that counts as known, for mastery and schedule alike.
inline bool Known(const Attempt& attempt)
{
    return attempt.verdict == practice::Verdict::Right && attempt.hintsUsed == 0;
}

} // namespace velmora::progress
