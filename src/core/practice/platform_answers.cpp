/*
 * Turns an exercise's exact answers into the ordered three-decimal pairs a numerical question asks
 * for. PlatformCanAsk has to hold before PlatformAnswers is used.
 */
#include "platform_answers.h"

#include "three_decimal_rounding.h"

#include <algorithm>

namespace velmora::practice {

namespace {

// Exercises' numbers are small, so every part has a three-decimal value.
double AtThreeDecimals(const ExactReal& part) { return RoundedToThreeDecimals(part.ToDouble()).value_or(0.0) + 0.0; }

} // namespace

bool PlatformCanAsk(const PracticeExercise& exercise)
{
    // A polar answer without a Cartesian partner makes the counts differ, which rules the exercise
    // out.
    return !exercise.answers.empty() && exercise.answerForms.empty()
        && (exercise.polarAnswers.empty() || exercise.polarAnswers.size() == exercise.answers.size());
}

std::vector<PlatformAnswer> PlatformAnswers(const PracticeExercise& exercise)
{
    std::vector<ExactComplex> answers = exercise.answers;
    // Sorted before rounding, so 0.1231 still comes before 0.1234 although both end up as 0.123.
    std::sort(answers.begin(), answers.end(), [](const ExactComplex& l, const ExactComplex& r) {
        const double lre = l.re.ToDouble();
        const double rre = r.re.ToDouble();
        return lre != rre ? lre < rre : l.im.ToDouble() < r.im.ToDouble();
    });
    std::vector<PlatformAnswer> rounded;
    for (const ExactComplex& answer : answers)
        rounded.push_back({AtThreeDecimals(answer.re), AtThreeDecimals(answer.im)});
    return rounded;
}

bool AsksForOneReal(const PracticeExercise& exercise)
{
    return exercise.answers.size() == 1 && exercise.answers.front().im.IsZero();
}

} // namespace velmora::practice
