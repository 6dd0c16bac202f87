#pragma once

#include "practice_skill.h"

namespace velmora::practice {

// iⁿ for a whole n: 1, i, −1 or −i by n mod 4. given = {n}. Levels:
//   1: n in 0..12
//   2: n in −20..40
//   3: n in −100..100
class PowerOfISkill : public PracticeSkill {
public:
    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
};

// iⁿ exactly, for any whole n.
ExactComplex PowerOfI(std::int64_t n);

} // namespace velmora::practice
