#pragma once

#include "item_key.h"
#include "practice/practice_kinds.h"

#include <optional>

namespace velmora::progress {

// What a set asks next, for the window to make into an exercise with the skill.
struct PlannedExercise {
    enum class Kind {
        Fresh,      // a new exercise of key.skill at key.level (key.given is empty)
        Again,      // the exercise key.given, asked before
        ExposeSlip, // a new exercise chosen so that `slip` shows (PracticeSkill::Expose)
    };
    Kind kind = Kind::Fresh;
    ItemKey key;
    std::optional<practice::SlipKind> slip;

    friend bool operator==(const PlannedExercise&, const PlannedExercise&) = default;
};

} // namespace velmora::progress
