#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// r∠θ at a special angle in Cartesian form a + bi = r cos θ + i r sin θ, exactly.
// given = {r∠θ as the pair r + qi for θ = qπ} (PairOf), polarGiven = {r∠θ};
// answers = {a + bi}. A polar answer is the form not asked. Levels:
//   1: r 1..6, θ a multiple of π/4 or π/6, written r∠θ in radians
//   2: as 1, written re^(iθ)
//   3: as 1, written r(cos θ + i sin θ) in degrees
//   4: r = k√2 or k√3 with k 1..3 (so below 6), written r cis θ in radians
class ToCartesianSkill : public PolarSkill {
public:
    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
    PlaneFigure Plane(const PracticeExercise& exercise) const override;

protected:
    PolarRule RuleOf(const PracticeExercise& exercise) const override;
};

} // namespace velmora::practice
