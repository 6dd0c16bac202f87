#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// All n roots of zⁿ = R∠θ: ⁿ√R at (θ + 2kπ)/n for k = 0..n−1, in polar form with any of
// their arguments (equal modulo 2π), in any order. ⁿ√R is whole and θ special, so every
// root is exact as a modulus and a fraction of π. given = {R∠θ as a + bi, n},
// polarGiven = {R∠θ}; polarAnswers = the roots for k = 0..n−1. Levels:
//   1: the roots of unity, zⁿ = 1 for n 2..6
//   2: zⁿ = a real or imaginary number ρⁿ·(±1 or ±i), ρ 1..3, n 2..4
//   3: zⁿ = ρⁿ∠θ, ρ 1..2, θ a multiple of π/4 or π/6, n 2..6 (zⁿ = 8i, z⁴ = −8 + 8√3i)
// The levels' bounds count the radicand's modulus and the exponent, not the angles.
class RootsSkill : public PolarSkill {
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
