/*
 * Drives practice exercises from two sides: hand-written tables of typed answers, and exercises
 * generated from thousands of seeds. A table row goes through Build and Check, and its verdict and
 * named slip are compared with the row. The seeded tests call Generate instead and hold the
 * exercise against its own level, text, working, hints and answers, feeding the answers back
 * through Check as typed text. The remaining tests cover the figure for a product, the lookup of
 * skills by id, independence from the shared random source, and input that Build must refuse.
 * Levels count from 1 throughout.
 */
#include "practice/cartesian_skill_family.h"
#include "practice/exact_complex.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velmora::practice {
namespace {

// Turns the null that FindPracticeSkill gives for an unknown id into an exception carrying that
// id, so a mistyped id in a table fails by name instead of through a null dereference.
const PracticeSkill& Skill(std::string_view id)
{
    const PracticeSkill* skill = FindPracticeSkill(id);
    if (skill == nullptr)
        throw std::invalid_argument(std::string(id));
    return *skill;
}

// A real fraction p/q with a zero imaginary part, for input that Whole cannot express, such as the
// exponent 1/2.
ExactComplex Q(std::int64_t p, std::int64_t q) { return {ExactReal(Rational(p, q)), {}}; }

// One row of the answer tables. The numbers in given stand in the order Build takes them, for
// instance a, b, c for a quadratic. An empty slip is expected for a right answer, for an
// unreadable one, and for a wrong one that matches no known mistake.
struct CheckCase {
    const char* skill;
    std::vector<ExactComplex> given;
    const char* typed;
    Verdict verdict;
    std::optional<SlipKind> slip;
    const char* why;
};

// Carries the row type for TEST_P. The plain TEST of the same name further down does not clash
// with it, because GoogleTest puts the instantiation's prefix before the suite name, as in
// Operations/PracticeCheck.
class PracticeCheck : public testing::TestWithParam<CheckCase> {};

// Builds the exercise at level 1 from the row's own numbers, so nothing here depends on a random
// draw. Verdict and slip are separate EXPECTs: when both are off, one run reports both.
TEST_P(PracticeCheck, JudgesAndNamesTheSlip)
{
    const CheckCase& c = GetParam();
    const PracticeExercise exercise = Skill(c.skill).Build(1, c.given);
    const CheckResult result = exercise.Check(c.typed);
    EXPECT_EQ(result.verdict, c.verdict) << c.skill << " " << c.typed << ": " << c.why;
    EXPECT_EQ(result.slip, c.slip) << c.skill << " " << c.typed << ": " << c.why;
}

constexpr Verdict kRight = Verdict::Right;
constexpr Verdict kWrong = Verdict::Wrong;
// Compares equal to an empty optional, so a row can state the absence of a slip as explicitly as
// its presence.
constexpr std::nullopt_t kNoSlip = std::nullopt;

// (3+4i) and (1-2i) for the operations; (19-3i) : (-19+13i) = -40/53 - (19/53)i as the drill.
INSTANTIATE_TEST_SUITE_P(
    Operations, PracticeCheck,
    testing::Values(
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "4+2i", kRight, kNoSlip, "the sum"},
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "(2i + 4)", kRight, kNoSlip, "bracketed, i first"},
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "4,0+2,0i", kRight, kNoSlip, "decimal commas"},
        CheckCase{"cartesian.add",
                  {Whole(3, 4), Whole(1, -2)},
                  "4-2i",
                  kWrong,
                  SlipKind::ConjugateOfResult,
                  "the conjugate written"},
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "2+4i", kWrong, SlipKind::PartsSwapped, "swapped"},
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "5+2i", kWrong, kNoSlip, "unrelated"},
        CheckCase{"cartesian.add", {Whole(3, 4), Whole(1, -2)}, "4+2j", Verdict::Unreadable, kNoSlip, "j"},
        CheckCase{"cartesian.subtract", {Whole(3, 4), Whole(1, -2)}, "2+6i", kRight, kNoSlip, "the difference"},
        CheckCase{"cartesian.subtract",
                  {Whole(3, 4), Whole(1, -2)},
                  "2+2i",
                  kWrong,
                  SlipKind::SubtrahendImaginarySignKept,
                  "the subtrahend's sign kept"},
        CheckCase{"cartesian.multiply", {Whole(3, 4), Whole(1, -2)}, "11-2i", kRight, kNoSlip, "the product"},
        CheckCase{"cartesian.multiply",
                  {Whole(3, 4), Whole(1, -2)},
                  "-5-2i",
                  kWrong,
                  SlipKind::ISquaredAsPlusOne,
                  "i² as +1"},
        CheckCase{"cartesian.multiply",
                  {Whole(3, 4), Whole(1, -2)},
                  "3-8i",
                  kWrong,
                  SlipKind::PairwiseProduct,
                  "parts multiplied pairwise"},
        CheckCase{
            "cartesian.divide", {Whole(19, -3), Whole(-19, 13)}, "-40/53-19/53i", kRight, kNoSlip, "exact fractions"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-(80/106) - (38/106)i",
                  kRight,
                  kNoSlip,
                  "unreduced fractions are equal"},
        CheckCase{
            "cartesian.divide", {Whole(19, -3), Whole(-19, 13)}, "-0.755-0.358i", kRight, kNoSlip, "three decimals"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-0.754-0.358i",
                  kWrong,
                  kNoSlip,
                  "a third decimal off"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-755/1000-358/1000i",
                  kWrong,
                  kNoSlip,
                  "exact fractions are held exactly, not at three decimals"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-400-190i",
                  kWrong,
                  SlipKind::ConjugateProductNotDivided,
                  "the numerator alone"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-0.608+0.574i",
                  kWrong,
                  SlipKind::DivisorConjugateNotTaken,
                  "multiplied by the divisor itself"},
        CheckCase{"cartesian.divide",
                  {Whole(19, -3), Whole(-19, 13)},
                  "-1-0.231i",
                  kWrong,
                  SlipKind::PairwiseQuotient,
                  "parts divided pairwise"},
        CheckCase{"cartesian.divide",
                  {Whole(-20, -19), Whole(-8, -8)},
                  "2.438-0.062i",
                  kRight,
                  kNoSlip,
                  "39/16 - (1/16)i: ties go to even"},
        CheckCase{"cartesian.divide",
                  {Whole(-20, -19), Whole(-8, -8)},
                  "2.438-0.063i",
                  kWrong,
                  SlipKind::HalfRoundedAwayFromZero,
                  "a tie rounded away from zero"}));

