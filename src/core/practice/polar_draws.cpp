/*
 * Gives the polar skills their shared parts: random special numbers, polar numbers packed into
 * given pairs, lookups in an exercise's asks, working lines and plane marks. Special angles are
 * held as fractions of π, and a polar number travels in `given` as the pair that PairOf makes and
 * PolarOfPair unpacks. Given data of the wrong shape is refused with std::invalid_argument.
 * AddPolarMarks adds to a figure without touching its extent, so FitExtent has to come after the
 * last mark.
 */
#include "polar_draws.h"

#include "cartesian_draws.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

Rational DrawSpecialAngle(std::mt19937& random)
{
    // 1 is listed and −1 is not, since both are the same direction. The bound passed to DrawBelow
    // has to match the array's size.
    static const std::array<Rational, 16> kAngles{
        Rational(0),     Rational(1, 6),  Rational(1, 4),  Rational(1, 3),  Rational(1, 2),  Rational(2, 3),
        Rational(3, 4),  Rational(5, 6),  Rational(1),     Rational(-5, 6), Rational(-3, 4), Rational(-2, 3),
        Rational(-1, 2), Rational(-1, 3), Rational(-1, 4), Rational(-1, 6),
    };
    return kAngles[static_cast<std::size_t>(DrawBelow(random, 16))];
}

ExactComplex DrawSpecialNumber(std::mt19937& random, std::int32_t largest)
{
    // The angle is drawn before k; swapping the two would change what a given seed produces.
    const Rational q = DrawSpecialAngle(random);
    const std::int64_t k = DrawBetween(random, 1, largest);
    // The modulus that makes the parts whole or whole multiples of √3.
    ExactReal modulus(k);
    // With k = 3, q = 1/4 gets the modulus 3√2 and gives 3 + 3i, while q = 5/6 gets 6 and gives
    // −3√3 + 3i. On an axis k itself will do.
    if (q.Denominator() == 4)
        modulus = ExactReal::Surd(k, 2);
    else if (q.Denominator() == 3 || q.Denominator() == 6)
        modulus = ExactReal(2 * k);
    return *ExactCartesian({modulus, PiAngle(q)});
}

// Needs an argument with overPi set, as it is dereferenced unchecked. 2∠π/3 becomes 2 + (1/3)i.
ExactComplex PairOf(const PolarNumber& z) { return {z.modulus, ExactReal(*z.argument.overPi)}; }

PolarNumber PolarOfPair(const ExactComplex& pair)
{
    if (pair.re.Sign() <= 0 || !pair.im.IsRational())
        throw std::invalid_argument("no polar number");
    return {pair.re, PiAngle(pair.im.AsRational())};
}

std::int64_t WholeGiven(const ExactComplex& given)
{
    if (!given.im.IsZero() || !given.re.IsRational() || !given.re.AsRational().IsWhole())
        throw std::invalid_argument("no whole number");
    return given.re.AsRational().Numerator();
}

void CheckGivenCount(const std::vector<ExactComplex>& given, std::size_t count)
{
    if (given.size() != count)
        throw std::invalid_argument("the skill's count of given numbers");
}

bool Asks(const PracticeExercise& exercise, AskKind kind)
{
    for (const AskKind asked : exercise.asks)
        if (asked == kind)
            return true;
    return false;
}

AngleUnit UnitAsked(const PracticeExercise& exercise)
{
    return Asks(exercise, AskKind::InDegrees) ? AngleUnit::Degrees : AngleUnit::Radians;
}

PolarWriting WritingAsked(const PracticeExercise& exercise)
{
    return Asks(exercise, AskKind::ExponentialForm) ? PolarWriting::Exponential : PolarWriting::AngleSign;
}

void Finish(PracticeExercise& exercise)
{
    // Both texts are derived from the question, so it has to be complete before this call.
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
}

Expr Operand(const PolarNumber& z, PolarWriting writing, AngleUnit unit)
{
    // The brackets make a power or a product apply to the whole of r∠θ and not to its angle.
    return Op(ExprKind::Brackets, {PolarForm(z, writing, unit)});
}

