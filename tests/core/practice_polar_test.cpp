/*
 * Tests the polar practice skills from the drawing of an exercise to the verdict on a typed
 * answer. Tables of typed answers run through RunTable, which uses Find to draw the exercise with
 * a given text and then compares verdict and slip. The property tests run through ForEachExercise,
 * which sweeps seeds over the skills and levels and hands each exercise to a check, such as
 * repeated multiplication against the polar answer. The remaining tests cover exact angles, the
 * wording of polar forms, the figure in the plane and the family's ids.
 */
#include "practice/de_moivre_skill.h"
#include "practice/exact_angle.h"
#include "practice/plane_figure.h"
#include "practice/polar_skill_family.h"
#include "practice/practice_families.h"
#include "three_decimal_rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace velmora::practice {
namespace {

// Turns the lookup's null pointer into an exception that carries the id, so a misspelt id is
// reported by name instead of being dereferenced.
const PracticeSkill& Skill(std::string_view id)
{
    const PracticeSkill* skill = FindPracticeSkill(id);
    if (skill == nullptr)
        throw std::invalid_argument(std::string(id));
    return *skill;
}

bool AsksFor(const PracticeExercise& exercise, AskKind kind)
{
    return std::find(exercise.asks.begin(), exercise.asks.end(), kind) != exercise.asks.end();
}

// The first seed's exercise with this text (and unit): the generation is fixed by the seed,
// so the tables below check answers against exercises the skills really draw.
PracticeExercise Find(std::string_view id, int level, std::string_view text, AskKind unit = AskKind::InRadians)
{
    const PracticeSkill& skill = Skill(id);
    // Seeds are tried in order, each with a fresh generator, so the result depends on the
    // arguments alone and not on earlier calls.
    for (std::uint32_t seed = 0; seed < 200000; ++seed) {
        std::mt19937 random(seed);
        PracticeExercise exercise = skill.Generate(level, random);
        // The text need not tell the unit: arg(1 + (√3)i) is used in radians at level 1 and in
        // degrees at level 2. An exercise that asks for the Cartesian form is accepted whatever
        // the unit, so such rows can leave the unit at its default.
        if (exercise.text == text && (AsksFor(exercise, unit) || AsksFor(exercise, AskKind::CartesianForm)))
            return exercise;
    }
    // A question that differs from the drawn text by a single character ends up here, for example
    // one with a hyphen in place of the minus sign U+2212.
    throw std::runtime_error("no seed draws " + std::string(text));
}

// The question has to match the exercise's text exactly, while the typed answer may use any
// notation. An empty slip means that none may be named, be the answer right, unreadable or wrong
// in an unrelated way. The unit comes last because it has a default, so rows in radians can omit
// it.
struct CheckCase {
    const char* skill;
    int level;
    const char* question;
    const char* typed;
    Verdict verdict;
    std::optional<SlipKind> slip;
    const char* why;
    AskKind unit = AskKind::InRadians;
};

constexpr Verdict kRight = Verdict::Right;
constexpr Verdict kWrong = Verdict::Wrong;
constexpr Verdict kUnreadable = Verdict::Unreadable;

void RunTable(std::span<const CheckCase> cases)
{
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": " + c.question + " answered " + c.typed);
        // The search starts again at seed 0 for each row. If it throws, the rest of the table is
        // not run, as nothing here catches the exception.
        const PracticeExercise exercise = Find(c.skill, c.level, c.question, c.unit);
        const CheckResult result = exercise.Check(c.typed);
        EXPECT_EQ(result.verdict, c.verdict);
        // This also fails when a slip is named where none is expected, such as for 2π/3 as the
        // argument of 1 + √3i.
        EXPECT_EQ(result.slip, c.slip);
    }
}

using S = SlipKind;