// Covers the skills that take a single number. Some wrong answers stay unnamed on purpose: z
// itself given as its conjugate is wrong but matches no listed slip. For z times its conjugate, 3
// + 4i gives 9 + 16 = 25, while squaring gives 9 - 16 + 24i = -7 + 24i, so the two cannot be
// confused.
INSTANTIATE_TEST_SUITE_P(
    Parts, PracticeCheck,
    testing::Values(
        CheckCase{"cartesian.conjugate", {Whole(3, 4)}, "3-4i", kRight, kNoSlip, "the conjugate"},
        CheckCase{"cartesian.conjugate", {Whole(3, 4)}, "-3-4i", kWrong, SlipKind::ConjugateAsNegative, "-z"},
        CheckCase{"cartesian.conjugate", {Whole(3, 4)}, "3+4i", kWrong, kNoSlip, "z itself"},
        CheckCase{"cartesian.real-part", {Whole(3, 4)}, "3", kRight, kNoSlip, "Re"},
        CheckCase{"cartesian.real-part", {Whole(3, 4)}, "4", kWrong, SlipKind::RealAndImaginarySwapped, "Im for Re"},
        CheckCase{"cartesian.imaginary-part", {Whole(3, 4)}, "4", kRight, kNoSlip, "Im"},
        CheckCase{"cartesian.imaginary-part", {Whole(3, 4)}, "4i", kWrong, SlipKind::ImaginaryPartWithI, "the i kept"},
        CheckCase{
            "cartesian.imaginary-part", {Whole(3, 4)}, "3", kWrong, SlipKind::RealAndImaginarySwapped, "Re for Im"},
        CheckCase{"cartesian.imaginary-part", {Whole(3, 4)}, "3.5", kWrong, kNoSlip, "unrelated"},
        CheckCase{"cartesian.times-conjugate", {Whole(3, 4)}, "25", kRight, kNoSlip, "a² + b²"},
        CheckCase{"cartesian.times-conjugate", {Whole(3, 4)}, "25+0i", kRight, kNoSlip, "a zero imaginary part"},
        CheckCase{"cartesian.times-conjugate",
                  {Whole(3, 4)},
                  "-7+24i",
                  kWrong,
                  SlipKind::TimesConjugateAsSquare,
                  "z² for z·z̄"},
        CheckCase{"cartesian.times-conjugate", {Whole(3, 4)}, "25i", kWrong, kNoSlip, "unrelated"}));

