/*
 * Builds, solves and explains exercises that raise a complex number to a whole power through its
 * modulus and argument. Generate only draws operands; Build checks them and fills the exercise, so
 * drawn and supplied operands pass the same tests. Working, Slips and Plane then read back the
 * polar number, exponent and result that Build stored, and compute no answer of their own, so they
 * need an exercise filled in that way.
 */
#include "de_moivre_skill.h"

#include "cartesian_draws.h"
#include "polar_draws.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

Complex At(double modulus, double angle) { return {modulus * std::cos(angle), modulus * std::sin(angle)}; }

// Reads n back from the question, so this depends on Build putting the exponent second in the
// Power expression.
std::int64_t ExponentOf(const PracticeExercise& exercise) { return WholeOf(exercise.question.operands[1].value.re); }

} // namespace

// Multiplies |n| times and inverts once at the end: 2 with n = −3 gives 8, then 1/8. n = 0 gives
// 1, and r = 0 with a negative n throws std::domain_error from the division.
ExactReal PowerOf(const ExactReal& r, std::int64_t n)
{
    ExactReal power(1);
    for (std::int64_t k = 0; k < (n < 0 ? -n : n); ++k)
        power = power * r;
    return n < 0 ? ExactReal(1) / power : power;
}

std::string_view DeMoivreSkill::Id() const { return "polar.power"; }

// 6 and 12 are the largest exponents, by size, that Generate draws at these levels, so a wider
// draw there needs a wider bound here.
std::vector<PracticeLevel> DeMoivreSkill::Levels() const { return {{6, false}, {12, true}, {12, true}, {12, true}}; }

PracticeExercise DeMoivreSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    if (level == 1) {
        const PolarNumber z{ExactReal(DrawBetween(random, 1, 3)), PiAngle(DrawSpecialAngle(random))};
        return Build(level, {PairOf(z), Whole(DrawBetween(random, 2, 6), 0)});
    }
    // Moduli 1, √2 and 2 keep a twelfth power within reach: 2¹² = 4096.
    const ExactComplex z = DrawSpecialNumber(random, 1);
    // Negating after the draw gives −12..−1 and so never the zero that Build refuses.
    const std::int64_t n = level == 4 ? -DrawBetween(random, 1, 12) : DrawBetween(random, 2, 12);
    return Build(level, {z, Whole(n, 0)});
}

PracticeExercise DeMoivreSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 2);
    const std::int64_t n = WholeGiven(given[1]);
    // Supplied exponents may go beyond the drawn ones, but the limit keeps PowerOf's loop to 64
    // rounds. It does not rule out overflow: 2 to the 64th passes here and PowerOf then throws
    // ExactOverflow.
    if (n == 0 || n > 64 || n < -64)
        throw std::invalid_argument("an exponent Practice asks about");
    // The same type is read in two ways: 2 + (1/3)i means 2∠π/3 at level 1, but a point of the
    // plane at the other levels.
    const PolarNumber z = level == 1 ? PolarOfPair(given[0]) : PolarOf(given[0]);
    // 3 + 4i stops here, as its argument is no special angle. Refusing zero also keeps PowerOf
    // from dividing by it when n is negative.
    if (!ExactCartesian(z) || IsZero(*ExactCartesian(z)))
        throw std::invalid_argument("no special angle");
    const Expr base = level == 1 ? Operand(z, PolarWriting::AngleSign, AngleUnit::Radians) : Cx(given[0]);
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    // `given` is empty of use after this move, so z, n and `base` have to be taken from it
    // earlier.
    exercise.given = std::move(given);
    exercise.polarGiven = {z};
    exercise.question = Op(ExprKind::Power, {base, Num(n)});
    const AskKind form = level == 2 ? AskKind::ExponentialForm
        : level == 3                ? AskKind::CartesianForm
                                    : AskKind::PolarForm;
    exercise.asks = {form, AskKind::InRadians};
    // A Cartesian answer shows no argument, so there is no principal value to ask for.
    if (form != AskKind::CartesianForm)
        exercise.asks.push_back(AskKind::PrincipalValue);
    // For z = 2∠3π/4 and n = 3 the argument 9π/4 comes down to π/4, giving 8∠π/4. A whole multiple
    // of a special angle is special again, which is why ExactCartesian can be dereferenced below
    // without a test.
    const PolarNumber result{PowerOf(z.modulus, n), Principal(n * z.argument)};
    exercise.polarAnswers = {result};
    exercise.answers = {*ExactCartesian(result)};
    if (form != AskKind::CartesianForm)
        exercise.answerForms = {PolarForm(result, WritingAsked(exercise), AngleUnit::Radians)};
    exercise.hints.method = MethodKind::DeMoivre;
    // Both operations are left undone, as in 2³∠(3·π/4), so the hint shows the rule and not the
    // result.
    exercise.hints.firstStep = Op(ExprKind::Polar,
                                  {Op(ExprKind::Power, {Num(z.modulus), Num(n)}),
                                   Op(ExprKind::Product, {Num(n), AngleForm(z.argument, AngleUnit::Radians)})});
    Finish(exercise);
    return exercise;
}

