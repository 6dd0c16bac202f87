#include "feedback.h"

namespace velmora {

Feedback FeedbackOf(const Exercise& exercise, std::optional<std::string_view> answer)
{
    Feedback feedback{WorkingOf(exercise), std::nullopt, std::nullopt};
    if (answer) {
        feedback.reading = ReadAnswer(*answer, exercise.solution);
        feedback.slip = ClassifySlip(feedback.working, *feedback.reading);
    }
    return feedback;
}

} // namespace velmora