// Levels 1 and 2 want the principal argument, so 7π/3 = π/3 + 2π is a slip there. At levels 4 and
// 5 a full turn more or less is right: 0.927 + 6.283 = 7.210 and 126.87 − 360 = −233.13.
TEST(PolarArgument, AcceptsEachFormAndNamesEachSlip)
{
    const char* arg = "polar.argument";
    // Decimals have to be good to three places: π/3 = 1.0472, so 1.047 passes and 1.05 does not.
    // For −1 + √3i, arctan(b/a) alone gives −π/3, half a turn from the right 2π/3. The rows with
    // 9223372036854775807, the largest signed 64-bit integer, make a fraction whose
    // cross-multiplied comparison would overflow; the answer must still be judged wrong, with no
    // slip.
    const CheckCase cases[] = {
        {arg, 1, "arg(1 + (√3)i)", "π/3", kRight, {}, "a fraction of π"},
        {arg, 1, "arg(1 + (√3)i)", "pi/3", kRight, {}, "pi in letters"},
        {arg, 1, "arg(1 + (√3)i)", "(1/3)π", kRight, {}, "the fraction first, bracketed"},
        {arg, 1, "arg(1 + (√3)i)", "1.047", kRight, {}, "three decimals"},
        {arg, 1, "arg(1 + (√3)i)", "1,0472", kRight, {}, "more decimals, with a comma"},
        {arg, 1, "arg(1 + (√3)i)", "1.05", kWrong, {}, "two decimals are not the rule's"},
        {arg, 1, "arg(1 + (√3)i)", "60°", kWrong, S::DegreesForRadians, "degrees where radians were asked"},
        {arg, 1, "arg(1 + (√3)i)", "60", kWrong, S::DegreesForRadians, "the number of degrees as radians"},
        {arg, 1, "arg(1 + (√3)i)", "7π/3", kWrong, S::OutsidePrincipalRange, "a turn too far"},
        {arg, 1, "arg(1 + (√3)i)", "2π/3", kWrong, {}, "an unrelated angle"},
        {arg, 1, "arg(1 + (√3)i)", "π/3i", kUnreadable, {}, "an i after the angle"},
        {arg, 1, "arg(−1 + (√3)i)", "2π/3", kRight, {}, "second quadrant"},
        {arg, 1, "arg(−1 + (√3)i)", "−π/3", kWrong, S::ArctanWithoutQuadrant, "arctan(b/a) alone"},
        {arg, 1, "arg(−1 − i)", "-3π/4", kRight, {}, "third quadrant"},
        {arg, 1, "arg(−1 − i)", "5π/4", kWrong, S::OutsidePrincipalRange, "the same direction beyond π"},
        {arg, 1, "arg(−1 − i)", "π/4", kWrong, S::ArctanWithoutQuadrant, "arctan(1) for a point in the third quadrant"},
        {arg, 1, "arg(−1)", "π", kRight, {}, "π itself is principal"},
        {arg, 1, "arg(−1)", "−π", kWrong, S::OutsidePrincipalRange, "−π lies outside (−π, π]"},
        {arg, 1, "arg(−1)", "3.142", kRight, {}, "π to three decimals"},
        {arg,
         1,
         "arg(1 + (√3)i)",
         "9223372036854775807/9223372036854775806π",
         kWrong,
         {},
         "too large to compare exactly"},
        {arg,
         2,
         "arg(1 + (√3)i)",
         "9223372036854775807/9223372036854775805°",
         kWrong,
         {},
         "too large in degrees",
         AskKind::InDegrees},
        {arg, 1, "arg(−1)", "−3.142", kWrong, S::OutsidePrincipalRange, "−π to three decimals"},
        {arg, 2, "arg(1 + (√3)i)", "60°", kRight, {}, "degrees asked", AskKind::InDegrees},
        {arg, 2, "arg(1 + (√3)i)", "60", kRight, {}, "a bare number in the unit asked", AskKind::InDegrees},
        {arg, 2, "arg(1 + (√3)i)", "60 deg", kRight, {}, "deg", AskKind::InDegrees},
        {arg, 2, "arg(1 + (√3)i)", "π/3", kWrong, S::RadiansForDegrees, "radians where degrees were asked",
         AskKind::InDegrees},
        {arg, 2, "arg(1 + (√3)i)", "1.047", kWrong, S::RadiansForDegrees, "decimal radians", AskKind::InDegrees},
        {arg, 2, "arg(1 + (√3)i)", "420°", kWrong, S::OutsidePrincipalRange, "a turn too far in degrees",
         AskKind::InDegrees},
        {arg, 4, "arg(3 + 4i)", "0.927", kRight, {}, "to three decimals"},
        {arg, 4, "arg(3 + 4i)", "7.210", kRight, {}, "a turn on, where any argument is right"},
        {arg, 4, "arg(3 + 4i)", "-5.356", kRight, {}, "a turn back"},
        {arg, 4, "arg(3 + 4i)", "53.13", kWrong, S::DegreesForRadians, "the degrees, bare"},
        {arg, 4, "arg(3 + 4i)", "0.644", kWrong, {}, "arctan(a/b): no slip of the argument's"},
        {arg, 4, "arg(3 + 4i)", "927/1000", kRight, {}, "radians as a fraction, against an angle with no exact form"},
        {arg, 1, "arg(1 + (√3)i)", "1047/1000", kWrong, {}, "radians as a fraction never equal a fraction of π"},
        {arg, 5, "arg(−3 + 4i)", "126.87", kRight, {}, "degrees", AskKind::InDegrees},
        {arg, 5, "arg(−3 + 4i)", "−233.13°", kRight, {}, "a turn back in degrees", AskKind::InDegrees},
        {arg, 5, "arg(−3 + 4i)", "-53.13", kWrong, S::ArctanWithoutQuadrant, "arctan(b/a) in degrees",
         AskKind::InDegrees},
        {arg, 5, "arg(−3 + 4i)", "2.214", kWrong, S::RadiansForDegrees, "radians", AskKind::InDegrees},
    };
    RunTable(cases);
}

TEST(PolarToPolar, AcceptsEachFormAndNamesEachSlip)
{
    const char* skill = "polar.to-polar";
    // For 1 + √3i, r = √(1 + 3) = 2, so a modulus of 4 is the unrooted sum of squares. Swapping
    // cosine and sine turns θ into π/2 − θ: π/3 becomes π/6, and 2π/3 becomes −π/6. For 3 + 4i the
    // right angle is arctan(4/3) = 0.927 and the swapped one arctan(3/4) = 0.644. For −3 − 4i the
    // right one is 0.927 − π = −2.214.
    const CheckCase cases[] = {
        {skill, 1, "1 + (√3)i", "2∠π/3", kRight, {}, "the angle sign"},
        {skill, 1, "1 + (√3)i", "2 cis π/3", kRight, {}, "cis"},
        {skill, 1, "1 + (√3)i", "2(cos π/3 + i sin π/3)", kRight, {}, "cos and sin"},
        {skill, 1, "1 + (√3)i", "2e^(iπ/3)", kRight, {}, "exponential"},
        {skill, 1, "1 + (√3)i", "2e^{iπ/3}", kRight, {}, "exponential with braces"},
        {skill, 1, "1 + (√3)i", "2.000∠1.047", kRight, {}, "decimals"},
        {skill, 1, "1 + (√3)i", "√4∠π/3", kRight, {}, "an unreduced root is still 2"},
        {skill, 1, "1 + (√3)i", "2∠60°", kWrong, S::DegreesForRadians, "degrees where radians were asked"},
        {skill, 1, "1 + (√3)i", "2∠7π/3", kWrong, S::OutsidePrincipalRange, "not the principal argument"},
        {skill, 1, "1 + (√3)i", "4∠π/3", kWrong, S::ModulusNotRooted, "a² + b² for r"},
        {skill, 1, "1 + (√3)i", "2∠π/6", kWrong, S::CosineAndSineSwapped, "cos and sin swapped"},
        {skill, 1, "1 + (√3)i", "1 + √3i", kWrong, S::FormNotAsked, "the number back in Cartesian form"},
        {skill, 1, "1 + (√3)i", "2∠2π/3", kWrong, {}, "unrelated"},
        {skill, 1, "1 + (√3)i", "2∠π/3;", kUnreadable, {}, "an empty item"},
        {skill, 1, "−1 + (√3)i", "2∠2π/3", kRight, {}, "second quadrant"},
        {skill, 1, "−1 + (√3)i", "2∠−π/3", kWrong, S::ArctanWithoutQuadrant, "θ in the wrong quadrant"},
        {skill, 1, "−1 + (√3)i", "2∠−π/6", kWrong, S::CosineAndSineSwapped, "π/2 − θ"},
        {skill, 3, "1 + (√3)i", "2∠60°", kRight, {}, "degrees asked", AskKind::InDegrees},
        {skill, 3, "1 + (√3)i", "2(cos 60 + i sin 60)", kRight, {}, "bare degrees", AskKind::InDegrees},
        {skill, 3, "1 + (√3)i", "2∠π/3", kWrong, S::RadiansForDegrees, "radians", AskKind::InDegrees},
        {skill, 4, "3 + 4i", "5∠0.927", kRight, {}, "three decimals"},
        {skill, 4, "3 + 4i", "5e^(i0.927)", kRight, {}, "exponential, three decimals"},
        {skill, 4, "3 + 4i", "5(cos 0.9273 + i sin 0.9273)", kRight, {}, "four decimals"},
        {skill, 4, "3 + 4i", "5.0 e^(i 0.927)", kRight, {}, "a decimal modulus"},
        {skill, 4, "3 + 4i", "25∠0.927", kWrong, S::ModulusNotRooted, "r without the square root"},
        {skill, 4, "3 + 4i", "5∠0.644", kWrong, S::CosineAndSineSwapped, "cos and sin swapped"},
        {skill, 4, "3 + 4i", "5∠53.13°", kWrong, S::DegreesForRadians, "degrees"},
        {skill, 4, "−3 − 4i", "5∠0.927", kWrong, S::ArctanWithoutQuadrant, "arctan(b/a) in the first quadrant"},
        {skill, 4, "−3 − 4i", "5∠−2.214", kRight, {}, "third quadrant"},
        {skill, 4, "3 + 4i", "5(cos 0.927 + i sin 0.928)", kUnreadable, {}, "two different angles"},
    };
    RunTable(cases);
}

