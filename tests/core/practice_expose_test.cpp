#include "complex.h"
#include "practice/practice_families.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace velmora::practice {
namespace {

struct ExposeCase {
    const char* skill;
    SlipKind slip;
    const char* why;
};

class PracticeExpose : public testing::TestWithParam<ExposeCase> {};

// Typing the slip's own answer must be judged wrong and named after the slip: the exercise
// really shows it, at every level and over many seeds.
TEST_P(PracticeExpose, GivesAnExerciseOnWhichTheSlipIsNamed)
{
    const ExposeCase& c = GetParam();
    const PracticeSkill* skill = FindPracticeSkill(c.skill);
    ASSERT_NE(skill, nullptr);
    for (int level = 1; level <= static_cast<int>(skill->Levels().size()); ++level) {
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            std::mt19937 random(seed);
            const auto exercise = skill->Expose(c.slip, level, random);
            ASSERT_TRUE(exercise.has_value()) << c.why << ", level " << level << ", seed " << seed;
            bool named = false;
            for (const PracticeSkill::SlipValue& value : skill->Slips(*exercise)) {
                if (value.slip != c.slip)
                    continue;
                std::string typed;
                for (const Complex& z : value.answers)
                    typed += (typed.empty() ? "" : ", ") + ComplexToString(z);
                const CheckResult result = exercise->Check(typed);
                EXPECT_EQ(result.verdict, Verdict::Wrong) << typed << ": " << c.why;
                named = result.slip == c.slip;
            }
            EXPECT_TRUE(named) << exercise->text << ": " << c.why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slips, PracticeExpose,
    testing::Values(ExposeCase{"cartesian.multiply", SlipKind::ISquaredAsPlusOne, "b·d must not be 0"},
                    ExposeCase{"cartesian.multiply", SlipKind::PairwiseProduct, "the cross terms must not vanish"},
                    ExposeCase{"cartesian.subtract", SlipKind::SubtrahendImaginarySignKept, "d must not be 0"},
                    ExposeCase{"cartesian.divide", SlipKind::ConjugateProductNotDivided, "c² + d² must not be 1"}));

// |b·d| is what i² taken as +1 gets wrong by half; the exposed products carry a larger one
// than those Generate draws.
TEST(PracticeExpose, PrefersALargeImaginaryProductForISquared)
{
    const PracticeSkill* multiply = FindPracticeSkill("cartesian.multiply");
    ASSERT_NE(multiply, nullptr);
    std::int64_t exposed = 0;
    std::int64_t drawn = 0;
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        const PracticeExercise e = *multiply->Expose(SlipKind::ISquaredAsPlusOne, 2, random);
        exposed += std::llabs(e.given[0].im.AsRational().Numerator() * e.given[1].im.AsRational().Numerator());
        const PracticeExercise g = multiply->Generate(2, random);
        drawn += std::llabs(g.given[0].im.AsRational().Numerator() * g.given[1].im.AsRational().Numerator());
    }
    EXPECT_GT(exposed, 2 * drawn);
}

// A sum has no i² to mistake: nothing can show that slip.
TEST(PracticeExpose, RefusesASlipTheSkillCannotShow)
{
    std::mt19937 random(1);
    EXPECT_FALSE(FindPracticeSkill("cartesian.add")->Expose(SlipKind::ISquaredAsPlusOne, 1, random).has_value());
}

} // namespace
} // namespace velmora::practice
