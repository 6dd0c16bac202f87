/*
 * Sets, solves and illustrates exercises on the product or quotient of two numbers in polar form.
 * Generate draws moduli and angles and hands them to Build, which can also be called with chosen
 * pairs; both check the level. Build stores the operands in polarGiven and the result in
 * polarAnswers, and Working, Slips and Plane read those by index without testing sizes, so they
 * need an exercise that Build made. The operator fixed at construction picks the branch in each of
 * them.
 */
#include "polar_product_skill.h"

#include "cartesian_draws.h"
#include "polar_draws.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

// A multiple of π/12 in (−π, π].
Rational DrawTwelfth(std::mt19937& random) { return Rational(DrawBetween(random, -11, 12), 12); }

// Takes radians of any size: sine and cosine ignore whole turns, so callers pass sums and
// differences without reducing them first.
Complex At(double modulus, double angle) { return {modulus * std::cos(angle), modulus * std::sin(angle)}; }

} // namespace

PolarProductSkill::PolarProductSkill(char op) : op_(op)
{
    // The other methods test for '*' and treat anything else as a quotient, so a third character
    // let through here would quietly divide.
    if (op != '*' && op != '/')
        throw std::invalid_argument("a polar product or quotient");
}

std::string_view PolarProductSkill::Id() const { return op_ == '*' ? "polar.multiply" : "polar.divide"; }

std::vector<PracticeLevel> PolarProductSkill::Levels() const
{
    // A quotient's first modulus is drawn up to 5 and then multiplied by a second of up to 5, so
    // the dividend shown can reach 25. Level 4 skips that multiplication and stays within 9 for
    // both operators.
    const std::int64_t largest = op_ == '*' ? 5 : 25;
    return {{largest, false}, {largest, false}, {largest, false}, {9, false}};
}

PracticeExercise PolarProductSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    const bool twelfths = level == 2 || level == 4;
    // Separate statements fix the order of the draws. Written as arguments of one call they could
    // run in any order, and one seed could give different exercises.
    const Rational q1 = twelfths ? DrawTwelfth(random) : DrawSpecialAngle(random);
    const Rational q2 = twelfths ? DrawTwelfth(random) : DrawSpecialAngle(random);
    const std::int32_t largest = level == 4 ? 9 : 5;
    std::int64_t r1 = DrawBetween(random, 1, largest);
    const std::int64_t r2 = DrawBetween(random, 1, largest);
    // The drawn r₁ becomes the quotient's modulus: drawing 3 and 4 shows 12 divided by 4, which is
    // 3. At level 4 the same draw stays 3/4.
    if (op_ == '/' && level != 4)
        r1 *= r2;
    return Build(level, {PairOf({ExactReal(r1), PiAngle(q1)}), PairOf({ExactReal(r2), PiAngle(q2)})});
}

PracticeExercise PolarProductSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 2);
    const PolarNumber z1 = PolarOfPair(given[0]);
    const PolarNumber z2 = PolarOfPair(given[1]);
    // Degrees belong to level 3 and the exponential form to level 2, so no exercise writes an
    // exponential in degrees.
    const AngleUnit unit = level == 3 ? AngleUnit::Degrees : AngleUnit::Radians;
    const PolarWriting writing = level == 2 ? PolarWriting::Exponential : PolarWriting::AngleSign;
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    // z₁ and z₂ are worked out above because this move empties the parameter; from here on the
    // pairs are in exercise.given.
    exercise.given = std::move(given);
    exercise.polarGiven = {z1, z2};
    exercise.question = Op(op_ == '*' ? ExprKind::Product : ExprKind::Quotient,
                           {Operand(z1, writing, unit), Operand(z2, writing, unit)});
    exercise.asks = {writing == PolarWriting::Exponential ? AskKind::ExponentialForm : AskKind::PolarForm,
                     unit == AngleUnit::Radians ? AskKind::InRadians : AskKind::InDegrees, AskKind::PrincipalValue};
    // Principal brings the combined angle back into (−π, π]: 2∠3π/4 times 3∠π/2 has modulus 6 and
    // angle 5π/4, stored as −3π/4.
    const PolarNumber result = op_ == '*' ? PolarNumber{z1.modulus * z2.modulus, Principal(z1.argument + z2.argument)}
                                          : PolarNumber{z1.modulus / z2.modulus, Principal(z1.argument - z2.argument)};
    exercise.polarAnswers = {result};
    exercise.answerForms = {PolarForm(result, writing, unit)};
    // A result without an exact Cartesian form leaves answers empty. Checking a polar answer does
    // not depend on it, since it compares with polarAnswers.
    if (const std::optional<ExactComplex> cartesian = ExactCartesian(result))
        exercise.answers = {*cartesian};
    exercise.hints.method = op_ == '*' ? MethodKind::MultiplyModuliAddArguments
                                       : MethodKind::DivideModuliSubtractArguments;
    // The moduli and the arguments combined, not yet worked out.
    exercise.hints.firstStep = Op(
        ExprKind::Polar,
        {Op(op_ == '*' ? ExprKind::Product : ExprKind::Quotient, {Num(z1.modulus), Num(z2.modulus)}),
         Op(ExprKind::Brackets,
            {Op(op_ == '*' ? ExprKind::Sum : ExprKind::Difference,
                {AngleForm(z1.argument, unit), AngleForm(z2.argument, unit)})})});
    Finish(exercise);
    return exercise;
}

