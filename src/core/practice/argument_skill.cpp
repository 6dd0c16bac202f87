/*
 * Sets exercises on the argument of one complex number, in radians or degrees, as a principal
 * value or up to full turns. Generate draws a number to suit the level and hands it to Build,
 * which settles unit and strictness from the level and stores them in the exercise's asks.
 * Working, Slips, Plane and RuleOf then work from the finished exercise alone.
 */
#include "argument_skill.h"

#include "cartesian_draws.h"
#include "polar_draws.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

std::string_view ArgumentSkill::Id() const { return "polar.argument"; }

std::vector<PracticeLevel> ArgumentSkill::Levels() const
{
    return {{6, true}, {6, true}, {9, false}, {9, true}, {9, true}};
}

PracticeExercise ArgumentSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    if (level <= 2)
        return Build(level, {DrawSpecialNumber(random, 3)});
    return Build(level, {level == 3 ? DrawGaussian(random, 9) : DrawGaussianWithZeros(random, 9)});
}

PracticeExercise ArgumentSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 1);
    // A copy, because given is moved into the exercise below while z is still needed for the
    // answer and hint.
    const ExactComplex z = given[0];
    if (IsZero(z))
        throw std::invalid_argument("0 has no argument");
    const AngleUnit unit = level == 2 || level == 5 ? AngleUnit::Degrees : AngleUnit::Radians;
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Op(ExprKind::Argument, {Cx(z)});
    exercise.asks = {unit == AngleUnit::Radians ? AskKind::InRadians : AskKind::InDegrees,
                     level >= 4 ? AskKind::AnyArgument : AskKind::PrincipalValue};
    const Angle argument = ArgumentOf(z);
    exercise.polarAnswers = {{ExactReal(1), argument}};
    exercise.answerForms = {AngleForm(argument, unit)};
    exercise.hints.method = MethodKind::ArgumentFromQuadrant;
    const auto magnitude = [](const ExactReal& x) { return x.Sign() < 0 ? -x : x; };
    // The hint takes the quotient without its sign: for -1 + √3i it shows arctan(√3), which is
    // π/3, while the argument is 2π/3. On the imaginary axis there is no quotient, so no first
    // step is set.
    if (!z.re.IsZero())
        exercise.hints.firstStep = Op(ExprKind::Arctangent, {Num(magnitude(z.im / z.re))});
    Finish(exercise);
    return exercise;
}

PracticeWorking ArgumentSkill::Working(const PracticeExercise& exercise) const
{
    const AngleUnit unit = UnitAsked(exercise);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    for (WorkingLine& line : ModulusAndArgumentLines(exercise.given[0], unit, false))
        working.lines.push_back(std::move(line));
    working.lines.push_back(Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, exercise.answerForms[0]})));
    return working;
}

std::vector<PracticeSkill::SlipValue> ArgumentSkill::Slips(const PracticeExercise& exercise) const
{
    const Complex z = ToComplex(exercise.given[0]);
    std::vector<SlipValue> slips;
    // The arctangent cannot tell z from -z, so it misses by π left of the imaginary axis: -1 + i
    // gives -π/4 instead of 3π/4. The slip has modulus 1, like the stored answer.
    if (z.re < 0) {
        const double phi = std::atan(z.im / z.re);
        slips.push_back({SlipKind::ArctanWithoutQuadrant, {{std::cos(phi), std::sin(phi)}}});
    }
    return slips;
}

PlaneFigure ArgumentSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure;
    AddPolarMarks(figure, PolarOf(exercise.given[0]), PlaneRole::Given, UnitAsked(exercise), Cx(exercise.given[0]));
    FitExtent(figure);
    return figure;
}

PolarRule ArgumentSkill::RuleOf(const PracticeExercise& exercise) const
{
    return {PolarRule::Expect::Angle, UnitAsked(exercise), !Asks(exercise, AskKind::AnyArgument)};
}

} // namespace velmora::practice
