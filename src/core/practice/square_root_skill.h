#pragma once

#include "practice_skill.h"

namespace velmora::practice {

// Both square roots ±(x + yi) of w = a + bi, from (x + yi)² = w: x² − y² = a, 2xy = b and
// x² + y² = |w|. given = {w}. Levels:
//   1: roots with whole parts 1..5 of different magnitudes, either sign (w's parts
//      1..24 and 1..50)
//   2: roots with whole parts 0..10, either sign, one possibly 0 (w real, negative or
//      purely imaginary; parts up to 100 and 200)
//   3: w with parts 0..20 and a whole modulus, whose roots are not both whole: parts
//      q√n (√(3 + 4i)'s neighbours such as √(5 + 12i) = ±(3 + 2i) are level 1 or 2)
class SquareRootSkill : public PracticeSkill {
public:
    std::string_view Id() const override;
    std::vector<PracticeLevel> Levels() const override;
    PracticeExercise Generate(int level, std::mt19937& random) const override;
    PracticeExercise Build(int level, std::vector<ExactComplex> given) const override;
    PracticeWorking Working(const PracticeExercise& exercise) const override;
    std::vector<SlipValue> Slips(const PracticeExercise& exercise) const override;
};

} // namespace velmora::practice
