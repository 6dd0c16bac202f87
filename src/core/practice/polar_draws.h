#pragma once

// Draws, forms and working lines the polar family's skills share.

#include "exact_angle.h"
#include "plane_figure.h"
#include "practice_skill.h"

#include <random>
#include <vector>

namespace velmora::practice {

// A special angle in (−π, π]: a multiple of π/4 or π/6 (16 of them), by one output.
Rational DrawSpecialAngle(std::mt19937& random);
// A non-zero number with a special argument and parts whole or whole multiples of √3:
// k(±1 or ±i), k(±1 ± i), k(±√3 ± i) or k(±1 ± √3i), for k in 1..largest.
ExactComplex DrawSpecialNumber(std::mt19937& random, std::int32_t largest);

// A number given in polar form r∠qπ is held in PracticeExercise::given (and so passed to
// Build) as the pair r + qi: its modulus and its angle's fraction of π. PolarOfPair throws
// std::invalid_argument for a pair that is no such number (r not a positive exact value,
// q not rational).
ExactComplex PairOf(const PolarNumber& z);
PolarNumber PolarOfPair(const ExactComplex& pair);
// A whole number given as the part of a number (an exponent); std::invalid_argument else.
std::int64_t WholeGiven(const ExactComplex& given);
// Throws std::invalid_argument unless `given` holds `count` numbers.
void CheckGivenCount(const std::vector<ExactComplex>& given, std::size_t count);

// The angle's unit and, for an exercise that asks for them, the forms in exercise.asks.
AngleUnit UnitAsked(const PracticeExercise& exercise);
bool Asks(const PracticeExercise& exercise, AskKind kind);
PolarWriting WritingAsked(const PracticeExercise& exercise);

// The exercise's text and spoken form from its question.
void Finish(PracticeExercise& exercise);

// A number in its polar form as given in a question, bracketed for use as an operand.
Expr Operand(const PolarNumber& z, PolarWriting writing, AngleUnit unit);

// The working lines from a + bi to its modulus and argument, for z != 0: the modulus, the
// reference angle arctan|b/a| and its place by the quadrant (both left out on an axis).
std::vector<WorkingLine> ModulusAndArgumentLines(const ExactComplex& z, AngleUnit unit, bool withModulus);

// The argument as the plane shows it: the number as a point, its modulus as a segment and
// its argument as an arc labelled in `unit`.
void AddPolarMarks(PlaneFigure& figure, const PolarNumber& z, PlaneRole role, AngleUnit unit, Expr label);
// The extent fitted to the figure's points and circles.
void FitExtent(PlaneFigure& figure);

} // namespace velmora::practice