// The exponent travels as the real part of a complex number. Negative exponents need the
// non-negative remainder: -7 leaves 1, although -7 % 4 is -3 in C++. For -7 the answer -i is also
// a value of the cycle, yet the row expects the more specific InverseOfIAsI; PowerRemainderMisread
// is expected for -1, which that slip does not explain.
INSTANTIATE_TEST_SUITE_P(
    PowersOfI, PracticeCheck,
    testing::Values(CheckCase{"cartesian.power-of-i", {Whole(-7, 0)}, "i", kRight, kNoSlip, "-7 = 4·(-2) + 1"},
                    CheckCase{"cartesian.power-of-i", {Whole(-7, 0)}, "0+1i", kRight, kNoSlip, "written in full"},
                    CheckCase{
                        "cartesian.power-of-i", {Whole(-7, 0)}, "-i", kWrong, SlipKind::InverseOfIAsI, "i⁷ for i⁻⁷"},
                    CheckCase{"cartesian.power-of-i",
                              {Whole(-7, 0)},
                              "-1",
                              kWrong,
                              SlipKind::PowerRemainderMisread,
                              "another value of the cycle"},
                    CheckCase{"cartesian.power-of-i", {Whole(-7, 0)}, "2", kWrong, kNoSlip, "not in the cycle"},
                    CheckCase{"cartesian.power-of-i", {Whole(100, 0)}, "1", kRight, kNoSlip, "100 = 4·25"},
                    CheckCase{"cartesian.power-of-i",
                              {Whole(-2, 0)},
                              "-1",
                              kRight,
                              kNoSlip,
                              "i⁻² = i²: the inverse slip gives the right answer, so it is no slip"}));

// Two numbers are needed to keep the slips apart. For 2 + 2i, the modulus is √8, the missing root
// gives 8 and the sum of magnitudes gives 4, but a² - b² would be 0. For 4 - 3i it is 16 - 9 = 7,
// so √7 or 2.646 shows that slip clearly, and the right answer is the whole number 5.
INSTANTIATE_TEST_SUITE_P(
    Modulus, PracticeCheck,
    testing::Values(
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "2√2", kRight, kNoSlip, "k√n"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "sqrt(8)", kRight, kNoSlip, "unsimplified"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "2,828", kRight, kNoSlip, "three decimals"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "2.83", kWrong, kNoSlip, "two decimals are 2.830"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "3√2", kWrong, kNoSlip, "another surd"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "8", kWrong, SlipKind::SquareRootNotTaken, "a² + b²"},
        CheckCase{"cartesian.modulus", {Whole(2, 2)}, "4", kWrong, SlipKind::SumOfPartMagnitudes, "|a| + |b|"},
        CheckCase{
            "cartesian.modulus", {Whole(4, -3)}, "√7", kWrong, SlipKind::ImaginarySquareNegative, "√(a² - b²), exact"},
        CheckCase{"cartesian.modulus",
                  {Whole(4, -3)},
                  "2.646",
                  kWrong,
                  SlipKind::ImaginarySquareNegative,
                  "√(a² - b²), at three decimals"},
        CheckCase{"cartesian.modulus", {Whole(4, -3)}, "5", kRight, kNoSlip, "a whole modulus"},
        CheckCase{"cartesian.modulus", {Whole(4, -3)}, "5-0i", kRight, kNoSlip, "a real answer written complex"}));

