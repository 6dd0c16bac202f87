/*
 * Turns a + bi into r and the principal argument, written in trigonometric or exponential form.
 * Build chooses form and unit from the level and records them in asks and answerForms; Working,
 * Plane and RuleOf read the exercise and never look at the level. Slips alone works in floating
 * point, starting again from the given number.
 */
#include "to_polar_skill.h"

#include "cartesian_draws.h"
#include "polar_draws.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

std::string_view ToPolarSkill::Id() const { return "polar.to-polar"; }

std::vector<PracticeLevel> ToPolarSkill::Levels() const
{
    return {{6, true}, {6, true}, {6, true}, {9, true}, {9, true}};
}

PracticeExercise ToPolarSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    // Levels 1 to 3 draw numbers with a special argument; the others draw whole parts, whose
    // argument may have no exact form.
    return Build(level, {level <= 3 ? DrawSpecialNumber(random, 3) : DrawGaussianWithZeros(random, 9)});
}

PracticeExercise ToPolarSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 1);
    const ExactComplex z = given[0];
    // Checked before PolarOf, since no angle could be asked for or shown.
    if (IsZero(z))
        throw std::invalid_argument("0 has no argument");
    // Degrees at level 3 only, exponential form at levels 2 and 5; the rest are trigonometric in
    // radians.
    const AngleUnit unit = level == 3 ? AngleUnit::Degrees : AngleUnit::Radians;
    const bool exponential = level == 2 || level == 5;
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Cx(z);
    exercise.asks = {exponential ? AskKind::ExponentialForm : AskKind::PolarForm,
                     unit == AngleUnit::Radians ? AskKind::InRadians : AskKind::InDegrees, AskKind::PrincipalValue};
    const PolarNumber polar = PolarOf(z);
    exercise.polarAnswers = {polar};
    // The number itself is the Cartesian value of the answer, so it stands both as the question
    // and in answers.
    exercise.answers = {z};
    exercise.answerForms = {
        PolarForm(polar, exponential ? PolarWriting::Exponential : PolarWriting::Trigonometric, unit)};
    exercise.hints.method = MethodKind::ModulusAndArgument;
    exercise.hints.firstStep = Op(ExprKind::Modulus, {Cx(z)});
    Finish(exercise);
    return exercise;
}

PracticeWorking ToPolarSkill::Working(const PracticeExercise& exercise) const
{
    const AngleUnit unit = UnitAsked(exercise);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    // The steps for modulus and argument come from a shared helper and are moved in between the
    // given line and the result.
    for (WorkingLine& line : ModulusAndArgumentLines(exercise.given[0], unit, true))
        working.lines.push_back(std::move(line));
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, exercise.answerForms[0]}), exercise.answers));
    return working;
}

// For 1 + √3i = 2∠π/3, leaving out the root gives 4∠π/3, and swapping cosine and sine gives 2∠π/6
// = √3 + i.
std::vector<PracticeSkill::SlipValue> ToPolarSkill::Slips(const PracticeExercise& exercise) const
{
    const Complex z = ToComplex(exercise.given[0]);
    const double squares = (z.re * z.re) + (z.im * z.im);
    const double r = std::sqrt(squares);
    // atan2 looks at both signs and so finds the right quadrant, which the plain arctangent below
    // does not.
    const double theta = std::atan2(z.im, z.re);
    const auto at = [](double modulus, double angle) {
        return Complex{modulus * std::cos(angle), modulus * std::sin(angle)};
    };
    std::vector<SlipValue> slips{{SlipKind::ModulusNotRooted, {at(squares, theta)}}};
    // With a positive real part the arctangent is already right, and with 0 the division would
    // fail, so only the left half-plane has this slip. For −1 + √3i it gives −π/3 instead of 2π/3,
    // which is the opposite point 1 − √3i.
    if (z.re < 0)
        slips.push_back({SlipKind::ArctanWithoutQuadrant, {at(r, std::atan(z.im / z.re))}});
    // sin θ = cos(π/2 − θ), so mirroring the angle exchanges the two parts.
    slips.push_back({SlipKind::CosineAndSineSwapped, {at(r, (std::numbers::pi / 2) - theta)}});
    return slips;
}

PlaneFigure ToPolarSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure;
    // polarAnswers[0] is the given number in polar form, hence the role Given although it is the
    // answer.
    AddPolarMarks(figure, exercise.polarAnswers[0], PlaneRole::Given, UnitAsked(exercise), Cx(exercise.given[0]));
    FitExtent(figure);
    return figure;
}

PolarRule ToPolarSkill::RuleOf(const PracticeExercise& exercise) const
{
    // The true goes with AskKind::PrincipalValue in Build's asks.
    return {PolarRule::Expect::Polar, UnitAsked(exercise), true};
}

} // namespace velmora::practice
