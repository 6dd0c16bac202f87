#pragma once

#include "practice_skill.h"

namespace velmora::practice {

// Both roots of az² + bz + c = 0 by z = (−b ± √(b² − 4ac)) / 2a. given = {a, b, c}.
// Levels:
//   1: z² + bz + c with roots p ± qi, p in −5..5 and q in 1..5 whole (|b| <= 10, c <= 50)
//   2: a in 1..5, b in −10..10, c in 1..20, real, with b² < 4ac: roots
//      −b/2a ± (√(4ac − b²)/2a)i, a conjugate pair with surds
//   3: z² + bz + c with b or c not real: two different roots with whole parts −5..5,
//      neither both real nor a conjugate pair (b's parts up to 10, c's up to 50)
class QuadraticSkill : public PracticeSkill {
public:
    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
};

} // namespace velmora::practice