TEST(PolarToCartesian, AcceptsEachFormAndNamesEachSlip)
{
    const char* skill = "polar.to-cartesian";
    // 2∠π/3 is 2 cos π/3 + 2i sin π/3 = 1 + √3i, and with cosine and sine swapped it becomes √3 +
    // i. In the same way 6e^(−iπ/3) has the parts 6 · 1/2 = 3 and −6 · √3/2 = −3√3. Giving the
    // question back is a slip of form, not an unreadable answer.
    const CheckCase cases[] = {
        {skill, 1, "2∠π/3", "1 + √3i", kRight, {}, "exact"},
        {skill, 1, "2∠π/3", "1+sqrt3 i", kRight, {}, "sqrt"},
        {skill, 1, "2∠π/3", "1 + 1.732i", kRight, {}, "decimals"},
        {skill, 1, "2∠π/3", "√3i + 1", kRight, {}, "the imaginary part first"},
        {skill, 1, "2∠π/3", "√3 + i", kWrong, S::CosineAndSineSwapped, "r sin θ for the real part"},
        {skill, 1, "2∠π/3", "2∠π/3", kWrong, S::FormNotAsked, "the question back"},
        {skill, 1, "2∠π/3", "1 − √3i", kWrong, {}, "unrelated"},
        {skill, 1, "2∠π/3", "1 + √3j", kUnreadable, {}, "j for i"},
        {skill, 2, "6e^(−iπ/3)", "3 − 3√3i", kRight, {}, "from exponential form"},
        {skill, 3, "4(cos 60° + i sin 60°)", "2 + 2√3i", kRight, {}, "from degrees", AskKind::InDegrees},
        {skill, 4, "2√2 cis 3π/4", "-2 + 2i", kRight, {}, "a surd modulus"},
    };
    RunTable(cases);
}

TEST(PolarProducts, AcceptsEachFormAndNamesEachSlip)
{
    // In the first product 2 · 3 = 6 and π/3 + π/6 = π/2; multiplying the arguments instead gives
    // π²/18 = 0.548. At level 2, 3π/4 + 2π/3 = 17π/12 lies beyond π, and a turn less gives −7π/12.
    // In degrees the multiplied arguments are 60 · (−120) = −7200. At level 4 the quotient's
    // argument is 3π/4 − 2π/3 = π/12.
    const CheckCase cases[] = {
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6∠π/2", kRight, {}, "moduli multiplied, arguments added"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6e^(iπ/2)", kRight, {}, "exponential"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6 cis 1.571", kRight, {}, "decimals"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6i", kWrong, S::FormNotAsked, "Cartesian"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "5∠π/2", kWrong, S::ModuliAdded, "moduli added"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6∠0.548", kWrong, S::ArgumentsMultiplied, "π/3 times π/6"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6∠5π/2", kWrong, S::OutsidePrincipalRange, "a turn on"},
        {"polar.multiply", 1, "(2∠π/3)(3∠π/6)", "6∠π/6", kWrong, {}, "unrelated"},
        {"polar.multiply", 2, "(e^(i3π/4))(3e^(i2π/3))", "3e^(−i7π/12)", kRight, {}, "reduced into (−π, π]"},
        {"polar.multiply", 2, "(e^(i3π/4))(3e^(i2π/3))", "3e^(i17π/12)", kWrong, S::OutsidePrincipalRange,
         "left beyond π"},
        {"polar.multiply", 3, "(3∠60°)(4∠−120°)", "12∠−60°", kRight, {}, "degrees", AskKind::InDegrees},
        {"polar.multiply", 3, "(3∠60°)(4∠−120°)", "12∠-7200°", kWrong, S::ArgumentsMultiplied, "the degrees multiplied",
         AskKind::InDegrees},
        {"polar.divide", 1, "(6∠π/3)/(3∠π/6)", "2∠π/6", kRight, {}, "moduli divided, arguments subtracted"},
        {"polar.divide", 1, "(6∠π/3)/(3∠π/6)", "2∠−π/6", kWrong, S::QuotientArgumentReversed, "θ₂ − θ₁"},
        {"polar.divide", 1, "(6∠π/3)/(3∠π/6)", "2∠2", kWrong, S::ArgumentsDivided, "(π/3)/(π/6) = 2 radians"},
        {"polar.divide", 1, "(6∠π/3)/(3∠π/6)", "2∠π/6;", kUnreadable, {}, "an empty item"},
        {"polar.divide", 4, "(3∠3π/4)/(4∠2π/3)", "3/4∠π/12", kRight, {}, "a fractional modulus"},
        {"polar.divide", 4, "(3∠3π/4)/(4∠2π/3)", "0.75e^(iπ/12)", kRight, {}, "a decimal modulus"},
    };
    RunTable(cases);
}

