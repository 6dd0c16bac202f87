#pragma once

#include "practice_skill.h"

namespace velmora::practice {

// |a + bi| = √(a² + b²), exactly as k√n with n square-free, or to three decimals.
// given = {z}. Levels:
//   1: parts 1..20, either sign, with a whole modulus (3 + 4i, −8 + 15i)
//   2: parts 1..10, either sign
//   3: parts 0..20, either sign, one possibly 0
class ModulusSkill : public PracticeSkill {
public:
    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
};

} // namespace velmora::practice
