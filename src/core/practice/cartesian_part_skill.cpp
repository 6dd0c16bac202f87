/*
 * Asks for something read off or computed from one number z: its conjugate, one of its parts, or
 * its product with the conjugate. The choice made at construction steers every switch below, so a
 * new kind of question needs a case in each. Generate draws z and passes it to Build, which stores
 * the exact answer and the hints. Working and Slips start from that built exercise, the first in
 * exact numbers and the second in doubles.
 */
#include "cartesian_part_skill.h"

#include "cartesian_draws.h"

#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

Expr AskedOf(CartesianPartSkill::Asked asked)
{
    switch (asked) {
    case CartesianPartSkill::Asked::Conjugate:
        return Op(ExprKind::Conjugate, {Var("z")});
    case CartesianPartSkill::Asked::RealPart:
        return Op(ExprKind::RealPart, {Var("z")});
    case CartesianPartSkill::Asked::ImaginaryPart:
        return Op(ExprKind::ImaginaryPart, {Var("z")});
    case CartesianPartSkill::Asked::TimesConjugate:
        return Op(ExprKind::Product, {Var("z"), Op(ExprKind::Conjugate, {Var("z")})});
    }
    return Var("z");
}

// Each answer is a complex number, and an empty second part stands for 0. The imaginary part is
// the real number in front of i, so z = 3 − 5i gives −5 and not −5i, and its product with the
// conjugate gives 9 + 25 = 34.
ExactComplex AnswerOf(CartesianPartSkill::Asked asked, const ExactComplex& z)
{
    switch (asked) {
    case CartesianPartSkill::Asked::Conjugate:
        return Conjugate(z);
    case CartesianPartSkill::Asked::RealPart:
        return {z.re, {}};
    case CartesianPartSkill::Asked::ImaginaryPart:
        return {z.im, {}};
    case CartesianPartSkill::Asked::TimesConjugate:
        return {Norm(z), {}};
    }
    return z;
}

// Leaves the squares unevaluated, as this is the step shown before the result. Squaring drops the
// sign, so 3 − 5i gives 3² + (−5)².
Expr SumOfSquares(const ExactComplex& z)
{
    return Op(ExprKind::Sum, {Op(ExprKind::Power, {Num(z.re), Num(2)}), Op(ExprKind::Power, {Num(z.im), Num(2)})});
}

} // namespace

CartesianPartSkill::CartesianPartSkill(Asked asked) : asked_(asked) {}

std::string_view CartesianPartSkill::Id() const
{
    switch (asked_) {
    case Asked::Conjugate:
        return "cartesian.conjugate";
    case Asked::RealPart:
        return "cartesian.real-part";
    case Asked::ImaginaryPart:
        return "cartesian.imaginary-part";
    case Asked::TimesConjugate:
        return "cartesian.times-conjugate";
    }
    return {};
}

// The numbers repeat the limits passed to the draws in Generate, and the flag marks the level
// whose draw allows zeros. A change to one needs the other.
std::vector<PracticeLevel> CartesianPartSkill::Levels() const { return {{9, false}, {20, true}}; }

PracticeExercise CartesianPartSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    const ExactComplex z = level == 1 ? DrawGaussian(random, 9) : DrawGaussianWithZeros(random, 20);
    return Build(level, {z});
}

PracticeExercise CartesianPartSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    if (given.size() != 1)
        throw std::invalid_argument("one number");
    // Copied before given is moved into the exercise, because the question, the answer and the
    // hint still use it.
    const ExactComplex z = given[0];
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Given(z, AskedOf(asked_));
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    exercise.answers = {AnswerOf(asked_, z)};
    // Only the product with the conjugate has a first step to show. The other three are answered
    // in a single step, so their hint is the method alone.
    switch (asked_) {
    case Asked::Conjugate:
        exercise.hints.method = MethodKind::FlipImaginarySign;
        break;
    case Asked::RealPart:
        exercise.hints.method = MethodKind::ReadRealPart;
        break;
    case Asked::ImaginaryPart:
        exercise.hints.method = MethodKind::ReadImaginaryPart;
        break;
    case Asked::TimesConjugate:
        exercise.hints.method = MethodKind::SumOfSquares;
        exercise.hints.firstStep = Op(ExprKind::Product,
                                      {Op(ExprKind::Brackets, {Cx(z)}), Op(ExprKind::Brackets, {Cx(Conjugate(z))})});
        break;
    }
    return exercise;
}

PracticeWorking CartesianPartSkill::Working(const PracticeExercise& exercise) const
{
    const ExactComplex& z = exercise.given[0];
    const ExactComplex& answer = exercise.answers[0];
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    switch (asked_) {
    case Asked::Conjugate:
        // Written out as a sum with the negated imaginary part instead of as a finished number: 3
        // − 5i leads to 3 + 5·i.
        working.lines.push_back(Line(StepKind::FlipImaginarySign,
                                     Op(ExprKind::Equals,
                                        {Op(ExprKind::Conjugate, {Var("z")}),
                                         Op(ExprKind::Sum, {Num(z.re), Op(ExprKind::Product, {Num(-z.im), I()})})})));
        break;
    case Asked::RealPart:
    case Asked::ImaginaryPart:
        // Both parts share this line. It spells z out as a + b·i, so that the sign belongs to b: 3
        // − 5i appears as 3 + (−5)·i, from which −5 can be read.
        working.lines.push_back(Line(
            StepKind::ReadPart,
            Op(ExprKind::Equals, {Var("z"), Op(ExprKind::Sum, {Num(z.re), Op(ExprKind::Product, {Num(z.im), I()})})})));
        break;
    case Asked::TimesConjugate:
        working.lines.push_back(
            Line(StepKind::ExpandProduct,
                 Op(ExprKind::Product, {Op(ExprKind::Brackets, {Cx(z)}), Op(ExprKind::Brackets, {Cx(Conjugate(z))})})));
        working.lines.push_back(Line(StepKind::SumOfSquares, SumOfSquares(z)));
        break;
    }
    // Closes with the question's own expression set equal to the answer, as in Re z = 3.
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {AskedOf(asked_), Cx(answer)}), exercise.answers));
    return working;
}

// Lists the wrong answers that have a known cause, computed straight from z.
std::vector<PracticeSkill::SlipValue> CartesianPartSkill::Slips(const PracticeExercise& exercise) const
{
    const Complex z = ToComplex(exercise.given[0]);
    switch (asked_) {
    case Asked::Conjugate:
        // Both signs are flipped instead of one: 3 − 5i becomes −3 + 5i, where 3 + 5i is right.
        return {{SlipKind::ConjugateAsNegative, {{-z.re, -z.im}}}};
    case Asked::RealPart:
        return {{SlipKind::RealAndImaginarySwapped, {{z.im, 0.0}}}};
    case Asked::ImaginaryPart:
        // For 3 − 5i these are 3, the other part, and −5i, the right number with the i left on it.
        // The answer is −5.
        return {{SlipKind::RealAndImaginarySwapped, {{z.re, 0.0}}}, {SlipKind::ImaginaryPartWithI, {{0.0, z.im}}}};
    case Asked::TimesConjugate:
        // z is multiplied by itself: (3 − 5i)² = −16 − 30i in place of 34.
        return {{SlipKind::TimesConjugateAsSquare, {z * z}}};
    }
    return {};
}

} // namespace velmora::practice