TEST(PolarPowers, AcceptsEachFormAndNamesEachSlip)
{
    // 1 + i is √2∠π/4, so its eighth power has the modulus (√2)⁸ = 16 and the argument 8 · π/4 =
    // 2π, which reduces to 0. Levels 2 and 3 share this question but ask for different forms, so
    // 16 is a slip at one and right at the other. For the power −2 the modulus is 1/2 and the
    // argument −π/2.
    const CheckCase cases[] = {
        {"polar.power", 2, "(1 + i)⁸", "16e^(i0)", kRight, {}, "exponential"},
        {"polar.power", 2, "(1 + i)⁸", "16∠0", kRight, {}, "polar"},
        {"polar.power", 2, "(1 + i)⁸", "16∠2π", kWrong, S::OutsidePrincipalRange, "8·π/4 left as 2π"},
        {"polar.power", 2, "(1 + i)⁸", "√2∠0", kWrong, S::ModulusNotRaised, "the modulus not raised"},
        {"polar.power", 2, "(1 + i)⁸", "16∠π/4", kWrong, S::ArgumentNotMultiplied, "the argument not multiplied"},
        {"polar.power", 2, "(1 + i)⁸", "16", kWrong, S::FormNotAsked, "Cartesian where exponential was asked"},
        {"polar.power", 3, "(1 + i)⁸", "16", kRight, {}, "Cartesian asked"},
        {"polar.power", 3, "(1 + i)⁸", "16∠0", kWrong, S::FormNotAsked, "polar where Cartesian was asked"},
        {"polar.power", 4, "(1 + i)⁻²", "1/2∠−π/2", kRight, {}, "a negative power"},
        {"polar.power", 4, "(1 + i)⁻²", "0.5 e^(-i pi/2)", kRight, {}, "decimal modulus, exponential"},
        {"polar.power", 4, "(1 + i)⁻²", "1/2∠3π/2", kWrong, S::OutsidePrincipalRange, "a turn on"},
        {"polar.power", 4, "(1 + i)⁻²", "1/2∠π/4", kWrong, S::ArgumentNotMultiplied, "θ kept"},
    };
    RunTable(cases);
}

TEST(PolarRoots, AcceptsEachFormAndNamesEachSlip)
{
    // The roots may come in any order and with any argument, so 4π/3 stands for −2π/3. Since −4 is
    // 4∠π, its square roots have the angles π/2 and −π/2; leaving θ undivided gives π and 0. Since
    // 8i is 8∠π/2, its first cube root is 2∠π/6, and steps of 2π/3 lead to 5π/6 and to 3π/2, which
    // is −π/2.
    const CheckCase cases[] = {
        {"polar.roots", 1, "z³ = 1", "1∠0; 1∠2π/3; 1∠−2π/3", kRight, {}, "the principal arguments"},
        {"polar.roots", 1, "z³ = 1", "1∠4π/3; 1∠0; 1∠2π/3", kRight, {}, "any order, any argument"},
        {"polar.roots", 1, "z³ = 1", "e^(i0); e^(2πi/3); e^(i4π/3)", kUnreadable, {}, "i after the angle"},
        {"polar.roots", 1, "z³ = 1", "cis 0; cis 2.094; cis -2.094", kRight, {}, "decimals"},
        {"polar.roots", 1, "z³ = 1", "1; −1/2 + (√3/2)i; −1/2 − (√3/2)i", kWrong, S::FormNotAsked, "Cartesian"},
        {"polar.roots", 1, "z³ = 1", "1∠0", kWrong, S::OnlyOneRoot, "one root only"},
        {"polar.roots", 1, "z³ = 1", "1∠0; 1∠0; 1∠0", kWrong, S::RootStepMissing, "the 2kπ/n step missing"},
        {"polar.roots", 1, "z³ = 1", "1∠0; 1∠π", kWrong, S::RootsNotSpread, "± as for a square root"},
        {"polar.roots", 1, "z³ = 1", "1∠0; 1∠2π/3", kWrong, {}, "two of three"},
        {"polar.roots", 2, "z² = −4", "2∠π/2; 2∠−π/2", kRight, {}, "both square roots"},
        {"polar.roots", 2, "z² = −4", "4∠π/2; 4∠−π/2", kWrong, S::ModulusNotRooted, "the modulus not rooted"},
        {"polar.roots", 2, "z² = −4", "2∠π; 2∠0", kWrong, S::ArgumentNotDivided, "θ not divided by n"},
        {"polar.roots", 3, "z³ = 8i", "2∠π/6; 2∠5π/6; 2∠−π/2", kRight, {}, "the cube roots of 8i"},
        {"polar.roots", 3, "z³ = 8i", "2∠π/6; 2∠−5π/6", kWrong, S::RootsNotSpread, "± the first root"},
    };
    RunTable(cases);
}

// The exercise's own answers, as the program writes them, typed back.
std::string WrittenAnswer(const PracticeExercise& exercise)
{
    std::string text;
    // The written forms take precedence; without them the exact answers are used as Cartesian
    // numbers. The loop makes the same choice, so the count fits the list it indexes.
    const std::size_t count = exercise.answerForms.empty() ? exercise.answers.size() : exercise.answerForms.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            text += "; ";
        // The separator is the one the reader splits lists at, so an exercise with several roots
        // can be typed back as a single answer.
        text += TextOf(exercise.answerForms.empty() ? Cx(exercise.answers[k]) : exercise.answerForms[k]);
    }
    return text;
}

// Every level of every polar skill over many seeds.
template <typename Property>
void ForEachExercise(Property property)
{
    // This many seeds are drawn for each level of each skill, and again by each test that sweeps.
    constexpr std::uint32_t kSeeds = 3000;
    for (const PracticeSkill* skill : PolarFamily().Skills())
        for (int level = 1; level <= static_cast<int>(skill->Levels().size()); ++level)
            for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
                // A new generator for each exercise makes it depend on the skill, level and seed
                // alone, so a failing one can be drawn again without the ones before it.
                std::mt19937 random(seed);
                const PracticeExercise exercise = skill->Generate(level, random);
                // The trace attaches the skill, level and question to failures reported inside the
                // property, which doesn't know them as text.
                SCOPED_TRACE(std::string(skill->Id()) + " level " + std::to_string(level) + ": " + exercise.text);
                property(*skill, exercise);
                // A fatal assertion inside the property leaves only the lambda, not this loop.
                // Checking here ends the sweep after the first exercise that fails in any way,
                // rather than reporting the same fault for thousands of them.
                if (::testing::Test::HasFailure())
                    return;
            }
}

