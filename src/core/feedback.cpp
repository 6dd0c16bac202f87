/*
 * Works out the exercise's steps first, because classifying an answer's slips needs both them and
 * the reading.
 */
#include "feedback.h"

namespace velmora {

Feedback FeedbackOf(const Exercise& exercise, std::optional<std::string_view> answer)
{
    Feedback feedback{WorkingOf(exercise), std::nullopt, std::nullopt, {}};
    if (answer) {
        feedback.reading = ReadAnswer(*answer, exercise.solution);
        feedback.slips = ClassifySlips(feedback.working, *feedback.reading);
        // Calling front() on an empty vector would be undefined.
        if (!feedback.slips.empty())
            feedback.slip = feedback.slips.front();
    }
    return feedback;
}

} // namespace velmora
