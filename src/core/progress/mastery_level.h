#pragma once

namespace velmora::progress {

// How well a pupil knows one skill at one level, as the skill list shows it.
enum class MasteryLevel {
    NotStarted, // no exercise checked yet
    Practised,  // checked at least once, not (or no longer) secure
    Secure,     // the last kSecureStreak answers right without a hint
    Mastered,   // secure, and it held in a mixed Review on a later day than it became secure
};

} // namespace velmora::progress
