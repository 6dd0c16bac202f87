/*
 * Draws whole and complex numbers for exercises from the caller's generator, and gives the
 * exact-arithmetic checks and expression forms that go with them. HasWholeModulus tells which
 * numbers PrincipalRoot can take, and WholeOf throws for the others.
 */
#include "cartesian_draws.h"

#include <stdexcept>
#include <utility>

namespace velmora::practice {

std::int64_t DrawNonZero(std::mt19937& random, std::int32_t largest)
{
    const bool negative = DrawBelow(random, 2) == 1;
    const std::int64_t magnitude = DrawBetween(random, 1, largest);
    return negative ? -magnitude : magnitude;
}

std::int64_t DrawSigned(std::mt19937& random, std::int32_t largest) { return DrawBetween(random, -largest, largest); }

ExactComplex DrawGaussian(std::mt19937& random, std::int32_t largest)
{
    // Named one by one because C++ leaves the order of function arguments open, and the same seed
    // must give the same parts.
    const std::int64_t re = DrawNonZero(random, largest);
    const std::int64_t im = DrawNonZero(random, largest);
    return Whole(re, im);
}

ExactComplex DrawGaussianWithZeros(std::mt19937& random, std::int32_t largest)
{
    // Redraws both parts when both are 0, so `largest` must be at least 1 for the loop to end.
    for (;;) {
        const std::int64_t re = DrawSigned(random, largest);
        const std::int64_t im = DrawSigned(random, largest);
        if (re != 0 || im != 0)
            return Whole(re, im);
    }
}

std::int64_t WholeOf(const ExactReal& part)
{
    if (!part.IsRational() || !part.Coefficient().IsWhole())
        throw std::invalid_argument("not a whole number");
    return part.Coefficient().Numerator();
}

ExactComplex PrincipalRoot(const ExactComplex& w)
{
    const std::int64_t a = WholeOf(w.re);
    const std::int64_t b = WholeOf(w.im);
    // For 3 - 4i, m = 5, so x = √4 = 2, y = √1 = 1 and the root is 2 - i. For -4, x = 0 and y = 2.
    const std::int64_t m = WholeOf(ExactReal::SquareRoot(Norm(w).AsRational()).AsRational());
    const ExactReal y = ExactReal::SquareRoot(Rational(m - a, 2));
    return {ExactReal::SquareRoot(Rational(m + a, 2)), b < 0 ? -y : y};
}

bool IsGaussianInteger(const ExactComplex& z)
{
    return z.re.IsRational() && z.re.Coefficient().IsWhole() && z.im.IsRational() && z.im.Coefficient().IsWhole();
}

bool HasWholeModulus(const ExactComplex& w)
{
    // Needed because 3/5 + 4/5 i has modulus 1 but isn't a Gaussian integer.
    if (!IsGaussianInteger(w))
        return false;
    const ExactReal modulus = ExactReal::SquareRoot(Norm(w).AsRational());
    return modulus.IsRational() && modulus.Coefficient().IsWhole();
}

Expr Given(const ExactComplex& value, Expr asked)
{
    return Op(ExprKind::List, {Op(ExprKind::Equals, {Var("z"), Cx(value)}), std::move(asked)});
}

void CheckLevel(const PracticeSkill& skill, int level)
{
    // The first test catches 0, which the second would let through.
    if (level < 1 || static_cast<std::size_t>(level) > skill.Levels().size())
        throw std::out_of_range("no such level");
}

WorkingLine Line(StepKind step, Expr form, std::vector<ExactComplex> values)
{
    return {step, std::move(form), std::move(values)};
}

} // namespace velmora::practice