PracticeWorking PolarProductSkill::Working(const PracticeExercise& exercise) const
{
    const PolarNumber& z1 = exercise.polarGiven[0];
    const PolarNumber& z2 = exercise.polarGiven[1];
    const AngleUnit unit = UnitAsked(exercise);
    const PolarNumber& result = exercise.polarAnswers[0];
    const bool product = op_ == '*';
    // Kept as it comes, before reduction, so that the working can show the plain sum or difference
    // and then the turn back into range.
    const Angle combined = product ? z1.argument + z2.argument : z1.argument - z2.argument;
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(
        Line(StepKind::CombineModuli,
             Op(ExprKind::Equals,
                {Op(product ? ExprKind::Product : ExprKind::Quotient, {Num(z1.modulus), Num(z2.modulus)}),
                 Num(result.modulus)})));
    const Expr second = AngleForm(z2.argument, unit);
    working.lines.push_back(
        Line(StepKind::CombineArguments,
             Op(ExprKind::Equals,
                {Op(product ? ExprKind::Sum : ExprKind::Difference, {AngleForm(z1.argument, unit), second}),
                 AngleForm(combined, unit)})));
    if (!IsPrincipal(combined))
        working.lines.push_back(
            Line(StepKind::PrincipalArgument,
                 Op(ExprKind::Equals, {AngleForm(combined, unit), AngleForm(result.argument, unit)})));
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, exercise.answerForms[0]}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> PolarProductSkill::Slips(const PracticeExercise& exercise) const
{
    const PolarNumber& z1 = exercise.polarGiven[0];
    const PolarNumber& z2 = exercise.polarGiven[1];
    const AngleUnit unit = UnitAsked(exercise);
    const double r1 = z1.modulus.ToDouble();
    const double r2 = z2.modulus.ToDouble();
    const double t1 = z1.argument.radians;
    const double t2 = z2.argument.radians;
    // The arguments multiplied or divided as the numbers the student wrote, in the unit asked.
    const double perRadian = InUnit(RadianAngle(1.0), unit);
    // The unit changes what this slip gives. Multiplying 30 by 60 in degrees gives 1800°, which is
    // the angle 0, while π/6 times π/3 gives about 0.548 radians. Dividing by perRadian turns
    // either number into the radians At expects.
    const double u1 = InUnit(z1.argument, unit);
    const double u2 = InUnit(z2.argument, unit);
    // Check reports the first slip that fits the typed answer, so the order of these lists decides
    // between two that give the same point.
    if (op_ == '*')
        return {{SlipKind::ArgumentsMultiplied, {At(r1 * r2, (u1 * u2) / perRadian)}},
                {SlipKind::ModuliAdded, {At(r1 + r2, t1 + t2)}}};
    std::vector<SlipValue> slips{{SlipKind::QuotientArgumentReversed, {At(r1 / r2, t2 - t1)}}};
    // A second argument of 0 has no quotient to offer, so the slip is left out instead of
    // producing an infinite or undefined angle.
    if (u2 != 0.0)
        slips.push_back({SlipKind::ArgumentsDivided, {At(r1 / r2, (u1 / u2) / perRadian)}});
    return slips;
}

PlaneFigure PolarProductSkill::Plane(const PracticeExercise& exercise) const
{
    const PolarNumber& z1 = exercise.polarGiven[0];
    const PolarNumber& z2 = exercise.polarGiven[1];
    const PolarNumber& result = exercise.polarAnswers[0];
    const AngleUnit unit = UnitAsked(exercise);
    const PolarWriting writing = WritingAsked(exercise);
    PlaneFigure figure;
    AddPolarMarks(figure, z1, PlaneRole::Given, unit, PolarForm(z1, writing, unit));
    const Complex second = ToComplex(z2);
    figure.points.push_back({second, PlaneRole::Given, PolarForm(z2, writing, unit)});
    figure.segments.push_back({{0.0, 0.0}, second, PlaneRole::Given});
    // The result is the first factor turned by θ₂ (or back by it) and scaled by r₂ (or 1/r₂).
    const Complex at = ToComplex(result);
    figure.points.push_back({at, PlaneRole::Answer, {}});
    figure.segments.push_back({{0.0, 0.0}, at, PlaneRole::Answer});
    // The arc ends at θ₁ plus the turn, not at the principal argument. From 3π/4 a turn of π/2
    // runs on to 5π/4; ending at −3π/4 would sweep backwards through 0.
    const double turn = op_ == '*' ? z2.argument.radians : -z2.argument.radians;
    figure.arcs.push_back({result.modulus.ToDouble() * 0.6, z1.argument.radians, z1.argument.radians + turn,
                           PlaneRole::Answer, AngleForm(op_ == '*' ? z2.argument : -z2.argument, unit)});
    FitExtent(figure);
    return figure;
}

PolarRule PolarProductSkill::RuleOf(const PracticeExercise& exercise) const
{
    // The last field asks for the principal argument, so the right number with its angle a whole
    // turn off is marked wrong and named as outside the range.
    return {PolarRule::Expect::Polar, UnitAsked(exercise), true};
}

} // namespace velmora::practice
