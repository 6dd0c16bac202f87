#pragma once

#include "practice_exercise.h"
#include "practice_skill.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::practice {

// When a pupil learns whether an answer was right.
enum class FeedbackPolicy {
    AfterEach, // as each exercise is checked
    AtEnd,     // only once the last exercise is done
};

// A skill at the level an assignment sets for it.
struct AssignedSkill {
    const PracticeSkill* skill = nullptr;
    int level = 1;

    friend bool operator==(const AssignedSkill&, const AssignedSkill&) = default;
};

// What a teacher hands out: the same title, seed and skills give the same exercises to every
// pupil on every machine.
struct Assignment {
    std::string title; // UTF-8, one line, not empty
    std::uint32_t seed = 0;
    std::vector<AssignedSkill> skills; // at least one, each skill once
    int exercises = 1;                 // 1..kMostAssignedExercises
    std::optional<int> timeLimitMinutes;
    FeedbackPolicy feedback = FeedbackPolicy::AfterEach;
    // The folder the pupils' results go to, as written: absolute, or relative to the folder of
    // the assignment's file; empty for the pupil's own results folder.
    std::string results;

    friend bool operator==(const Assignment&, const Assignment&) = default;
};

inline constexpr int kMostAssignedExercises = 100;
inline constexpr int kLongestTimeLimitMinutes = 600;

// The assignment's exercises: drawn in turn from its skills, the first skill first, from one
// std::mt19937 seeded with its seed, as a Practice set with the same skills and seed draws
// them. Needs an assignment that ReadAssignment could give.
std::vector<PracticeExercise> AssignmentExercises(const Assignment& assignment);

} // namespace velmora::practice
