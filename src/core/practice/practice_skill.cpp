/*
 * Marks a typed answer against an exercise's answers, names the wrong method behind a miss,
 * searches for exercises that bring a given slip out, and places an exercise on the plane. Right
 * answers are judged by IsEquivalent, but slip answers exist only as doubles and are matched at
 * three decimals. The exercises and slips come from the concrete skill through Generate and Slips.
 * Check and Expose use the same test for a slip that coincides with the right answers, so a slip
 * counts as shown only where Check could name it. An exercise calls back through its skill
 * pointer, so the skill must outlive it.
 */
#include "practice_skill.h"

#include "equivalence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace velmora::practice {

namespace {

// Whether the answers and the values pair up one to one by `same`, in some order. Lists
// hold one or two numbers, so trying every order is cheap.
template <typename Value, typename Same>
bool PairsUp(const std::vector<AnswerNumber>& answers, const std::vector<Value>& values, Same same)
{
    if (answers.size() != values.size())
        return false;
    // Starting from sorted indices lets next_permutation reach every order before it returns
    // false: for two values, {0, 1} and then {1, 0}. Permuting indices uses each value once, so 2,
    // 2 does not pair with 2, 3. Two empty lists pair up.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    do {
        bool all = true;
        for (std::size_t a = 0; a < answers.size() && all; ++a)
            all = same(answers[a], values[order[a]]);
        if (all)
            return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

bool AnyEquivalent(const AnswerNumber& answer, const std::vector<ExactComplex>& references)
{
    for (const ExactComplex& reference : references)
        if (IsEquivalent(answer, reference))
            return true;
    return false;
}

} // namespace

CheckResult PracticeSkill::Check(const PracticeExercise& exercise, std::string_view typed) const
{
    CheckResult result;
    result.reading = ReadPracticeAnswer(typed);
    if (result.reading.error) {
        result.verdict = Verdict::Unreadable;
        return result;
    }
    const std::vector<AnswerNumber>& numbers = result.reading.numbers;
    if (PairsUp(numbers, exercise.answers, IsEquivalent)) {
        result.verdict = Verdict::Right;
        return result;
    }
    // Set before the slip search, so each return below carries Wrong and only the named slip
    // differs.
    result.verdict = Verdict::Wrong;

    std::vector<Complex> right;
    for (const ExactComplex& answer : exercise.answers)
        right.push_back(ToComplex(answer));
    const auto agrees = [](const AnswerNumber& answer, const Complex& value) {
        return AgreesAtThreeDecimals(answer, value);
    };
    // The first match wins, so the order of Slips() decides which name is given when two slips
    // yield the same numbers.
    for (const SlipValue& slip : Slips(exercise)) {
        std::vector<AnswerNumber> slipAsAnswer;
        for (const Complex& value : slip.answers)
            slipAsAnswer.push_back({{false, {}, value.re}, {false, {}, value.im}});
        // A slip that happens to give the right answers is no slip here.
        if (PairsUp(slipAsAnswer, right, agrees))
            continue;
        if (PairsUp(numbers, slip.answers, agrees)) {
            result.slip = slip.slip;
            return result;
        }
    }
    if (exercise.answers.size() == 2 && numbers.size() == 1 && AnyEquivalent(numbers.front(), exercise.answers))
        result.slip = SlipKind::OnlyOneRoot;
    return result;
}

std::optional<PracticeExercise> PracticeSkill::Expose(SlipKind slip, int level, std::mt19937& random) const
{
    std::optional<PracticeExercise> best;
    double bestDistance = 0.0;
    // All draws are made even after a good one is found. The strict comparison below keeps the
    // earliest of equals and never accepts a distance of 0, which is how an unshown slip ends as
    // nullopt.
    for (int draw = 0; draw < kExposeDraws; ++draw) {
        PracticeExercise exercise = Generate(level, random);
        std::vector<Complex> right;
        for (const ExactComplex& answer : exercise.answers)
            right.push_back(ToComplex(answer));
        // The farthest from the nearest right answer, summed over the slip's answers.
        const auto distance = [&right](const std::vector<Complex>& answers) {
            // For right answers 1 ± 2i and slip answers −1 ± 2i, each slip value lies 2 from its
            // nearest right answer, so the sum is 4.
            double sum = 0.0;
            for (const Complex& value : answers) {
                double nearest = std::numeric_limits<double>::infinity();
                for (const Complex& r : right)
                    nearest = std::min(nearest, std::hypot(value.re - r.re, value.im - r.im));
                sum += nearest;
            }
            return sum;
        };
        double shown = 0.0;
        // Check recognises OnlyOneRoot by itself, without Slips(), so it is measured here as the
        // gap between the roots: 2 ± 3i gives 6.
        if (slip == SlipKind::OnlyOneRoot && right.size() == 2) {
            shown = std::hypot(right[0].re - right[1].re, right[0].im - right[1].im);
        } else {
            for (const SlipValue& value : Slips(exercise)) {
                if (value.slip != slip)
                    continue;
                std::vector<AnswerNumber> asAnswer;
                for (const Complex& z : value.answers)
                    asAnswer.push_back({{false, {}, z.re}, {false, {}, z.im}});
                const auto agrees = [](const AnswerNumber& a, const Complex& z) { return AgreesAtThreeDecimals(a, z); };
                if (!PairsUp(asAnswer, right, agrees))
                    shown = distance(value.answers);
                break;
            }
        }
        if (shown > bestDistance) {
            bestDistance = shown;
            best = std::move(exercise);
        }
    }
    return best;
}

PlaneFigure PracticeSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure;
    std::vector<Complex> marks;
    for (const ExactComplex& z : exercise.given)
        figure.points.push_back({ToComplex(z), PlaneRole::Given, Cx(z)});
    for (const ExactComplex& z : exercise.answers)
        figure.points.push_back({ToComplex(z), PlaneRole::Answer, Cx(z)});
    for (const PlanePoint& point : figure.points)
        marks.push_back(point.at);
    figure.extent = FittedExtent(marks);
    return figure;
}

CheckResult PracticeExercise::Check(std::string_view typed) const { return skill->Check(*this, typed); }

PracticeWorking PracticeExercise::Working() const { return skill->Working(*this); }

std::int32_t DrawBelow(std::mt19937& random, std::int32_t n)
{
    // With u below 2^32 and n below 2^31 the product fits in 64 bits, and its high half stays
    // below n. For u = 2^31 and n = 5 the shift turns 2.5 into 2.
    const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(random())} * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(product >> 32);
}

std::int32_t DrawBetween(std::mt19937& random, std::int32_t lowest, std::int32_t highest)
{
    // The added 1 makes highest reachable: 1 to 5 draws 0 to 4 and shifts it up. The span must be
    // at least 1 and fit in 32 bits.
    return lowest + DrawBelow(random, highest - lowest + 1);
}

} // namespace velmora::practice