// Answers with two roots are separated by semicolons and match in either order, but a repeated
// root or a third value is wrong. For z² - 4z + 13 the discriminant is 16 - 52 = -36, giving 2 ±
// 3i; reading its root as -6 gives (4 ± 6)/2, hence 5 and -1. The complex case checks by sum and
// product: -3 + 3i and -2 - i add up to -5 + 2i, which is -b, and multiply to 9 - 3i, which is c.
INSTANTIATE_TEST_SUITE_P(
    Roots, PracticeCheck,
    testing::Values(
        CheckCase{"cartesian.square-root", {Whole(3, 4)}, "2+i; -2-i", kRight, kNoSlip, "both roots"},
        CheckCase{"cartesian.square-root", {Whole(3, 4)}, "(-2-i);(2+i)", kRight, kNoSlip, "in any order"},
        CheckCase{"cartesian.square-root", {Whole(3, 4)}, "2+i", kWrong, SlipKind::OnlyOneRoot, "one root"},
        CheckCase{"cartesian.square-root", {Whole(3, 4)}, "2+i;2+i", kWrong, kNoSlip, "one root twice"},
        CheckCase{"cartesian.square-root", {Whole(3, 4)}, "2+i;-2-i;0", kWrong, kNoSlip, "one too many"},
        CheckCase{"cartesian.square-root", {Whole(6, -8)}, "2√2-√2i; -2√2+√2 i", kRight, kNoSlip, "surd parts"},
        CheckCase{"cartesian.square-root",
                  {Whole(6, -8)},
                  "-2.828+1.414i;2.828-1.414i",
                  kRight,
                  kNoSlip,
                  "surd parts at three decimals"},
        CheckCase{"cartesian.square-root", {Whole(-9, 0)}, "3i;-3i", kRight, kNoSlip, "a negative radicand"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "2+3i;2-3i",
                  kRight,
                  kNoSlip,
                  "z² - 4z + 13 = 0"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "2-3i",
                  kWrong,
                  SlipKind::OnlyOneRoot,
                  "one root"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "-2+3i;-2-3i",
                  kWrong,
                  SlipKind::RootsNegated,
                  "-b taken as b"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "6.123;-2.123",
                  kWrong,
                  SlipKind::DiscriminantSignDropped,
                  "b² + 4ac = 68: 2 ± √17"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "5;-1",
                  kWrong,
                  SlipKind::RootOfNegativeAsNegative,
                  "√(-36) as -6: real roots"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(-4, 0), Whole(13, 0)},
                  "2+3i;2+3i",
                  kWrong,
                  kNoSlip,
                  "one root twice"},
        CheckCase{"cartesian.quadratic",
                  {Whole(4, 0), Whole(-7, 0), Whole(12, 0)},
                  "7/8+(√143/8)i; 7/8-(√143/8)i",
                  kRight,
                  kNoSlip,
                  "surd roots"},
        CheckCase{"cartesian.quadratic",
                  {Whole(4, 0), Whole(-7, 0), Whole(12, 0)},
                  "0.875-1.495i;0,875+1,495i",
                  kRight,
                  kNoSlip,
                  "surd roots at three decimals"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(5, -2), Whole(9, -3)},
                  "-3+3i;-2-i",
                  kRight,
                  kNoSlip,
                  "complex coefficients"},
        CheckCase{"cartesian.quadratic",
                  {Whole(1, 0), Whole(5, -2), Whole(9, -3)},
                  "3-3i;2+i",
                  kWrong,
                  SlipKind::RootsNegated,
                  "complex coefficients, -b as b"}));

// The first root is readable and the second uses j. The j is the ninth character of the whole text
// counted from 1, so the position does not restart after the semicolon.
TEST(PracticeCheck, AnUnreadableAnswerSaysWhere)
{
    const PracticeExercise exercise = Skill("cartesian.square-root").Build(1, {Whole(3, 4)});
    const CheckResult result = exercise.Check("2+i; -2-j");
    EXPECT_EQ(result.verdict, Verdict::Unreadable);
    // Must stop the test here when there is no error, because the next two lines dereference it.
    ASSERT_TRUE(result.reading.error);
    EXPECT_EQ(result.reading.error->problem, ReadProblem::ImaginaryUnitIsI);
    EXPECT_EQ(result.reading.error->position, 9u);
    EXPECT_FALSE(result.slip);
}

// ---- Over many seeds, for every skill and level.

