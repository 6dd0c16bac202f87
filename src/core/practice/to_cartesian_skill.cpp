/*
 * Turns r∠θ at a special angle into a + bi. The given number is not a point in the plane but a
 * pair, r in the real part and θ/π in the imaginary part; Generate packs it with PairOf and Build
 * unpacks it with PolarOfPair. The level settles the way of writing and the unit in Build, and the
 * other methods take the unit back from the exercise through UnitAsked.
 */
#include "to_cartesian_skill.h"

#include "cartesian_draws.h"
#include "polar_draws.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

// In the order of the levels, since WritingOf indexes it with level − 1. A new level needs an
// entry here.
constexpr std::array<PolarWriting, 4> kWritings{PolarWriting::AngleSign, PolarWriting::Exponential,
                                                PolarWriting::Trigonometric, PolarWriting::Cis};

// Has no bounds check of its own; Build calls CheckLevel first.
PolarWriting WritingOf(int level) { return kWritings[static_cast<std::size_t>(level - 1)]; }

} // namespace

std::string_view ToCartesianSkill::Id() const { return "polar.to-cartesian"; }

// Level 4 keeps the bound of 6 too, as its largest modulus is 3√3, about 5.2.
std::vector<PracticeLevel> ToCartesianSkill::Levels() const { return {{6, true}, {6, true}, {6, true}, {6, true}}; }

PracticeExercise ToCartesianSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    // The angle is drawn before the modulus, and level 4 then draws once more for √2 or √3. Moving
    // a draw changes the exercises a given seed leads to.
    const Rational q = DrawSpecialAngle(random);
    ExactReal modulus(DrawBetween(random, 1, level == 4 ? 3 : 6));
    if (level == 4)
        modulus = ExactReal::Surd(modulus.AsRational(), DrawBelow(random, 2) == 0 ? 2 : 3);
    return Build(level, {PairOf({modulus, PiAngle(q)})});
}

PracticeExercise ToCartesianSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 1);
    // The pair 2 + (1/3)i, for example, is read as 2∠π/3, whose Cartesian form is 1 + √3i.
    const PolarNumber z = PolarOfPair(given[0]);
    const std::optional<ExactComplex> cartesian = ExactCartesian(z);
    // Passing this check is what lets Working dereference the exact cosine and sine.
    if (!cartesian)
        throw std::invalid_argument("no special angle");
    // The question keeps the angle as given, while the polar answer holds its principal value.
    const PolarNumber principal{z.modulus, Principal(z.argument)};
    const AngleUnit unit = level == 3 ? AngleUnit::Degrees : AngleUnit::Radians;
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.polarGiven = {z};
    exercise.question = PolarForm(z, WritingOf(level), unit);
    exercise.asks = {AskKind::CartesianForm, unit == AngleUnit::Radians ? AskKind::InRadians : AskKind::InDegrees};
    exercise.answers = {*cartesian};
    exercise.polarAnswers = {principal};
    exercise.hints.method = MethodKind::CosineAndSine;
    // r cos θ + r sin θ · i with the cosine and sine left unevaluated, so the hint shows the way
    // and not the values.
    exercise.hints.firstStep = Op(
        ExprKind::Sum,
        {Op(ExprKind::Product, {Num(z.modulus), Op(ExprKind::Cosine, {AngleForm(z.argument, unit)})}),
         Op(ExprKind::Product, {Num(z.modulus), Op(ExprKind::Sine, {AngleForm(z.argument, unit)}), I()})});
    Finish(exercise);
    return exercise;
}

PracticeWorking ToCartesianSkill::Working(const PracticeExercise& exercise) const
{
    const PolarNumber& z = exercise.polarGiven[0];
    const AngleUnit unit = UnitAsked(exercise);
    const Expr angle = AngleForm(z.argument, unit);
    // For 2∠π/3 these are 1/2 and √3/2. The line below also carries them as one complex value, cos
    // θ + i sin θ.
    const ExactReal cosine = *ExactCosine(*z.argument.overPi);
    const ExactReal sine = *ExactSine(*z.argument.overPi);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(Line(StepKind::CosineAndSine,
                                 Op(ExprKind::List,
                                    {Op(ExprKind::Equals, {Op(ExprKind::Cosine, {angle}), Num(cosine)}),
                                     Op(ExprKind::Equals, {Op(ExprKind::Sine, {angle}), Num(sine)})}),
                                 {{cosine, sine}}));
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, Cx(exercise.answers[0])}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> ToCartesianSkill::Slips(const PracticeExercise& exercise) const
{
    const Complex z = ToComplex(exercise.answers[0]);
    // Swapping cosine and sine swaps the parts: 1 + √3i becomes √3 + i.
    return {{SlipKind::CosineAndSineSwapped, {{z.im, z.re}}}};
}

PlaneFigure ToCartesianSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure;
    // The question itself is the label, so the point is marked in the writing and unit of the
    // level.
    AddPolarMarks(figure, exercise.polarGiven[0], PlaneRole::Given, UnitAsked(exercise), exercise.question);
    FitExtent(figure);
    return figure;
}

PolarRule ToCartesianSkill::RuleOf(const PracticeExercise& exercise) const
{
    return {PolarRule::Expect::Cartesian, UnitAsked(exercise), true};
}

} // namespace velmora::practice