std::vector<WorkingLine> ModulusAndArgumentLines(const ExactComplex& z, AngleUnit unit, bool withModulus)
{
    std::vector<WorkingLine> lines;
    const PolarNumber polar = PolarOf(z);
    if (withModulus) {
        const Expr squares = Op(ExprKind::Sum,
                                {Op(ExprKind::Power, {Num(z.re), Num(2)}), Op(ExprKind::Power, {Num(z.im), Num(2)})});
        lines.push_back(
            Line(StepKind::ModulusOfNumber,
                 Op(ExprKind::Equals,
                    {Op(ExprKind::Modulus, {Cx(z)}), Op(ExprKind::SquareRoot, {squares}), Num(polar.modulus)}),
                 {{polar.modulus, {}}}));
    }
    const Expr argument = Op(ExprKind::Argument, {Cx(z)});
    // The quotient b/a needs a ≠ 0, and on an axis there is no quadrant to place an angle in.
    if (!z.re.IsZero() && !z.im.IsZero()) {
        const auto magnitude = [](const ExactReal& x) { return x.Sign() < 0 ? -x : x; };
        // For −1 + √3i the reference is π/3, placed as π − π/3, and the result is 2π/3.
        const Expr reference = AngleForm(ArgumentOf({magnitude(z.re), magnitude(z.im)}), AngleUnit::Radians);
        lines.push_back(
            Line(StepKind::ReferenceAngle,
                 Op(ExprKind::Equals, {Op(ExprKind::Arctangent, {Num(magnitude(z.im / z.re))}), reference})));
        // Where the quadrant puts it: α, π − α, −(π − α) or −α.
        Expr placed = reference;
        if (z.re.Sign() < 0)
            placed = Op(ExprKind::Difference, {PiTimes(1), reference});
        if (z.im.Sign() < 0)
            placed = Op(ExprKind::Negate, {z.re.Sign() < 0 ? Op(ExprKind::Brackets, {placed}) : placed});
        // Placed by a sign alone, it reads as the result already.
        const Expr result = AngleForm(polar.argument, AngleUnit::Radians);
        std::vector<Expr> chain{argument, placed};
        // Compared as text, because a negated π/3 and the form of −π/3 may be built differently
        // and still read the same.
        if (TextOf(placed) != TextOf(result))
            chain.push_back(result);
        lines.push_back(Line(StepKind::PlaceInQuadrant, Op(ExprKind::Equals, std::move(chain))));
    } else {
        lines.push_back(Line(StepKind::PlaceInQuadrant,
                             Op(ExprKind::Equals, {argument, AngleForm(polar.argument, AngleUnit::Radians)})));
    }
    // The steps above are in radians whatever the unit; degrees come as one conversion at the end.
    if (unit == AngleUnit::Degrees)
        lines.push_back(Line(
            StepKind::ToDegrees,
            Op(ExprKind::Equals, {AngleForm(polar.argument, AngleUnit::Radians), AngleForm(polar.argument, unit)})));
    return lines;
}

void AddPolarMarks(PlaneFigure& figure, const PolarNumber& z, PlaneRole role, AngleUnit unit, Expr label)
{
    const Complex at = ToComplex(z);
    // The modulus also scales the arc below. For a negative argument that arc runs clockwise from
    // the positive real axis.
    const double r = z.modulus.ToDouble();
    figure.points.push_back({at, role, std::move(label)});
    figure.segments.push_back({{0.0, 0.0}, at, role});
    // The arc sits inside the point, so that its label stays clear of it.
    figure.arcs.push_back({r * 0.4, 0.0, Principal(z.argument).radians, role, AngleForm(Principal(z.argument), unit)});
}

void FitExtent(PlaneFigure& figure)
{
    // Segments and arcs are not measured. Those from AddPolarMarks fit anyway: the segment ends at
    // its point, and the arc's 0.4r is less than the point's larger part, which is at least 0.7r.
    std::vector<Complex> points;
    for (const PlanePoint& point : figure.points)
        points.push_back(point.at);
    std::vector<double> radii;
    for (const PlaneCircle& circle : figure.circles)
        radii.push_back(circle.radius);
    figure.extent = FittedExtent(points, radii);
}

} // namespace velmora::practice
