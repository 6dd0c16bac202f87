/*
 * Sets, solves and draws exercises on zⁿ = R∠θ. Generate draws ρ, n and θ and hands Build the
 * radicand in Cartesian form with the exponent beside it, so a drawn exercise passes the same
 * checks as one rebuilt from its numbers. Build recovers ρ and θ from the radicand and stores one
 * root for each k in polarAnswers. Working, Slips and Plane read polarGiven[0] and polarAnswers[0]
 * without a check, so they need an exercise that came from Build.
 */
#include "roots_skill.h"

#include "cartesian_draws.h"
#include "de_moivre_skill.h"
#include "polar_draws.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

// Floating point, for the slips only; the roots themselves stay exact as PolarNumber.
Complex At(double modulus, double angle) { return {modulus * std::cos(angle), modulus * std::sin(angle)}; }

// Build stores one root for each k, so their count is the exponent; storing anything else in
// polarAnswers would change n in Working and Slips.
std::int64_t DegreeOf(const PracticeExercise& exercise)
{
    return static_cast<std::int64_t>(exercise.polarAnswers.size());
}

} // namespace

std::string_view RootsSkill::Id() const { return "polar.roots"; }

// At level 1 the modulus is 1 and the exponent reaches 6; the other bounds are the largest moduli,
// 3⁴ = 81 and 2⁶ = 64.
std::vector<PracticeLevel> RootsSkill::Levels() const { return {{6, true}, {81, true}, {64, true}}; }

PracticeExercise RootsSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    std::int64_t n = 0;
    std::int64_t rho = 1;
    Rational theta(0);
    if (level == 1) {
        n = DrawBetween(random, 2, 6);
    } else if (level == 2) {
        n = DrawBetween(random, 2, 4);
        rho = DrawBetween(random, 1, 3);
        // −1/2, 0, 1/2 or 1 times π: the directions −i, 1, i and −1.
        theta = Rational(DrawBetween(random, -1, 2), 2);
    } else {
        n = DrawBetween(random, 2, 6);
        rho = DrawBetween(random, 1, 2);
        theta = DrawSpecialAngle(random);
    }
    return Build(level, {*ExactCartesian({PowerOf(ExactReal(rho), n), PiAngle(theta)}), Whole(n, 0)});
}

PracticeExercise RootsSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    CheckGivenCount(given, 2);
    const std::int64_t n = WholeGiven(given[1]);
    // Wider than the 2..6 that Generate draws; below 2 there is no set of roots to spread.
    if (n < 2 || n > 12)
        throw std::invalid_argument("a degree Practice asks about");
    if (IsZero(given[0]))
        throw std::invalid_argument("0 has one root");
    const PolarNumber radicand = PolarOf(given[0]);
    // The roots are exact when the radicand's modulus is a whole n-th power.
    if (!radicand.argument.overPi || !radicand.modulus.IsRational() || !radicand.modulus.AsRational().IsWhole())
        throw std::invalid_argument("a radicand without exact roots");
    const std::int64_t modulus = radicand.modulus.AsRational().Numerator();
    std::int64_t rho = 1;
    // Finds the smallest whole ρ with ρⁿ ≥ R. For R = 8 and n = 3 it stops at 2, since 2³ = 8; for
    // R = 10 it stops at 3, and 27 ≠ 10 is refused below. R is whole and not 0, so starting from 1
    // misses nothing.
    while (PowerOf(ExactReal(rho), n).AsRational() < Rational(modulus))
        ++rho;
    if (PowerOf(ExactReal(rho), n) != radicand.modulus)
        throw std::invalid_argument("a radicand without exact roots");
    const Rational theta = *radicand.argument.overPi;
    // Copied before given is moved into the exercise, since the question still needs it.
    const ExactComplex cartesian = given[0];
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.polarGiven = {radicand};
    exercise.question = Op(ExprKind::Equals, {Op(ExprKind::Power, {Var("z"), Num(n)}), Cx(cartesian)});
    exercise.asks = {AskKind::AllRoots, AskKind::PolarForm, AskKind::InRadians, AskKind::AnyArgument};
    std::vector<Expr> forms;
    for (std::int64_t k = 0; k < n; ++k) {
        // In units of π the angle is (θ + 2k)/n: for z³ = 8i, θ = 1/2 gives 1/6, 5/6 and 3/2
        // before Principal reduces them. The order of k matters later, as the labels z₁..zₙ and
        // the polygon follow it.
        const PolarNumber root{ExactReal(rho), Principal(PiAngle((theta + Rational(2 * k)) / Rational(n)))};
        exercise.polarAnswers.push_back(root);
        forms.push_back(PolarForm(root, PolarWriting::AngleSign, AngleUnit::Radians));
        // Of the fifth roots of unity only z = 1 is added here, so the list ends shorter than n
        // and is emptied below.
        if (const std::optional<ExactComplex> exact = ExactCartesian(root))
            exercise.answers.push_back(*exact);
    }
    // Cartesian answers only where every root has them.
    if (exercise.answers.size() != static_cast<std::size_t>(n))
        exercise.answers.clear();
    exercise.answerForms = std::move(forms);
    exercise.hints.method = MethodKind::RootsSpreadEvenly;
    // Every root at once, k left open: ⁿ√R∠(θ + 2kπ)/n.
    Expr nthRoot = Op(ExprKind::NthRoot, {Num(radicand.modulus)});
    nthRoot.subscript = static_cast<int>(n);
    exercise.hints.firstStep = Op(ExprKind::Polar,
                                  {nthRoot,
                                   Op(ExprKind::Quotient,
                                      {Op(ExprKind::Sum,
                                          {AngleForm(radicand.argument, AngleUnit::Radians),
                                           Op(ExprKind::Product, {Num(2), Var("k"), PiTimes(1)})}),
                                       Num(n)})});
    Finish(exercise);
    return exercise;
}

