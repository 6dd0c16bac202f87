#pragma once

// Draws and forms the Cartesian skills share.

#include "exact_complex.h"
#include "expression.h"
#include "practice_skill.h"

#include <cstdint>
#include <random>

namespace velmora::practice {

// A whole number of magnitude 1..largest, the sign drawn first (one output each).
std::int64_t DrawNonZero(std::mt19937& random, std::int32_t largest);
// A whole number in -largest..largest, by one output.
std::int64_t DrawSigned(std::mt19937& random, std::int32_t largest);
// a + bi with both parts DrawNonZero.
ExactComplex DrawGaussian(std::mt19937& random, std::int32_t largest);
// a + bi with both parts DrawSigned, never 0 itself.
ExactComplex DrawGaussianWithZeros(std::mt19937& random, std::int32_t largest);

// The whole number a part holds; std::invalid_argument for any other.
std::int64_t WholeOf(const ExactReal& part);

// Whether w = a + bi (Gaussian integer) has a whole modulus, and so exact square roots
// with parts q√n.
bool HasWholeModulus(const ExactComplex& w);
// The square root of such a w with a positive real part, or on the imaginary axis the
// one above it: x = √((m + a)/2), y = ±√((m − a)/2) with the sign of b, for m = |w|.
ExactComplex PrincipalRoot(const ExactComplex& w);
bool IsGaussianInteger(const ExactComplex& z);

// The form of "z = value; asked": a named number and what is asked of it.
Expr Given(const ExactComplex& value, Expr asked);

// The skill's level count, checked; throws std::out_of_range for a level outside 1..count.
void CheckLevel(const PracticeSkill& skill, int level);

// A working line.
WorkingLine Line(StepKind step, Expr form, std::vector<ExactComplex> values = {});

} // namespace velmora::practice