PracticeWorking DeMoivreSkill::Working(const PracticeExercise& exercise) const
{
    const PolarNumber& z = exercise.polarGiven[0];
    const std::int64_t n = ExponentOf(exercise);
    const PolarNumber& result = exercise.polarAnswers[0];
    // Kept unreduced, unlike result.argument, so that the working can show the product first and
    // the whole turns taken off afterwards.
    const Angle multiplied = n * z.argument;
    const Expr theta = AngleForm(z.argument, AngleUnit::Radians);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    if (exercise.level != 1) {
        for (WorkingLine& line : ModulusAndArgumentLines(exercise.given[0], AngleUnit::Radians, true))
            working.lines.push_back(std::move(line));
    }
    working.lines.push_back(
        Line(StepKind::CombineModuli,
             Op(ExprKind::Equals, {Op(ExprKind::Power, {Num(z.modulus), Num(n)}), Num(result.modulus)})));
    working.lines.push_back(Line(
        StepKind::CombineArguments,
        Op(ExprKind::Equals, {Op(ExprKind::Product, {Num(n), theta}), AngleForm(multiplied, AngleUnit::Radians)})));
    // 5·π/6 is already in range and gets no extra line; 6·π/3 = 2π gets one that brings it to 0.
    if (!IsPrincipal(multiplied))
        working.lines.push_back(
            Line(StepKind::PrincipalArgument,
                 Op(ExprKind::Equals,
                    {AngleForm(multiplied, AngleUnit::Radians), AngleForm(result.argument, AngleUnit::Radians)})));
    // Build leaves answerForms empty for the Cartesian form alone, so emptiness tells which
    // writing the last line uses.
    const Expr written = exercise.answerForms.empty() ? Cx(exercise.answers[0]) : exercise.answerForms[0];
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {exercise.question, written}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> DeMoivreSkill::Slips(const PracticeExercise& exercise) const
{
    const PolarNumber& z = exercise.polarGiven[0];
    const double n = static_cast<double>(ExponentOf(exercise));
    const double r = z.modulus.ToDouble();
    // Each slip leaves out one half of the rule. For (2∠π/6)³ = 8∠π/2 they give 2∠π/2 and 8∠π/6.
    return {{SlipKind::ModulusNotRaised, {At(r, n * z.argument.radians)}},
            {SlipKind::ArgumentNotMultiplied, {At(std::pow(r, n), z.argument.radians)}}};
}

PlaneFigure DeMoivreSkill::Plane(const PracticeExercise& exercise) const
{
    const PolarNumber& z = exercise.polarGiven[0];
    const PolarNumber& result = exercise.polarAnswers[0];
    PlaneFigure figure;
    AddPolarMarks(figure, z, PlaneRole::Given, AngleUnit::Radians,
                  exercise.given.empty() ? PolarForm(z, PolarWriting::AngleSign, AngleUnit::Radians)
                                         : Cx(exercise.given[0]));
    AddPolarMarks(figure, result, PlaneRole::Answer, AngleUnit::Radians, {});
    // The unit circle gives the scale: powers of a modulus above 1 move outwards from it, below 1
    // inwards, and at 1 they stay on it.
    figure.circles.push_back({1.0, PlaneRole::Given});
    FitExtent(figure);
    return figure;
}

PolarRule DeMoivreSkill::RuleOf(const PracticeExercise& exercise) const
{
    // Follows the form stored in `asks`, not the level number, so it stays in step with Build. The
    // exponential form counts as polar here.
    return {Asks(exercise, AskKind::CartesianForm) ? PolarRule::Expect::Cartesian : PolarRule::Expect::Polar,
            AngleUnit::Radians, true};
}

} // namespace velmora::practice