bool IsReduced(const ExactReal& x)
{
    const Rational& q = x.Coefficient();
    // The gcd ignores signs, and gcd(0, d) is d, so zero passes only as 0/1, and the last
    // condition also ties it to radicand 1. The test for a radicand of at least 1 comes before the
    // square factor is sought, so that function sees positive input. 1·√8 fails, since 8 still
    // contains the square 4.
    return q.Denominator() > 0 && std::gcd(q.Numerator(), q.Denominator()) == 1 && x.Radicand() >= 1
        && LargestSquareFactorRoot(x.Radicand()) == 1 && (!q.IsZero() || x.Radicand() == 1);
}

bool IsReduced(const ExactComplex& z) { return IsReduced(z.re) && IsReduced(z.im); }

// Every whole number written in the question, numerators and denominators alike.
void ShownNumbers(const Expr& expr, std::vector<std::int64_t>& out)
{
    // Signs are kept, so the caller has to compare magnitudes. A whole number also contributes its
    // denominator 1, which does no harm under an upper bound; a radicand is added only for a surd,
    // as for 2√3, which yields 2, 1 and 3.
    const auto add = [&out](const ExactReal& x) {
        out.push_back(x.Coefficient().Numerator());
        out.push_back(x.Coefficient().Denominator());
        if (!x.IsRational())
            out.push_back(x.Radicand());
    };
    // A plain number is real, so its imaginary part is not looked at.
    if (expr.kind == ExprKind::Number)
        add(expr.value.re);
    if (expr.kind == ExprKind::ComplexNumber) {
        add(expr.value.re);
        add(expr.value.im);
    }
    // Descends into nested operands, so numbers deep inside a fraction or a root count too. A node
    // without operands ends the recursion.
    for (const Expr& operand : expr.operands)
        ShownNumbers(operand, out);
}

// Writes six decimals with a point, whatever the locale, because to_chars ignores it. That is more
// than the three decimals at which answers are compared, so Check has to do the rounding itself.
// The 64 characters leave room for 56 digits before the point, after the sign, the point and the
// decimals.
std::string DecimalText(double x)
{
    std::array<char, 64> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, 6).ptr;
    return std::string(text.data(), end);
}

// Writes answers as a learner could type them, joined by semicolons. The decimal form puts the
// imaginary part in brackets so that a negative one can follow the plus sign: 7/8 - (√143/8)i
// becomes 0.875000+(-1.494783)i. The exact form goes through the same TextOf that renders
// questions.
std::string AnswersAsText(const std::vector<ExactComplex>& answers, bool decimal)
{
    std::string text;
    for (const ExactComplex& answer : answers) {
        if (!text.empty())
            text += "; ";
        if (decimal)
            text += DecimalText(answer.re.ToDouble()) + "+(" + DecimalText(answer.im.ToDouble()) + ")i";
        else
            text += TextOf(Cx(answer));
    }
    return text;
}

// Parameter of the seeded tests. The skill is not owned and has to outlive the test run, since
// GoogleTest keeps these values from registration until the tests have finished.
struct SkillLevel {
    const PracticeSkill* skill;
    int level;
};

// Named by the skill's id: by default GoogleTest writes the pointer's bytes into the name that
// ctest lists, which would change from one build to the next.
void PrintTo(const SkillLevel& skillLevel, std::ostream* out)
{
    *out << skillLevel.skill->Id() << " level " << skillLevel.level;
}

// The Cartesian family's skills, whose answers are a + bi; the polar family's seeds are
// checked by its own answer forms in practice_polar_test.cpp.
std::vector<SkillLevel> EverySkillLevel()
{
    // Levels are numbered from 1 up to and including the size of Levels(), the numbering that
    // Generate and Build expect.
    std::vector<SkillLevel> all;
    for (const PracticeSkill* skill : CartesianFamily().Skills())
        for (int level = 1; level <= static_cast<int>(skill->Levels().size()); ++level)
            all.push_back({skill, level});
    return all;
}

class PracticeSeeds : public testing::TestWithParam<SkillLevel> {};

// Applies per skill and level. The test of roots and quadratics uses the same number for its own
// loop.
constexpr std::uint32_t kSeeds = 3000;

