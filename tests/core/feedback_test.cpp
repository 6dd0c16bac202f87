#include "complex.h"
#include "feedback.h"
#include "question.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace velmora {
namespace {

// (19-3i) : (-19+13i) = -40/53 - (19/53)i, about -0.755-0.358i.
Exercise Quotient()
{
    Exercise exercise;
    exercise.question = "(19-3i) : (-19+13i)";
    exercise.op = Operation::Division;
    exercise.z1 = {19, -3};
    exercise.z2 = {-19, 13};
    exercise.solution = exercise.z1 / exercise.z2;
    return exercise;
}

struct FeedbackCase {
    std::optional<std::string_view> answer;
    bool read;
    bool right;
    std::optional<Slip> slip;
    const char* why;
};

TEST(FeedbackOf, ReadsAndNamesTheSlipOnce)
{
    const FeedbackCase cases[] = {
        {std::nullopt, false, false, std::nullopt, "left without an answer: nothing read"},
        {"-0.755-0.358i", true, true, std::nullopt, "right: no slip"},
        {"-1-0.231i", true, false, Slip::PairwiseQuotient, "the parts divided pairwise"},
        {"-400-190i", true, false, Slip::ConjugateProductNotDivided, "the numerator alone"},
        {"abc", true, false, std::nullopt, "not a number names no slip"},
        {"", true, false, std::nullopt, "an empty answer is read, as 0"},
    };
    const Exercise exercise = Quotient();
    for (const FeedbackCase& c : cases) {
        const Feedback feedback = FeedbackOf(exercise, c.answer);
        EXPECT_EQ(feedback.working.result.re, exercise.solution.re) << c.why;
        EXPECT_EQ(feedback.working.result.im, exercise.solution.im) << c.why;
        ASSERT_EQ(feedback.reading.has_value(), c.read) << c.why;
        if (c.read) {
            EXPECT_EQ(feedback.reading->right, c.right) << c.why;
        }
        EXPECT_EQ(feedback.slip, c.slip) << c.why;
    }
}

} // namespace
} // namespace velmora
