/*
 * Keeps a drill's counts and records in step with its phase. StartOrNext draws an exercise and
 * appends its record, Solve judges the newest one, and Evaluate scores and resets the counts but
 * leaves the records for the next StartOrNext to clear.
 */
#include "drill.h"

#include "answer.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace {

constexpr std::int32_t kFewestScored = 5;
constexpr std::int32_t kLowBelow = 50;
constexpr std::int32_t kMiddleBelow = 60;

} // namespace

std::optional<Score> ScoreOf(std::int32_t asked, std::int32_t correct) noexcept
{
    if (asked < kFewestScored)
        return std::nullopt;
    // The 64-bit product cannot overflow, and the division truncates: 5 of 9 gives 55, so Middle.
    const auto percent = static_cast<std::int32_t>(std::int64_t{correct} * 100 / asked);
    const ScoreBand band = percent < kLowBelow ? ScoreBand::Low
        : percent < kMiddleBelow               ? ScoreBand::Middle
                                               : ScoreBand::High;
    return Score{asked, correct, percent, band};
}

void Drill::Choose(std::int32_t count, const OperatorSlots& ops)
{
    if (Running())
        return;
    opCount_ = count;
    ops_ = ops;
}

const DrillRecord& Drill::StartOrNext()
{
    if (!Running())
        records_.clear();
    ++asked_;
    Exercise exercise = GenerateQuestion(opCount_, ops_);
    question_ = exercise.question;
    solution_ = exercise.solution;
    // The copies above must precede this move. The record keeps the exact solution, while
    // CheckAnswer rounds only solution_.
    records_.push_back({.number = asked_, .exercise = std::move(exercise), .answer = {}});
    phase_ = DrillPhase::ExerciseOpen;
    return records_.back();
}

bool Drill::Solve(std::string_view answer)
{
    const bool right = CheckAnswer(answer, solution_);
    if (right)
        ++correct_;
    if (!records_.empty())
        records_.back().answer = std::string(answer);
    if (Running())
        phase_ = DrillPhase::Solved;
    return right;
}

std::optional<Score> Drill::Evaluate()
{
    const std::optional<Score> score = ScoreOf(asked_, correct_);
    asked_ = 0;
    correct_ = 0;
    phase_ = DrillPhase::BeforeFirst;
    return score;
}

bool Drill::IsOpen(std::size_t index) const
{
    // The size comparison comes before the subscript, so an empty list or a large index is never
    // accessed.
    return Running() && index + 1 == records_.size() && !records_[index].answer;
}

} // namespace velmora
