#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// z₁z₂ or z₁/z₂ for z₁ = r₁∠θ₁ and z₂ = r₂∠θ₂, in the polar form asked: the moduli
// multiplied or divided, the arguments added or subtracted, the result's argument
// principal. Every angle is a rational multiple of π, so all is exact.
// given = {z₁, z₂} as pairs (PairOf), polarGiven = {z₁, z₂}; polarAnswers = {the result}. Levels:
//   1: r 1..5, θ multiples of π/4 and π/6, written r∠θ in radians (for a quotient, r₁ a
//      whole multiple of r₂)
//   2: r 1..5, θ multiples of π/12, written re^(iθ), the result asked in exponential form
//   3: as 1, in whole degrees
//   4: r 1..9 (a quotient's modulus a fraction), θ multiples of π/12, written r∠θ
class PolarProductSkill : public PolarSkill {
public:
    // '*' for the product, '/' for the quotient.
    explicit PolarProductSkill(char op);

    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
    PlaneFigure Plane(const PracticeExercise& exercise) const override;

protected:
    PolarRule RuleOf(const PracticeExercise& exercise) const override;

private:
    char op_;
};

} // namespace velmora::practice
