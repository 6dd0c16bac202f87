/*
 * Poses quadratic equations and solves them exactly. Generate picks coefficients that are known to
 * work and hands them to Build, which checks them again and computes both roots, so replayed
 * numbers meet the same conditions as drawn ones. Working repeats Build's discriminant and root to
 * lay out the steps, while Slips reruns the formula in doubles with one mistake put in. Both index
 * the three given numbers and divide by or show 2a without checking, so they rely on an exercise
 * that Build made.
 */
#include "quadratic_skill.h"

#include "cartesian_draws.h"

#include <complex>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

bool IsReal(const ExactComplex& z) { return z.im.IsZero(); }

// A coefficient as written before its power of z: 1 and −1 leave only the sign.
Expr Coefficient(const ExactComplex& k, Expr power)
{
    if (IsReal(k) && k.re == ExactReal(1))
        return power;
    if (IsReal(k) && k.re == ExactReal(-1))
        return Op(ExprKind::Negate, {std::move(power)});
    return Op(ExprKind::Product, {IsReal(k) ? Num(k.re) : Cx(k), std::move(power)});
}

Expr Value(const ExactComplex& k) { return IsReal(k) ? Num(k.re) : Cx(k); }

Expr Equation(const ExactComplex& a, const ExactComplex& b, const ExactComplex& c)
{
    // Zero terms are left out, so 1, 0, 4 reads z² + 4 = 0. The leading term needs no such test
    // because Build refuses a = 0.
    std::vector<Expr> terms{Coefficient(a, Op(ExprKind::Power, {Var("z"), Num(2)}))};
    if (!IsZero(b))
        terms.push_back(Coefficient(b, Var("z")));
    if (!IsZero(c))
        terms.push_back(Value(c));
    return Op(ExprKind::Equals, {Op(ExprKind::Sum, std::move(terms)), Num(0)});
}

Expr DiscriminantForm(const ExactComplex& a, const ExactComplex& b, const ExactComplex& c)
{
    // Zeros stay in here, unlike in the equation, so the substitution into b² − 4ac remains
    // visible. The form serves as the first hint and as the left side of the discriminant step.
    return Op(ExprKind::Difference,
              {Op(ExprKind::Power, {Value(b), Num(2)}), Op(ExprKind::Product, {Num(4), Value(a), Value(c)})});
}

ExactComplex Discriminant(const ExactComplex& a, const ExactComplex& b, const ExactComplex& c)
{
    return (b * b) - (Whole(4, 0) * a * c);
}

// (−b ± √d) / 2a in doubles, for the slips.
std::vector<Complex> Roots(std::complex<double> a, std::complex<double> b, std::complex<double> d)
{
    // The choice of square root does not matter, since both signs are used and Check accepts the
    // pair in any order.
    const std::complex<double> root = std::sqrt(d);
    const std::complex<double> first = (-b + root) / (2.0 * a);
    const std::complex<double> second = (-b - root) / (2.0 * a);
    return {{first.real(), first.imag()}, {second.real(), second.imag()}};
}

std::complex<double> Double(const ExactComplex& z)
{
    const Complex parts = ToComplex(z);
    return {parts.re, parts.im};
}

} // namespace

std::string_view QuadraticSkill::Id() const { return "cartesian.quadratic"; }

// These bounds must follow the ranges in Generate: at level 1, p = q = 5 gives c = 50, and at
// level 3 the roots 5 + 5i and −5 − 5i give c = −50i.
std::vector<PracticeLevel> QuadraticSkill::Levels() const { return {{50, true}, {20, true}, {50, true}}; }

PracticeExercise QuadraticSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    if (level == 1) {
        // Roots p ± qi have sum 2p and product p² + q². For p = −2 and q = 3 this gives z² + 4z +
        // 13, whose discriminant is 16 − 52 = −36, or −4q². Keeping q at 1 or more makes it
        // negative, as Build requires.
        const std::int64_t p = DrawSigned(random, 5);
        const std::int64_t q = DrawBetween(random, 1, 5);
        return Build(level, {Whole(1, 0), Whole(-2 * p, 0), Whole((p * p) + (q * q), 0)});
    }
    if (level == 2) {
        // Redraws the whole triple until the discriminant is negative: 1, 4, 3 is dropped (16
        // against 12), 1, 3, 3 is kept (9 against 12). Each draw is its own statement because C++
        // leaves the order of function arguments open, and a seed must give the same exercise
        // everywhere.
        for (;;) {
            const std::int64_t a = DrawBetween(random, 1, 5);
            const std::int64_t b = DrawSigned(random, 10);
            const std::int64_t c = DrawBetween(random, 1, 20);
            if (b * b < 4 * a * c)
                return Build(level, {Whole(a, 0), Whole(b, 0), Whole(c, 0)});
        }
    }
    for (;;) {
        const ExactComplex r1 = DrawGaussianWithZeros(random, 5);
        const ExactComplex r2 = DrawGaussianWithZeros(random, 5);
        // Building from the roots makes the discriminant (r1 − r2)², which has an exact root. For
        // 1 + i and 2, b = −3 − i and c = 2 + 2i, giving −2i = (−1 + i)² with modulus 2. Equal
        // roots would give 0, which Build refuses.
        const ExactComplex b = -(r1 + r2);
        const ExactComplex c = r1 * r2;
        // Two real roots, or a conjugate pair, would make the coefficients real.
        if (r1 != r2 && !(IsReal(b) && IsReal(c)))
            return Build(level, {Whole(1, 0), b, c});
    }
}

