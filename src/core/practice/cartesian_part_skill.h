#pragma once

#include "practice_skill.h"

namespace velmora::practice {

// What is asked of z = a + bi: its conjugate a − bi, its real part a, its imaginary part b,
// or z·z̄ = a² + b². given = {z}. Levels:
//   1: parts 1..9, either sign
//   2: parts 0..20, either sign, one of them possibly 0 (z purely real or imaginary)
class CartesianPartSkill : public PracticeSkill {
public:
    enum class Asked { Conjugate, RealPart, ImaginaryPart, TimesConjugate };

    explicit CartesianPartSkill(Asked asked);

    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;

private:
    Asked asked_;
};

} // namespace velmora::practice