// Checks a generated exercise for consistency with itself, without any table of expected values.
// The ASSERTs leave the test at the first exercise that fails, so one fault is not reported
// thousands of times.
TEST_P(PracticeSeeds, KeepTheLevelAndAgreeWithThemselves)
{
    const auto [skill, level] = GetParam();
    // The level counts from 1 but the list from 0, hence the subtraction.
    const PracticeLevel bounds = skill->Levels()[static_cast<std::size_t>(level - 1)];
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        // A new engine per seed makes an exercise depend on its seed alone, not on how many
        // numbers the earlier exercises consumed.
        std::mt19937 random(seed);
        const PracticeExercise exercise = skill->Generate(level, random);
        // Adds the skill, the level and the question to any failure in this pass of the loop,
        // since the assertions below do not name them.
        SCOPED_TRACE(std::string(skill->Id()) + " level " + std::to_string(level) + ": " + exercise.text);

        // The level limits what the learner sees, so the numbers are collected from the question's
        // expression rather than from the given values.
        std::vector<std::int64_t> shown;
        ShownNumbers(exercise.question, shown);
        for (const std::int64_t n : shown)
            ASSERT_LE(n < 0 ? -n : n, bounds.largestShown);
        // Where the level excludes zero parts, a given number such as 3 or 4i is not allowed; both
        // parts must be present.
        if (!bounds.zeroParts) {
            for (const ExactComplex& given : exercise.given)
                ASSERT_TRUE(!given.re.IsZero() && !given.im.IsZero());
        }
        // The stored text and speech have to equal what the question's expression yields, so that
        // reading and hearing the exercise cannot drift apart.
        ASSERT_EQ(exercise.text, TextOf(exercise.question));
        ASSERT_EQ(exercise.spoken, SpokenOf(exercise.question));
        // A number token needs its digits in whole; an empty one would leave a gap in the spoken
        // question.
        for (const PracticeToken& token : exercise.spoken)
            ASSERT_TRUE(token.kind != PracticeTokenKind::Number || !token.whole.empty());

        // Without this, the loop over the answers would pass on an empty list without checking
        // anything.
        ASSERT_FALSE(exercise.answers.empty());
        for (const ExactComplex& answer : exercise.answers)
            ASSERT_TRUE(IsReduced(answer));

        // The working has to end in a Result line with the same values as the answers, in the same
        // order, because the vectors are compared element by element. The check for an empty list
        // must come first, as back() needs an element.
        const PracticeWorking working = exercise.Working();
        ASSERT_FALSE(working.lines.empty());
        ASSERT_EQ(working.lines.back().step, StepKind::Result);
        ASSERT_EQ(working.lines.back().values, exercise.answers);
        // Intermediate values must be in lowest terms as well, not just the final ones.
        for (const WorkingLine& line : working.lines)
            for (const ExactComplex& value : line.values)
                ASSERT_TRUE(IsReduced(value));

        // The hint is optional, but where there is one it must not give the solution away: it may
        // equal neither the last line of the working nor any single answer.
        if (exercise.hints.firstStep) {
            ASSERT_NE(*exercise.hints.firstStep, working.lines.back().form);
            for (const ExactComplex& answer : exercise.answers)
                ASSERT_NE(*exercise.hints.firstStep, Cx(answer));
        }

        // Closes the circle: the exercise's own answers, typed exactly and as decimals, must be
        // read and judged right. For two roots this also exercises the splitting and matching.
        ASSERT_EQ(exercise.Check(AnswersAsText(exercise.answers, false)).verdict, Verdict::Right);
        ASSERT_EQ(exercise.Check(AnswersAsText(exercise.answers, true)).verdict, Verdict::Right);
    }
}

// Two separate engines start from the same seed, so a difference in text means that Generate takes
// something other than the engine into account. The order in which the two calls run does not
// matter, as they share no engine.
TEST_P(PracticeSeeds, AreTheSameForTheSameSeed)
{
    const auto [skill, level] = GetParam();
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        std::mt19937 first(seed);
        std::mt19937 second(seed);
        ASSERT_EQ(skill->Generate(level, first).text, skill->Generate(level, second).text);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySkill, PracticeSeeds, testing::ValuesIn(EverySkillLevel()),
                         [](const testing::TestParamInfo<SkillLevel>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the id's dots and hyphens are replaced:
                             // cartesian.real-part at level 2 becomes cartesian_real_part_level2.
                             std::string name(param.param.skill->Id());
                             for (char& c : name)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return name + "_level" + std::to_string(param.param.level);
                         });