PracticeExercise QuadraticSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    if (given.size() != 3 || IsZero(given[0]))
        throw std::invalid_argument("three coefficients, the first not 0");
    // Copied out because given is moved into the exercise below, while the coefficients are still
    // needed for the answers and the hint.
    const ExactComplex a = given[0];
    const ExactComplex b = given[1];
    const ExactComplex c = given[2];
    const ExactComplex discriminant = Discriminant(a, b, c);
    const bool real = IsReal(a) && IsReal(b) && IsReal(c);
    // Real coefficients with a discriminant of 0 or more have real roots, and a discriminant of 0
    // means one double root; neither suits an exercise with two complex answers. The modulus test
    // comes before PrincipalRoot, which is to return an exact value.
    if ((real && discriminant.re.Sign() >= 0) || IsZero(discriminant) || !HasWholeModulus(discriminant))
        throw std::invalid_argument("no two exact complex roots");
    const ExactComplex root = PrincipalRoot(discriminant);
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Equation(a, b, c);
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    // The plus root comes first, and Working lists the answers in this order. For 1, −2, 5 the
    // discriminant is −16 and the answers are (2 ± 4i)/2 = 1 ± 2i.
    exercise.answers = {(-b + root) / (Whole(2, 0) * a), (-b - root) / (Whole(2, 0) * a)};
    exercise.hints.method = MethodKind::QuadraticFormula;
    exercise.hints.firstStep = DiscriminantForm(a, b, c);
    return exercise;
}

PracticeWorking QuadraticSkill::Working(const PracticeExercise& exercise) const
{
    const ExactComplex& a = exercise.given[0];
    const ExactComplex& b = exercise.given[1];
    const ExactComplex& c = exercise.given[2];
    const ExactComplex discriminant = Discriminant(a, b, c);
    const ExactComplex root = PrincipalRoot(discriminant);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(Line(StepKind::Discriminant,
                                 Op(ExprKind::Equals, {DiscriminantForm(a, b, c), Value(discriminant)}),
                                 {discriminant}));
    working.lines.push_back(Line(StepKind::SquareRootOfDiscriminant,
                                 Op(ExprKind::Equals, {Op(ExprKind::SquareRoot, {Value(discriminant)}), Cx(root)}),
                                 {root}));
    // With b = 0 the numerator is just ±√d, with no leading 0. The denominator appears already
    // multiplied out, as 6 for a = 3.
    working.lines.push_back(
        Line(StepKind::ApplyFormula,
             Op(ExprKind::Equals,
                {Var("z"),
                 Op(ExprKind::Quotient,
                    {(IsZero(b) ? Op(ExprKind::PlusMinus, {Cx(root)}) : Op(ExprKind::PlusMinus, {Value(-b), Cx(root)})),
                     Value(Whole(2, 0) * a)})})));
    working.lines.push_back(Line(
        StepKind::Result, Op(ExprKind::List, {Cx(exercise.answers[0]), Cx(exercise.answers[1])}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> QuadraticSkill::Slips(const PracticeExercise& exercise) const
{
    const std::complex<double> a = Double(exercise.given[0]);
    const std::complex<double> b = Double(exercise.given[1]);
    const std::complex<double> c = Double(exercise.given[2]);
    // Adds 4ac where it should be subtracted: 1, −2, 5 gives 4 + 20 = 24 and the roots 1 ± √6,
    // about 3.449 and −1.449.
    std::vector<SlipValue> slips{{SlipKind::DiscriminantSignDropped, Roots(a, b, (b * b) + (4.0 * a * c))}};
    // Only real coefficients guarantee a real discriminant, which Build has made sure is negative.
    // Flipping its sign treats √−16 as real: 1, −2, 5 gives (2 ± 4)/2, so 3 and −1.
    if (a.imag() == 0 && b.imag() == 0 && c.imag() == 0)
        slips.push_back({SlipKind::RootOfNegativeAsNegative, Roots(a, b, -((b * b) - (4.0 * a * c)))});
    std::vector<Complex> negated;
    for (const ExactComplex& root : exercise.answers)
        negated.push_back(ToComplex(-root));
    // Using b in place of −b gives this pair. When b = 0 the roots ±2i negate to themselves, and
    // Check passes over the slip because it equals the right answers.
    slips.push_back({SlipKind::RootsNegated, negated});
    return slips;
}

} // namespace velmora::practice