TEST(PolarProperties, TheProgramsOwnAnswerReadsBackAsRightAndEndsTheWorking)
{
    ForEachExercise([](const PracticeSkill&, const PracticeExercise& exercise) {
        const std::string written = WrittenAnswer(exercise);
        // This closes the circle from writer to reader: a notation the program prints but can't
        // read, or reads as another value, fails here.
        const CheckResult result = exercise.Check(written);
        EXPECT_EQ(result.verdict, Verdict::Right) << written;
        const PracticeWorking working = exercise.Working();
        // The checks below take the last line, which an empty working doesn't have.
        ASSERT_FALSE(working.lines.empty());
        EXPECT_EQ(working.lines.back().step, StepKind::Result);
        EXPECT_EQ(working.lines.back().values, exercise.answers);
        // The working's last line ends with the answer as written.
        const std::string last = TextOf(working.lines.back().form);
        // Only the end is compared, because the line may state more than the answer itself.
        EXPECT_TRUE(last.ends_with(written)) << last;
        // Text and speech both have to follow from the one question tree, so neither can be
        // changed on its own.
        EXPECT_EQ(exercise.text, TextOf(exercise.question));
        EXPECT_EQ(exercise.spoken, SpokenOf(exercise.question));
    });
}

TEST(PolarProperties, EverySignOfTheTextIsSpokenAsItsToken)
{
    using T = PracticeTokenKind;
    // Signs are paired with the token that speaks them. The signs e^( and arg( include their
    // bracket, so a lone e or the letters arg aren't counted.
    const struct {
        std::string_view sign;
        T token;
    } signs[] = {
        {"\u03c0", T::Pi},          {"\u00b0", T::Degrees}, {"\u221a", T::SquareRootOf}, {"\u2220", T::AngleSign},
        {"e^(", T::ExponentialOfI}, {"cis", T::Cis},        {"cos", T::CosineOf},        {"arg(", T::ArgumentOf},
    };
    ForEachExercise([&](const PracticeSkill&, const PracticeExercise& exercise) {
        for (const auto& [sign, token] : signs) {
            const auto count = [&](std::string_view text) {
                std::size_t n = 0;
                // Each search starts one byte after the last match. In (2∠π/3)(3∠π/6) this counts
                // ∠ twice and π twice, so two AngleSign and two Pi tokens are expected.
                for (std::size_t at = text.find(sign); at != std::string_view::npos; at = text.find(sign, at + 1))
                    ++n;
                return n;
            };
            const auto spoken = static_cast<std::size_t>(
                std::count_if(exercise.spoken.begin(), exercise.spoken.end(),
                              [&](const PracticeToken& t) { return t.kind == token; }));
            // Equal counts work in both directions: a sign that isn't spoken fails, and so does a
            // spoken token without its sign.
            EXPECT_EQ(spoken, count(exercise.text)) << sign;
        }
        // A number token needs digits before the decimal separator, even if they are only a 0.
        for (const PracticeToken& t : exercise.spoken)
            EXPECT_TRUE(t.kind != T::Number || !t.whole.empty());
    });
}

TEST(PolarProperties, AHintNeverGivesTheAnswer)
{
    ForEachExercise([](const PracticeSkill&, const PracticeExercise& exercise) {
        // A hint is optional, and exercises without one have nothing to compare.
        if (!exercise.hints.firstStep)
            return;
        const std::string hint = TextOf(*exercise.hints.firstStep);
        // The written texts are compared, so a hint built as a different tree fails too if it
        // reads the same as an answer.
        for (const Expr& form : exercise.answerForms)
            EXPECT_NE(hint, TextOf(form));
        for (const ExactComplex& answer : exercise.answers)
            EXPECT_NE(hint, TextOf(Cx(answer)));
        // The working's last line may hold more than the bare answer, so it is ruled out as a hint
        // separately.
        EXPECT_NE(*exercise.hints.firstStep, exercise.Working().lines.back().form);
    });
}

TEST(PolarProperties, BuildingFromTheGivenNumbersReplaysTheExercise)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        // Build gets no random generator. Whatever Generate decides therefore has to be
        // recoverable from the level and the given numbers, including the unit and form asked for.
        // A new random choice that isn't stored among them makes this test fail.
        const PracticeExercise again = skill.Build(exercise.level, exercise.given);
        EXPECT_EQ(again.question, exercise.question);
        EXPECT_EQ(again.asks, exercise.asks);
        EXPECT_EQ(again.answers, exercise.answers);
        EXPECT_EQ(again.polarAnswers, exercise.polarAnswers);
        EXPECT_EQ(again.answerForms, exercise.answerForms);
    });
}

TEST(PolarBuild, RefusesNumbersNoExerciseHas)
{
    // The level stays at 1, which is valid, so that the numbers are what differs from one call to
    // the next.
    const auto refuses = [](std::string_view id, std::vector<ExactComplex> given) {
        EXPECT_THROW(Skill(id).Build(1, std::move(given)), std::invalid_argument) << id;
    };
    // Zero has no direction, hence no argument.
    refuses("polar.argument", {Whole(0, 0)});
    // The skill takes one number, so a second one is refused even though each would do by itself.
    refuses("polar.argument", {Whole(1, 1), Whole(1, 1)});
    // A polar number is given as a pair: the first part is the modulus and the second the argument
    // as a multiple of π, so {2, 1/3} is 2∠π/3.
    refuses("polar.to-cartesian", {{ExactReal(2), ExactReal(Rational(1, 12))}});     // π/12 is not special
    refuses("polar.to-cartesian", {{ExactReal(-2), ExactReal(Rational(1, 3))}});     // a negative modulus
    refuses("polar.multiply", {{ExactReal(2), ExactReal::Surd(1, 2)}, Whole(1, 0)}); // √2 is no fraction of π
    // The second number is the exponent, and 0 is refused.
    refuses("polar.power", {{ExactReal(2), ExactReal(Rational(1, 3))}, Whole(0, 0)});
    refuses("polar.roots", {Whole(2, 0), Whole(3, 0)}); // ³√2 is not whole
    refuses("polar.roots", {Whole(3, 4), Whole(2, 0)}); // not a special angle
    // The numbers are valid, z³ = 8, so only the level is at fault, and it has an exception type
    // of its own.
    EXPECT_THROW(Skill("polar.roots").Build(9, {Whole(8, 0), Whole(3, 0)}), std::out_of_range);
}

