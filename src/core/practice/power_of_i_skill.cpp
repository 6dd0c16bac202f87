/*
 * Sets and explains powers of i by reducing the exponent modulo 4. DividedByFour does the
 * reduction, and PowerOfI, the hint and the working all build on it, so they agree for negative
 * exponents too. Generate draws an exponent for the level and passes it to Build as the real part
 * of a single given number, from which Working and Slips read it back.
 */
#include "power_of_i_skill.h"

#include "cartesian_draws.h"

#include <stdexcept>
#include <utility>

#include <array>

namespace velmora::practice {

namespace {

// n = 4k + r with 0 <= r < 4, also for a negative n.
struct ByFour {
    std::int64_t k;
    std::int64_t r;
};

ByFour DividedByFour(std::int64_t n)
{
    // In C++ the remainder takes the sign of n, so −7 % 4 is −3; adding 4 and reducing again gives
    // 1. Then n − r is −8, which divides exactly, and −7 = 4·(−2) + 1.
    const std::int64_t r = ((n % 4) + 4) % 4;
    return {(n - r) / 4, r};
}

Expr Power(Expr base, std::int64_t n) { return Op(ExprKind::Power, {std::move(base), Num(n)}); }

Expr ExponentByFour(std::int64_t n)
{
    const ByFour split = DividedByFour(n);
    return Op(ExprKind::Equals,
              {Num(n), Op(ExprKind::Sum, {Op(ExprKind::Product, {Num(4), Num(split.k)}), Num(split.r)})});
}

} // namespace

ExactComplex PowerOfI(std::int64_t n)
{
    // Indexed by the remainder, so the order must stay i⁰, i¹, i², i³. For n = −7 the remainder 1
    // gives i.
    static const std::array<ExactComplex, 4> kCycle{Whole(1, 0), Whole(0, 1), Whole(-1, 0), Whole(0, -1)};
    return kCycle[static_cast<std::size_t>(DividedByFour(n).r)];
}

std::string_view PowerOfISkill::Id() const { return "cartesian.power-of-i"; }

std::vector<PracticeLevel> PowerOfISkill::Levels() const { return {{12, true}, {40, true}, {100, true}}; }

PracticeExercise PowerOfISkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    std::int64_t n = 0;
    // CheckLevel has already run, so the final branch can stand for level 3.
    if (level == 1)
        n = DrawBetween(random, 0, 12);
    else if (level == 2)
        n = DrawBetween(random, -20, 40);
    else
        n = DrawBetween(random, -100, 100);
    return Build(level, {Whole(n, 0)});
}

PracticeExercise PowerOfISkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    // Tested before given[0] is read below, since Build may be called with any list.
    if (given.size() != 1)
        throw std::invalid_argument("one exponent");
    const std::int64_t n = WholeOf(given[0].re);
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Power(I(), n);
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    exercise.answers = {PowerOfI(n)};
    exercise.hints.method = MethodKind::CycleOfFour;
    exercise.hints.firstStep = ExponentByFour(n);
    return exercise;
}

PracticeWorking PowerOfISkill::Working(const PracticeExercise& exercise) const
{
    const std::int64_t n = WholeOf(exercise.given[0].re);
    const ByFour split = DividedByFour(n);
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    working.lines.push_back(Line(StepKind::ExponentByFour, ExponentByFour(n)));
    // Shows the chain iⁿ = (i⁴)ᵏ·iʳ = 1ᵏ·iʳ = iʳ, which explains why k drops out of the result.
    working.lines.push_back(
        Line(StepKind::PowerFromCycle,
             Op(ExprKind::Equals,
                {Power(I(), n), Op(ExprKind::Product, {Power(Power(I(), 4), split.k), Power(I(), split.r)}),
                 Op(ExprKind::Product, {Power(Num(1), split.k), Power(I(), split.r)}), Power(I(), split.r)})));
    working.lines.push_back(
        Line(StepKind::Result, Op(ExprKind::Equals, {Power(I(), n), Cx(exercise.answers[0])}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> PowerOfISkill::Slips(const PracticeExercise& exercise) const
{
    const std::int64_t n = WholeOf(exercise.given[0].re);
    std::vector<SlipValue> slips;
    // Taking 1/i for i turns iⁿ into i⁻ⁿ: for n = −7 it gives i⁷ = −i where i is right. For an
    // even n both values coincide.
    if (n < 0)
        slips.push_back({SlipKind::InverseOfIAsI, {ToComplex(PowerOfI(-n))}});
    // Lists all four values of the cycle, the right one included. The slip above goes in first
    // because its value is among these as well.
    for (std::int64_t r = 0; r < 4; ++r)
        slips.push_back({SlipKind::PowerRemainderMisread, {ToComplex(PowerOfI(r))}});
    return slips;
}

} // namespace velmora::practice
