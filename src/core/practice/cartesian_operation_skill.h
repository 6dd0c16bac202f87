#pragma once

#include "operation.h"
#include "practice_skill.h"

namespace velmora::practice {

// z1 op z2 for one of the drill's four operations. given = {z1, z2}, Gaussian integers.
// Levels, each part of either sign:
//   1: parts 1..5                      (division: the quotient and divisor, parts 1..5: the
//                                       dividend is built from them, parts 1..50)
//   2: parts 1..10                     (division: a quotient of halves (p + qi)/2, p and q up
//                                       to 9 and not both even, divisor parts 1..10,
//                                       dividend whole, parts 1..90)
//   3: parts 1..20, the drill's: no result part beyond 100, no quotient of equal operands
//   4: parts 0..20, some part 0 (purely real or imaginary operands), as 3 otherwise
// The working and the slips are the drill's (WorkingOf, SlipAnswer), with exact values.
class CartesianOperationSkill : public PracticeSkill {
public:
    explicit CartesianOperationSkill(Operation op);

    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
    // A product also as the first factor turned by the second's argument and scaled by its
    // modulus: each number's segment from the origin, and the turn as an arc labelled
    // arg of the second factor. The other operations keep the plain points.
    PlaneFigure Plane(const PracticeExercise& exercise) const override;

private:
    Operation op_;
};

} // namespace velmora::practice
