/*
 * Draws an assignment's exercises from one generator that all its skills share, so each exercise
 * depends on the draws before it.
 */
#include "assignment.h"

#include <random>

namespace velmora::practice {

std::vector<PracticeExercise> AssignmentExercises(const Assignment& assignment)
{
    std::mt19937 random(assignment.seed);
    std::vector<PracticeExercise> exercises;
    exercises.reserve(static_cast<std::size_t>(assignment.exercises));
    for (int i = 0; i < assignment.exercises; ++i) {
        // Skills A and B with three exercises give A, B, A; the list must not be empty.
        const AssignedSkill& assigned = assignment.skills[static_cast<std::size_t>(i) % assignment.skills.size()];
        exercises.push_back(assigned.skill->Generate(assigned.level, random));
    }
    return exercises;
}

} // namespace velmora::practice