TEST(PracticePlane, DrawsAProductAsTheFirstFactorTurnedAndScaled)
{
    // (2 + i)(1 - i) = 3 - i: the turn from arg(2 + i) by arg(1 - i) = -π/4, clockwise.
    const PracticeSkill& multiply = *FindPracticeSkill("cartesian.multiply");
    const PracticeExercise product = multiply.Build(1, {{2, 1}, {1, -1}});
    const PlaneFigure figure = multiply.Plane(product);
    // The counts are asserted before the elements are indexed.
    ASSERT_EQ(figure.points.size(), 3u);
    ASSERT_EQ(figure.segments.size(), 3u);
    EXPECT_EQ(figure.segments[2].to.re, 3.0);
    EXPECT_EQ(figure.segments[2].to.im, -1.0);
    ASSERT_EQ(figure.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(figure.arcs[0].from, std::atan2(1.0, 2.0));
    // The negative difference is what makes the arc run clockwise. The angles add up as arguments
    // do in a product: about 0.4636 - 0.7854 = -0.3218, which is the direction of 3 - i. The
    // comparison with atan2 below needs a small tolerance because the two routes may round
    // differently.
    EXPECT_DOUBLE_EQ(figure.arcs[0].to - figure.arcs[0].from, -0x1.921fb54442d18p-1);
    // It ends on the product's own direction, inside the shorter of the two segments.
    EXPECT_NEAR(figure.arcs[0].to, std::atan2(-1.0, 3.0), 1e-15);
    // The factor 2 + i has length √5 and the product √10, so the radius is 0.6 of the shorter one,
    // about 1.34.
    EXPECT_DOUBLE_EQ(figure.arcs[0].radius, 0.6 * std::sqrt(5.0));
    EXPECT_EQ(TextOf(figure.arcs[0].label), "arg(1 \u2212 i)");
    EXPECT_EQ(figure.extent, 5.0);

    // A sum keeps its plain points.
    const PracticeSkill& add = *FindPracticeSkill("cartesian.add");
    const PlaneFigure sum = add.Plane(add.Build(1, {{2, 1}, {1, -1}}));
    EXPECT_TRUE(sum.segments.empty());
    EXPECT_TRUE(sum.arcs.empty());
    EXPECT_EQ(sum.points.size(), 3u);
}

// Puts the answers back into the problem with exact arithmetic, so no tolerance can hide a wrong
// surd. Both skills must also give two different roots.
TEST(PracticeSeeds, RootsSquareBackAndQuadraticsAreSolvedExactly)
{
    const PracticeSkill& roots = Skill("cartesian.square-root");
    const PracticeSkill& quadratics = Skill("cartesian.quadratic");
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        for (int level = 1; level <= 3; ++level) {
            // One engine feeds both skills in turn, so the quadratic drawn for a seed depends on
            // how much the root exercise consumed. Swapping the two calls would test other
            // exercises.
            std::mt19937 random(seed);
            const PracticeExercise root = roots.Generate(level, random);
            ASSERT_EQ(root.answers.size(), 2u);
            ASSERT_NE(root.answers[0], root.answers[1]);
            for (const ExactComplex& answer : root.answers)
                ASSERT_EQ(answer * answer, root.given[0]) << root.text;

            const PracticeExercise quadratic = quadratics.Generate(level, random);
            // References into the exercise, valid for this pass of the loop, in the order a, b, c.
            const ExactComplex& a = quadratic.given[0];
            const ExactComplex& b = quadratic.given[1];
            const ExactComplex& c = quadratic.given[2];
            ASSERT_EQ(quadratic.answers.size(), 2u);
            ASSERT_NE(quadratic.answers[0], quadratic.answers[1]);
            // The surds must cancel exactly. For 4z² - 7z + 12 and z = 7/8 + (√143/8)i, the real
            // parts are -47/8 - 49/8 + 12 = 0 and the imaginary parts 7√143/8 - 7√143/8 = 0.
            for (const ExactComplex& z : quadratic.answers)
                ASSERT_TRUE(IsZero((a * z * z) + (b * z) + c)) << quadratic.text;
            // Below level 3 the coefficients are real and the second answer is the conjugate of
            // the first; as the two differ, the roots are not real. At level 3, b or c must have
            // an imaginary part.
            if (level < 3) {
                ASSERT_EQ(quadratic.answers[1], Conjugate(quadratic.answers[0])) << quadratic.text;
                ASSERT_TRUE(a.im.IsZero() && b.im.IsZero() && c.im.IsZero());
            } else {
                ASSERT_FALSE(b.im.IsZero() && c.im.IsZero()) << quadratic.text;
            }
        }
    }
}

