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
    const std::int64_t re = DrawNonZero(random, largest);
    const std::int64_t im = DrawNonZero(random, largest);
    return Whole(re, im);
}

ExactComplex DrawGaussianWithZeros(std::mt19937& random, std::int32_t largest)
{
    for (;;) {
        const std::int64_t re = DrawSigned(random, largest);
        const std::int64_t im = DrawSigned(random, largest);
        if (re != 0 || im != 0)
            return Whole(re, im);
    }
}

std::int64_t WholeOf(const ExactReal& part) { return part.AsRational().Numerator(); }

Expr Given(const ExactComplex& value, Expr asked)
{
    return Op(ExprKind::List, {Op(ExprKind::Equals, {Var("z"), Cx(value)}), std::move(asked)});
}

void CheckLevel(const PracticeSkill& skill, int level)
{
    if (level < 1 || static_cast<std::size_t>(level) > skill.Levels().size())
        throw std::out_of_range("no such level");
}

WorkingLine Line(StepKind step, Expr form, std::vector<ExactComplex> values)
{
    return {step, std::move(form), std::move(values)};
}

} // namespace velmora::practice
