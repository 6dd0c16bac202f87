#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// arg(a + bi), exactly for a special angle (a fraction of π, or whole degrees), to three
// decimals otherwise. given = {z}; polarAnswers = {1∠arg z}. Levels:
//   1: a special argument, its parts whole or whole multiples of √3 up to 6: in radians,
//      the principal value (arg(1 + √3i) = π/3)
//   2: as 1, in degrees
//   3: parts 1..9, either sign: in radians, the principal value, to three decimals where
//      not special
//   4: parts 0..9, one possibly 0: any argument (equal modulo 2π), in radians
//   5: as 4, in degrees
class ArgumentSkill : public PolarSkill {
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