TEST(PolarProperties, TheLevelsBoundsHold)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        // Levels count from 1 and the list from 0.
        const PracticeLevel bounds = skill.Levels()[static_cast<std::size_t>(exercise.level - 1)];
        for (const PolarNumber& z : exercise.polarGiven) {
            EXPECT_LE(z.modulus.ToDouble(), static_cast<double>(bounds.largestShown));
            // Questions, too, show only arguments in (−π, π], not just answers.
            EXPECT_TRUE(IsPrincipal(z.argument));
        }
        // Numbers shown in polar form are given as pairs, their moduli checked above.
        const std::string_view id = skill.Id();
        // In these exercises the given parts are a modulus and a multiple of π, so limits on real
        // and imaginary parts don't apply: 2∠0 has a zero second part without being a number with
        // a zero part to avoid.
        if (id == "polar.to-cartesian" || id == "polar.multiply" || id == "polar.divide"
            || (id == "polar.power" && exercise.level == 1))
            return;
        // The exponent is among the given numbers of polar.roots, as Whole(3, 0) for a cube root.
        // Its size is therefore bounded as well, and since its imaginary part is zero, the levels
        // of that skill have to allow zero parts.
        for (const ExactComplex& z : exercise.given) {
            EXPECT_LE(std::fabs(z.re.ToDouble()), static_cast<double>(bounds.largestShown));
            EXPECT_LE(std::fabs(z.im.ToDouble()), static_cast<double>(bounds.largestShown));
            if (!bounds.zeroParts) {
                EXPECT_FALSE(z.re.IsZero());
                EXPECT_FALSE(z.im.IsZero());
            }
        }
    });
}

TEST(PolarProperties, PolarToCartesianAndBackReturnsTheNumber)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        if (skill.Id() == "polar.to-polar" || skill.Id() == "polar.argument") {
            const ExactComplex& z = exercise.given[0];
            const PolarNumber polar = exercise.polarAnswers[0];
            if (skill.Id() == "polar.to-polar") {
                // An exact Cartesian form exists only for some angles. Where there is one, the way
                // back must hit the number exactly; otherwise the comparison is in doubles with a
                // small tolerance.
                if (const std::optional<ExactComplex> back = ExactCartesian(polar)) {
                    EXPECT_EQ(*back, z);
                } else {
                    const Complex near = ToComplex(polar);
                    EXPECT_NEAR(near.re, z.re.ToDouble(), 1e-12);
                    EXPECT_NEAR(near.im, z.im.ToDouble(), 1e-12);
                }
            }
            // Both skills have to agree with ArgumentOf, so a mistake in the quadrant shows up
            // here even for polar.argument, where no way back is computed.
            EXPECT_EQ(polar.argument, ArgumentOf(z));
            EXPECT_TRUE(IsPrincipal(polar.argument));
        }
        if (skill.Id() == "polar.to-cartesian") {
            // The opposite direction. It can only hold if the question's argument is principal,
            // because 2∠π/3 and 2∠7π/3 have the same Cartesian form and PolarOf returns just one
            // of them.
            EXPECT_EQ(PolarOf(exercise.answers[0]), exercise.polarGiven[0]);
        }
    });
}

TEST(PolarProperties, EveryRootRaisedToNGivesTheRadicandAndTheRootsAreEvenlySpread)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        if (skill.Id() != "polar.roots")
            return;
        const PolarNumber& radicand = exercise.polarGiven[0];
        // The degree is taken from the number of answers, so a missing root spoils the powers
        // below: with only two cube roots of 8, 2² = 4 would be compared with 8.
        const auto n = static_cast<std::int64_t>(exercise.polarAnswers.size());
        ASSERT_GE(n, 2);
        std::vector<Rational> arguments;
        for (const PolarNumber& root : exercise.polarAnswers) {
            // The argument has to be an exact fraction of π, as it is dereferenced below without
            // another test.
            ASSERT_TRUE(root.argument.overPi);
            EXPECT_EQ(PowerOf(root.modulus, n), radicand.modulus);
            // The product can leave the principal range and has to be reduced first. For the root
            // 2∠5π/6 of 8i, 3 · 5π/6 = 5π/2, which reduces to π/2, the argument of 8i.
            EXPECT_EQ(Principal(n * root.argument), radicand.argument);
            // In [0, 2), to sort them round the circle.
            Rational q = *Principal(root.argument).overPi;
            // A full turn is 2 in multiples of π, so −1/2 becomes 3/2 and sorts after 5/6.
            if (q < Rational(0))
                q = q + Rational(2);
            arguments.push_back(q);
            // If the exercise has exact Cartesian answers, each root has an exact form too, and
            // multiplying it out must return the given number without rounding.
            if (!exercise.answers.empty()) {
                ExactComplex power = Whole(1, 0);
                for (std::int64_t k = 0; k < n; ++k)
                    power = power * *ExactCartesian(root);
                EXPECT_EQ(power, exercise.given[0]);
            }
        }
        std::sort(arguments.begin(), arguments.end());
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            // The last root is followed by the first one a turn later, so the gap across 0 is
            // checked as well. For z³ = 8i the sorted values are 1/6, 5/6 and 3/2, and the gaps
            // are 2/3, 2/3 and 1/6 + 2 − 3/2 = 2/3.
            const Rational next = k + 1 < arguments.size() ? arguments[k + 1] : arguments[0] + Rational(2);
            EXPECT_EQ(next - arguments[k], Rational(2, n)) << "roots " << k << " and " << k + 1;
        }
    });
}

TEST(PolarProperties, DeMoivreEqualsRepeatedMultiplication)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        if (skill.Id() != "polar.power")
            return;
        const ExactComplex z = *ExactCartesian(exercise.polarGiven[0]);
        // The exponent is read from the question tree, whose second operand it is, so the check
        // follows the question the learner sees.
        const std::int64_t n = exercise.question.operands[1].value.re.AsRational().Numerator();
        ExactComplex power = Whole(1, 0);
        for (std::int64_t k = 0; k < (n < 0 ? -n : n); ++k)
            power = power * z;
        // The loop multiplies |n| times, and a negative power is the reciprocal of the result. For
        // (1 + i)⁻² it gives 2i first, then 1/(2i) = −i/2.
        if (n < 0)
            power = Whole(1, 0) / power;
        // The Cartesian and the polar answer are compared separately, so the two can't drift
        // apart.
        EXPECT_EQ(power, exercise.answers[0]);
        EXPECT_EQ(*ExactCartesian(exercise.polarAnswers[0]), power);
    });
}

