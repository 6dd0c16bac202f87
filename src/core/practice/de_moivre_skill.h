#pragma once

#include "polar_skill.h"

namespace velmora::practice {

// zⁿ by De Moivre: (r∠θ)ⁿ = rⁿ∠nθ, the argument brought into (−π, π], in the form asked.
// Every angle is special, so the result is exact in any form. given = {z, n}, z as a + bi
// or, at level 1, as the pair r + qi for r∠qπ (PairOf); polarGiven = {z}; polarAnswers =
// {zⁿ}; answers = {zⁿ}. Levels:
//   1: z = r∠θ, r 1..3, θ a multiple of π/4 or π/6, n 2..6, the result in polar form
//   2: z = a + bi with a special argument (1 + i, −1 + √3i, 2i...), n 2..12, the result in
//      exponential form
//   3: as 2, the result in Cartesian form
//   4: as 2 with n −12..−1, the result in polar form
// The levels' bounds count the moduli, the parts and the exponent, not the angles.
class DeMoivreSkill : public PolarSkill {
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

// rⁿ exactly, for a whole n of either sign (r != 0 for a negative n).
ExactReal PowerOf(const ExactReal& r, std::int64_t n);

} // namespace velmora::practice
