/*
 * Builds exercises that ask for the modulus of one complex number, along with their worked
 * solution and typical wrong answers. Generate draws a number to suit the level and hands it to
 * Build, which fills in question, text, speech, exact answer and hints. Working and Slips take
 * such a finished exercise and rely on its given number, Working on its stored answer as well.
 */
#include "modulus_skill.h"

#include "cartesian_draws.h"

#include <stdexcept>
#include <utility>

#include <cmath>

namespace velmora::practice {

namespace {

// The parts keep their signs as Number nodes, so the writer brackets a negative one: 3 − 4i gives
// 3² + (−4)².
Expr SumOfSquares(const ExactComplex& z)
{
    return Op(ExprKind::Sum, {Op(ExprKind::Power, {Num(z.re), Num(2)}), Op(ExprKind::Power, {Num(z.im), Num(2)})});
}

bool IsWhole(const ExactReal& x) { return x.IsRational() && x.Coefficient().IsWhole(); }

} // namespace

std::string_view ModulusSkill::Id() const { return "cartesian.modulus"; }

std::vector<PracticeLevel> ModulusSkill::Levels() const { return {{20, false}, {10, false}, {20, true}}; }

PracticeExercise ModulusSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    ExactComplex z;
    if (level == 1) {
        // Draws again until the modulus is whole: 3 + 4i has norm 25 and is kept, 1 + i has
        // modulus √2 and is not.
        do
            z = DrawGaussian(random, 20);
        while (!IsWhole(ExactReal::SquareRoot(Norm(z).AsRational())));
    } else {
        z = level == 2 ? DrawGaussian(random, 10) : DrawGaussianWithZeros(random, 20);
    }
    return Build(level, {z});
}

PracticeExercise ModulusSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    if (given.size() != 1)
        throw std::invalid_argument("one number");
    // Copied before given is moved into the exercise below; after that move the vector can no
    // longer be read.
    const ExactComplex z = given[0];
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Op(ExprKind::Modulus, {Cx(z)});
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    // The answer is a complex value whose imaginary part is left at zero, and it stays exact: 2 +
    // 4i gives 2√5.
    exercise.answers = {{ExactReal::SquareRoot(Norm(z).AsRational()), {}}};
    exercise.hints.method = MethodKind::Pythagoras;
    exercise.hints.firstStep = Op(ExprKind::SquareRoot, {SumOfSquares(z)});
    return exercise;
}

PracticeWorking ModulusSkill::Working(const PracticeExercise& exercise) const
{
    const ExactComplex& z = exercise.given[0];
    const ExactReal norm = Norm(z);
    const ExactReal& modulus = exercise.answers[0].re;
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(
        Line(StepKind::SumOfSquares,
             Op(ExprKind::Equals, {exercise.question, Op(ExprKind::SquareRoot, {SumOfSquares(z)})})));
    working.lines.push_back(Line(StepKind::TakeSquareRoot, Op(ExprKind::SquareRoot, {Num(norm)}), {{norm, {}}}));
    // Only a root with a coefficient gets this extra line. For 2 + 4i, √20 is shown as √(2²·5)
    // before the result 2√5; √5 and 5 need no such step.
    if (!modulus.IsRational() && modulus.Coefficient() != Rational(1)) {
        const std::int64_t root = WholeOf(modulus.Coefficient());
        working.lines.push_back(
            Line(StepKind::SimplifySurd,
                 Op(ExprKind::SquareRoot,
                    {Op(ExprKind::Product, {Op(ExprKind::Power, {Num(root), Num(2)}), Num(modulus.Radicand())})})));
    }
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, Num(modulus)}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> ModulusSkill::Slips(const PracticeExercise& exercise) const
{
    const Complex z = ToComplex(exercise.given[0]);
    const double squares = (z.re * z.re) + (z.im * z.im);
    // For 5 + 3i these are 34, the sum of squares without its root, and 8, the sum of the parts'
    // sizes.
    std::vector<SlipValue> slips{{SlipKind::SquareRootNotTaken, {{squares, 0.0}}},
                                 {SlipKind::SumOfPartMagnitudes, {{std::fabs(z.re) + std::fabs(z.im), 0.0}}}};
    const double difference = (z.re * z.re) - (z.im * z.im);
    // The wrong sign gives a real root only when the difference is not negative: 5 + 3i yields √16
    // = 4, while 3 + 4i would need √(−7) and gets no such slip.
    if (difference >= 0)
        slips.push_back({SlipKind::ImaginarySquareNegative, {{std::sqrt(difference), 0.0}}});
    return slips;
}

} // namespace velmora::practice
