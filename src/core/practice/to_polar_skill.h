#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// a + bi in polar form r(cos θ + i sin θ) or exponential form re^(iθ): r = |z| exactly
// (k√n), θ the principal argument, exact where special and to three decimals otherwise.
// given = {z}; polarAnswers = {r∠θ}; answers = {z}. Any of the polar forms is read; a Cartesian answer is
// the form not asked. Levels:
//   1: a special argument, parts whole or whole multiples of √3 up to 6, in polar form and
//      radians (1 + √3i = 2∠π/3)
//   2: as 1, in exponential form
//   3: as 1, in degrees
//   4: parts 0..9, one possibly 0, in polar form, radians
//   5: as 4, in exponential form
class ToPolarSkill : public PolarSkill {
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
