#pragma once

#include "answer_reading.h"
#include "question.h"
#include "slip.h"
#include "working.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// All that explains one exercise's verdict, worked out once for every view of it.
struct Feedback {
    Working working;
    // How the answer was read; none for an exercise left without an answer.
    std::optional<AnswerReading> reading;
    // The known wrong method that gives the answer; none for no answer, a right one or an
    // answer that no slip gives.
    std::optional<Slip> slip;
    // Every known wrong method that gives the answer, `slip` first: where two give it, as the
    // divisor's conjugate not taken and the parts swapped do whenever a = b, both are true.
    std::vector<Slip> slips;
};

// The feedback on `answer`, the answer field's text (UTF-8), to `exercise`; `answer` none
// where the exercise was left unanswered. Needs what WorkingOf needs; throws only
// std::bad_alloc.
Feedback FeedbackOf(const Exercise& exercise, std::optional<std::string_view> answer);

} // namespace velmora
