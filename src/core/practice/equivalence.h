#pragma once

#include "complex.h"
#include "exact_complex.h"
#include "practice_answer.h"

namespace velmora::practice {

// The equivalence rule, part by part: a part written exactly is right when it equals the
// reference's part exactly (2/4 equals 1/2, √8 equals 2√2; 333/1000 does not equal 1/3); a
// part written as a decimal is right when its three-decimal value (RoundedToThreeDecimals)
// equals the three-decimal value of the reference's part (0.333 and 0.3333 equal 1/3). A
// part that has no three-decimal value is never right. The number is right when both parts
// are. The one place this rule lives.
bool IsEquivalent(const AnswerNumber& answer, const ExactComplex& reference);

// Slips are known wrong values, held as doubles: an answer gives a slip's value when both
// parts agree with it at three decimals, however they were written.
bool AgreesAtThreeDecimals(const AnswerNumber& answer, const Complex& value);

} // namespace velmora::practice