TEST(PolarProperties, ProductsAndQuotientsAgreeWithCartesianArithmetic)
{
    ForEachExercise([](const PracticeSkill& skill, const PracticeExercise& exercise) {
        if (skill.Id() != "polar.multiply" && skill.Id() != "polar.divide")
            return;
        // The arithmetic is in doubles because a result may have no exact Cartesian form: 3π/4 −
        // 2π/3 = π/12, for which ExactCosine returns nothing.
        const Complex z1 = ToComplex(exercise.polarGiven[0]);
        const Complex z2 = ToComplex(exercise.polarGiven[1]);
        const Complex result = ToComplex(exercise.polarAnswers[0]);
        const Complex expected = skill.Id() == "polar.multiply" ? z1 * z2 : z1 / z2;
        EXPECT_NEAR(result.re, expected.re, 1e-9);
        EXPECT_NEAR(result.im, expected.im, 1e-9);
        // The comparison of complex numbers can't see a whole turn, so the range of the argument
        // needs its own check.
        EXPECT_TRUE(IsPrincipal(exercise.polarAnswers[0].argument));
    });
}

TEST(PolarProperties, NoSlipOfAnExerciseIsItsRightAnswer)
{
    // A slip's value typed back as r∠θ to three decimals is named as a slip, unless at three
    // decimals it is the right answer.
    const auto atThreeDecimals = [](double x) { return RoundedToThreeDecimals(x); };
    ForEachExercise([&](const PracticeSkill& skill, const PracticeExercise& exercise) {
        // The answers below are typed with the angle in decimal radians, which doesn't suit
        // exercises that want degrees or the Cartesian form.
        if (AsksFor(exercise, AskKind::CartesianForm) || AsksFor(exercise, AskKind::InDegrees))
            return;
        const bool angleAlone = skill.Id() == "polar.argument";
        for (const PracticeSkill::SlipValue& slip : skill.Slips(exercise)) {
            // A slip with a different number of answers, such as one root of three, can't be the
            // right answer. Starting from false then also keeps the loop from indexing past the
            // end of polarAnswers.
            bool right = slip.answers.size() == exercise.polarAnswers.size();
            for (std::size_t k = 0; right && k < slip.answers.size(); ++k) {
                const Complex reference = ToComplex(exercise.polarAnswers[k]);
                // Both sides are rounded before they are compared, and a slip counts as right only
                // if each of its answers agrees in both parts.
                right = atThreeDecimals(slip.answers[k].re) == atThreeDecimals(reference.re)
                    && atThreeDecimals(slip.answers[k].im) == atThreeDecimals(reference.im);
            }
            if (right)
                continue;
            std::string typed;
            for (const Complex& w : slip.answers) {
                if (!typed.empty())
                    typed += "; ";
                // Slips come as complex numbers, so the modulus and angle to type are recovered
                // with hypot and atan2.
                const Expr angle = DecimalOf(std::atan2(w.im, w.re));
                typed += TextOf(angleAlone ? angle : Op(ExprKind::Polar, {DecimalOf(std::hypot(w.re, w.im)), angle}));
            }
            const CheckResult result = exercise.Check(typed);
            ASSERT_NE(result.verdict, Verdict::Unreadable) << typed;
            if (result.verdict == Verdict::Wrong) {
                // The slip's own value was typed, so a verdict of wrong has to come with a name
                // for it.
                EXPECT_TRUE(result.slip.has_value()) << typed;
            }
        }
    });
}

