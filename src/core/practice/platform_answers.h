#pragma once

// What a learning platform's numerical question needs from an exercise: the answers in an
// order that the question can name, each part at three decimals. A platform accepts a number
// within a tolerance of the value given; kPlatformTolerance around the three-decimal value
// accepts what the equivalence rule accepts of a decimal, except exactly halfway to the next
// thousandth, where the rule rounds to the even one and the platform takes both ends.

#include "practice_exercise.h"

#include <vector>

namespace velmora::practice {

inline constexpr double kPlatformTolerance = 0.0005;

struct PlatformAnswer {
    double re = 0.0; // three-decimal values, +0 for 0
    double im = 0.0;
};

// Whether a platform's numerical blanks can ask for the exercise's answers: every answer is
// exact in Cartesian form and wanted as a + bi. An angle, or an answer wanted in polar or
// exponential form, is not: its argument is right modulo 2π, which no blank can say.
bool PlatformCanAsk(const PracticeExercise& exercise);

// The exercise's answers, least real part first and, for equal real parts, least imaginary
// part first, as the question asks for them.
// Needs PlatformCanAsk.
std::vector<PlatformAnswer> PlatformAnswers(const PracticeExercise& exercise);

// Whether one real number answers the exercise: a single answer whose imaginary part is 0.
bool AsksForOneReal(const PracticeExercise& exercise);

} // namespace velmora::practice