// Goes from R∠θ to ρ, then to the general angle, then to the angle for each k. The roots share one
// modulus, so the first one supplies ρ.
PracticeWorking RootsSkill::Working(const PracticeExercise& exercise) const
{
    const PolarNumber& radicand = exercise.polarGiven[0];
    const std::int64_t n = DegreeOf(exercise);
    const ExactReal& rho = exercise.polarAnswers[0].modulus;
    const Expr theta = AngleForm(radicand.argument, AngleUnit::Radians);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(
        Line(StepKind::ModulusOfNumber,
             Op(ExprKind::Equals,
                {Cx(exercise.given[0]), PolarForm(radicand, PolarWriting::AngleSign, AngleUnit::Radians)})));
    Expr nthRoot = Op(ExprKind::NthRoot, {Num(radicand.modulus)});
    nthRoot.subscript = static_cast<int>(n);
    working.lines.push_back(Line(StepKind::CombineModuli, Op(ExprKind::Equals, {nthRoot, Num(rho)})));
    const Expr general = Op(
        ExprKind::Quotient,
        {Op(ExprKind::Sum, {theta, Op(ExprKind::Product, {Num(2), Var("k"), PiTimes(1)})}), Num(n)});
    working.lines.push_back(Line(StepKind::CombineArguments, general));
    std::vector<Expr> roots;
    for (std::int64_t k = 0; k < n; ++k) {
        // Left unreduced, so each angle can be followed from its k: the third root of 8i stands
        // here at 3π/2, while the result line uses the forms Build made from principal arguments.
        // overPi is set, as Build refuses a radicand without it.
        Expr unreduced = AngleForm(PiAngle((*radicand.argument.overPi + Rational(2 * k)) / Rational(n)),
                                   AngleUnit::Radians);
        roots.push_back(
            Op(ExprKind::Equals, {Var("z", static_cast<int>(k + 1)), Op(ExprKind::Polar, {Num(rho), unreduced})}));
    }
    working.lines.push_back(Line(StepKind::ListRoots, Op(ExprKind::List, std::move(roots))));
    // exercise.answers is empty when some root has no exact Cartesian form; the forms are there in
    // either case.
    working.lines.push_back(Line(StepKind::Result, Op(ExprKind::List, exercise.answerForms), exercise.answers));
    return working;
}

// Each slip is a whole wrong answer set. For z³ = 8i the right roots start at 2∠π/6 and step by
// 2π/3: copies repeats 2∠π/6 three times, notRooted keeps 8 as the modulus, and notDivided starts
// from π/2.
std::vector<PracticeSkill::SlipValue> RootsSkill::Slips(const PracticeExercise& exercise) const
{
    const PolarNumber& radicand = exercise.polarGiven[0];
    const std::int64_t n = DegreeOf(exercise);
    const double count = static_cast<double>(n);
    const double big = radicand.modulus.ToDouble();
    const double rho = exercise.polarAnswers[0].modulus.ToDouble();
    const double theta = radicand.argument.radians;
    const double step = 2.0 * std::numbers::pi / count;
    SlipValue copies{SlipKind::RootStepMissing, {}};
    SlipValue notRooted{SlipKind::ModulusNotRooted, {}};
    SlipValue notDivided{SlipKind::ArgumentNotDivided, {}};
    for (std::int64_t k = 0; k < n; ++k) {
        const double kk = static_cast<double>(k);
        copies.answers.push_back(At(rho, theta / count));
        notRooted.answers.push_back(At(big, (theta / count) + (kk * step)));
        notDivided.answers.push_back(At(rho, theta + (kk * step)));
    }
    std::vector<SlipValue> slips{copies, notRooted, notDivided};
    // For n = 2 the first root and its opposite are the right answer, so the pair is a slip only
    // from 3 on.
    if (n >= 3) {
        const Complex first = At(rho, theta / count);
        slips.push_back({SlipKind::RootsNotSpread, {first, {-first.re, -first.im}}});
    }
    return slips;
}

PlaneFigure RootsSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure;
    const PolarNumber& radicand = exercise.polarGiven[0];
    figure.points.push_back({ToComplex(radicand), PlaneRole::Given, Cx(exercise.given[0])});
    PlanePolygon polygon;
    // Taken in the order of k, neighbouring vertices lie 2π/n apart, so the edges go round the
    // circle once without crossing.
    for (std::size_t k = 0; k < exercise.polarAnswers.size(); ++k) {
        const Complex root = ToComplex(exercise.polarAnswers[k]);
        figure.points.push_back({root, PlaneRole::Answer, Var("z", static_cast<int>(k + 1))});
        polygon.vertices.push_back(root);
    }
    figure.polygons.push_back(polygon);
    const double rho = exercise.polarAnswers[0].modulus.ToDouble();
    figure.circles.push_back({rho, PlaneRole::Answer});
    // ρ is whole, so comparing doubles is exact here. With ρ = 1 the roots' own circle is the unit
    // circle already.
    if (rho != 1.0)
        figure.circles.push_back({1.0, PlaneRole::Given});
    FitExtent(figure);
    return figure;
}

PolarRule RootsSkill::RuleOf(const PracticeExercise&) const
{
    // The false goes with AskKind::AnyArgument in Build's asks.
    return {PolarRule::Expect::Polar, AngleUnit::Radians, false};
}

} // namespace velmora::practice