TEST(PolarText, WritesAndSpeaksAnglesAndPolarForms)
{
    using T = PracticeTokenKind;
    struct Case {
        Expr form;
        const char* text;
        std::vector<T> tokens;
        const char* why;
    };
    // PolarForm converts the angle to the unit it is given: π/2 is written as 90°, and 0.92729…
    // radians as 53.13°. A modulus of 1 is dropped before cis. A negative exponent puts its minus
    // before the i, and in speech right after ExponentialOfI. The bracket after the modulus 5 is
    // spoken as a pause.
    const Case cases[] = {
        {PiTimes(Rational(-2, 3)), "\u22122\u03c0/3", {T::Minus, T::Number, T::Pi, T::Over, T::Number}, "π's fraction"},
        {DegreesOf(60), "60\u00b0", {T::Number, T::Degrees}, "degrees"},
        {PolarForm({ExactReal::Surd(2, 2), PiAngle(Rational(1, 4))}, PolarWriting::AngleSign, AngleUnit::Radians),
         "2\u221a2\u2220\u03c0/4",
         {T::Number, T::SquareRootOf, T::Number, T::AngleSign, T::Pi, T::Over, T::Number},
         "the angle sign and a surd"},
        {PolarForm({ExactReal(2), PiAngle(Rational(-1, 3))}, PolarWriting::Exponential, AngleUnit::Radians),
         "2e^(\u2212i\u03c0/3)",
         {T::Number, T::ExponentialOfI, T::Minus, T::Pi, T::Over, T::Number},
         "e to the minus i"},
        {PolarForm({ExactReal(1), PiAngle(Rational(1, 2))}, PolarWriting::Cis, AngleUnit::Degrees),
         "cis 90\u00b0",
         {T::Cis, T::Number, T::Degrees},
         "cis without its modulus 1"},
        {PolarForm({ExactReal(5), RadianAngle(0.9272952180016122)}, PolarWriting::Trigonometric, AngleUnit::Degrees),
         "5(cos 53.13\u00b0 + i sin 53.13\u00b0)",
         {T::Number, T::Pause, T::CosineOf, T::Number, T::Degrees, T::Plus, T::ImaginaryUnit, T::SineOf, T::Number,
          T::Degrees},
         "decimal degrees in cos and sin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TextOf(c.form), c.text);
        // Only the kinds of the tokens are compared here; digits are checked separately below.
        std::vector<T> kinds;
        for (const PracticeToken& token : SpokenOf(c.form))
            kinds.push_back(token.kind);
        EXPECT_EQ(kinds, c.tokens);
    }
    // The sign becomes a token of its own, which makes two. The value is written to two decimals,
    // and the digits on either side of the separator are kept as separate strings, 53 and 13.
    const std::vector<PracticeToken> decimal = SpokenOf(DecimalOf(-53.1301));
    ASSERT_EQ(decimal.size(), 2u);
    EXPECT_EQ(decimal[1], (PracticeToken{T::Number, "53", "13"}));
}

TEST(PolarAngles, StayExactThroughTheArithmetic)
{
    // Whole turns, 2 in multiples of π, are added or taken off until the value lies in (−1, 1]:
    // 17/12 − 2 = −7/12 and −25/3 + 8 = −1/3. The range is open at −1, so −1 becomes 1, and 12 ·
    // 1/4 = 3 also ends at 1.
    EXPECT_EQ(Principal(PiAngle(Rational(17, 12))), PiAngle(Rational(-7, 12)));
    EXPECT_EQ(Principal(PiAngle(Rational(-1))), PiAngle(Rational(1)));
    EXPECT_EQ(Principal(PiAngle(Rational(-25, 3))), PiAngle(Rational(-1, 3)));
    EXPECT_EQ(Principal(12 * PiAngle(Rational(1, 4))), PiAngle(Rational(1)));
    EXPECT_EQ(ExactCosine(Rational(2, 3)), ExactReal(Rational(-1, 2)));
    EXPECT_EQ(ExactSine(Rational(-3, 4)), ExactReal::Surd(Rational(-1, 2), 2));
    // An angle without an exact value in this arithmetic gives an empty result, not an
    // approximation.
    EXPECT_EQ(ExactCosine(Rational(1, 12)), std::nullopt);
    EXPECT_EQ(ArgumentOf(Whole(-1, 0)), PiAngle(Rational(1)));
    // −3 − √3i lies in the third quadrant: arctan(√3/3) = π/6, and half a turn back gives π/6 − π
    // = −5π/6.
    EXPECT_EQ(ArgumentOf({ExactReal(-3), ExactReal::Surd(-1, 3)}), PiAngle(Rational(-5, 6)));
    // The argument of 3 + 4i isn't one of the exact fractions of π, so overPi stays empty.
    EXPECT_FALSE(ArgumentOf(Whole(3, 4)).overPi);
}

TEST(PolarPlane, MarksTheNumbersWhereTheySitAndKeepsAFarAnswerAtTheEdge)
{
    const PracticeExercise roots = Find("polar.roots", 3, "z³ = 8i");
    const PlaneFigure figure = roots.skill->Plane(roots);
    ASSERT_EQ(figure.polygons.size(), 1u);
    ASSERT_EQ(figure.polygons[0].vertices.size(), 3u);
    // The cube roots of 8i lie on the circle of radius 2, whatever their order.
    for (const Complex& vertex : figure.polygons[0].vertices)
        EXPECT_NEAR(std::hypot(vertex.re, vertex.im), 2.0, 1e-12);
    // The first vertex is the root 2∠π/6, that is 2 cos π/6 + 2i sin π/6 = √3 + i.
    EXPECT_NEAR(figure.polygons[0].vertices[0].re, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(figure.polygons[0].vertices[0].im, 1.0, 1e-12);
    EXPECT_EQ(figure.extent, 10.0); // 8i with a margin
    // An answer far outside must not rescale the picture: the extent stays and no point is added,
    // but an arrow at the edge shows the direction, here atan2(−300, 300) = −π/4.
    const PlaneFigure far = WithTypedAnswer(figure, {300.0, -300.0});
    EXPECT_EQ(far.extent, figure.extent);
    ASSERT_TRUE(far.edgeArrow);
    EXPECT_DOUBLE_EQ(far.edgeArrow->direction, -std::numbers::pi / 4);
    EXPECT_EQ(far.points.size(), figure.points.size());
    // This starts again from the original figure, which the call before left unchanged. An answer
    // that fits is added as the last point and needs no arrow.
    const PlaneFigure near = WithTypedAnswer(figure, {1.0, 1.0});
    EXPECT_FALSE(near.edgeArrow);
    EXPECT_EQ(near.points.back().role, PlaneRole::Typed);

    const PracticeExercise argument = Find("polar.argument", 1, "arg(−1 + (√3)i)");
    const PlaneFigure arc = argument.skill->Plane(argument);
    ASSERT_EQ(arc.arcs.size(), 1u);
    // The arc has to end at the true argument 2π/3, not at the −π/3 that arctan(b/a) would give
    // for −1 + √3i.
    EXPECT_DOUBLE_EQ(arc.arcs[0].to, 2 * std::numbers::pi / 3);
    EXPECT_EQ(TextOf(arc.arcs[0].label), "2\u03c0/3");
    ASSERT_EQ(arc.segments.size(), 1u);
    // The segment ends at the number itself, whose real part is −1.
    EXPECT_NEAR(arc.segments[0].to.re, -1.0, 1e-15);
    EXPECT_EQ(arc.extent, 2.0);

    const PracticeExercise product = Find("polar.multiply", 1, "(2∠π/3)(3∠π/6)");
    const PlaneFigure turned = product.skill->Plane(product);
    // The first factor's arc, then the turn by the second's argument up to the product.
    ASSERT_EQ(turned.arcs.size(), 2u);
    // The second arc starts where the first factor's argument ends, at π/3, and turns on by π/6 to
    // the product's argument π/2.
    EXPECT_DOUBLE_EQ(turned.arcs[1].from, std::numbers::pi / 3);
    EXPECT_DOUBLE_EQ(turned.arcs[1].to, std::numbers::pi / 2);
}

TEST(PolarFamily, IsRegisteredOnceWithStableIds)
{
    std::vector<std::string> ids;
    for (const PracticeSkill* skill : PolarFamily().Skills())
        ids.emplace_back(skill->Id());
    // The whole list is compared in order, so adding, removing, renaming or moving a skill means
    // changing this test too.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"polar.argument", "polar.to-polar", "polar.to-cartesian", "polar.multiply",
                                        "polar.divide", "polar.power", "polar.roots"}));
    // Each id must also lead back, through the general lookup, to a skill with that same id, which
    // the tables in this test rely on when they name skills.
    for (const std::string& id : ids)
        EXPECT_EQ(FindPracticeSkill(id)->Id(), id);
}

} // namespace
} // namespace velmora::practice