// Levels 1 and 2 promise roots such as 2 + i, and level 3 promises one with a part that is not
// whole, such as 2√2 - √2i. Looking at the first root is enough, because the other square root is
// its negative.
TEST(PracticeSeeds, LevelsWithWholeRootsComeFirst)
{
    const PracticeSkill& roots = Skill("cartesian.square-root");
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        std::mt19937 random(seed);
        for (int level = 1; level <= 3; ++level) {
            const ExactComplex root = roots.Generate(level, random).answers[0];
            const bool whole = root.re.IsRational() && root.re.Coefficient().IsWhole() && root.im.IsRational()
                && root.im.Coefficient().IsWhole();
            ASSERT_EQ(whole, level < 3);
        }
    }
}

// Takes the first word after a known seed, seeds again, generates an exercise for each listed
// skill and level, and then expects that same first word. A single draw from the shared source in
// between would move it on and change the word.
TEST(PracticeSeeds, NeverDrawFromTheDrillsRandomSource)
{
    SeedRandom(1234);
    const std::uint32_t expected = NextRandomWord();
    SeedRandom(1234);
    std::mt19937 random(99);
    for (const SkillLevel& skillLevel : EverySkillLevel())
        skillLevel.skill->Generate(skillLevel.level, random);
    EXPECT_EQ(NextRandomWord(), expected);
}

TEST(PracticeFamilies, EverySkillIsFoundByItsOneId)
{
    std::set<std::string_view> ids;
    for (const SkillFamily* family : PracticeFamilies()) {
        for (const PracticeSkill* skill : family->Skills()) {
            EXPECT_TRUE(ids.insert(skill->Id()).second) << skill->Id();
            EXPECT_EQ(FindPracticeSkill(skill->Id()), skill);
            // The prefix is cut with its dot, so cartesian.add passes while an id that merely
            // begins with the family's letters does not. An id shorter than the prefix fails the
            // comparison, since substr from 0 cannot throw.
            EXPECT_EQ(skill->Id().substr(0, family->Id().size() + 1), std::string(family->Id()) + ".");
            // The test names above depend on this alphabet: they replace just dots and hyphens, so
            // another special character would produce a name GoogleTest rejects.
            for (const char c : skill->Id())
                EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '.' || c == '-') << skill->Id();
            EXPECT_FALSE(skill->Levels().empty());
        }
    }
    EXPECT_EQ(ids.size(), 19u); // 12 Cartesian skills, 7 polar ones
    EXPECT_EQ(FindPracticeSkill("cartesian.nothing"), nullptr);
}

// Numbers that yield no exercise raise invalid_argument, while a level that does not exist raises
// out_of_range. The cases are a zero divisor, a square root whose parts would need nested roots
// because |1 + i| = √2 is irrational, the equation z² - 4 = 0 with its real roots ±2, and the
// exponent 1/2.
TEST(PracticeBuild, RefusesNumbersWithoutAnExercise)
{
    EXPECT_THROW(Skill("cartesian.divide").Build(1, {Whole(1, 1), Whole(0, 0)}), std::invalid_argument);
    EXPECT_THROW(Skill("cartesian.square-root").Build(1, {Whole(1, 1)}), std::invalid_argument);
    EXPECT_THROW(Skill("cartesian.quadratic").Build(1, {Whole(1, 0), Whole(0, 0), Whole(-4, 0)}),
                 std::invalid_argument);
    EXPECT_THROW(Skill("cartesian.add").Build(9, {Whole(1, 1), Whole(1, 1)}), std::out_of_range);
    EXPECT_THROW(Skill("cartesian.power-of-i").Build(1, {Q(1, 2)}), std::invalid_argument);
}

} // namespace
} // namespace velmora::practice
