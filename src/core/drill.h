#pragma once

#include "complex.h"
#include "drill_record.h"
#include "question.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// Where a drill stands.
enum class DrillPhase {
    BeforeFirst,  // no exercise yet: the operator set may change
    ExerciseOpen, // an exercise is shown and not judged yet
    Solved,       // the exercise shown was judged
};

// How a score reads at a glance.
enum class ScoreBand {
    Low,    // below 50 %
    Middle, // from 50 % to below 60 %
    High,   // from 60 %
};

// A drill's score: `percent` is correct · 100 / asked, rounded down.
struct Score {
    std::int32_t asked = 0;
    std::int32_t correct = 0;
    std::int32_t percent = 0;
    ScoreBand band = ScoreBand::Low;

    friend bool operator==(const Score&, const Score&) = default;
};

// The score of `correct` answers out of `asked` exercises; none for fewer than five
// exercises, which say too little to be scored. Needs 0 <= correct <= asked.
std::optional<Score> ScoreOf(std::int32_t asked, std::int32_t correct) noexcept;

// The drill's rules: its phase, the operator set, the counts, the exercise shown and the
// exercises so far, or those of the drill that Evaluate ended last. The exercises come from
// GenerateQuestion, one call a StartOrNext, so that the random source gives the same drill
// for the same seed.
class Drill {
public:
    DrillPhase Phase() const { return phase_; }
    // Whether an exercise has been shown since the start or the last Evaluate.
    bool Running() const { return phase_ != DrillPhase::BeforeFirst; }

    // Takes the operators of `ops`, the first `count` slots, for the drill about to begin;
    // ignored while one runs.
    void Choose(std::int32_t count, const OperatorSlots& ops);
    std::int32_t OperatorCount() const { return opCount_; }
    const OperatorSlots& Operators() const { return ops_; }
    // Whether StartOrNext can draw: at least one operator is chosen.
    bool CanDraw() const { return opCount_ > 0; }

    // Draws the next exercise and shows it: the first of a new drill, which forgets the
    // exercises of the last one, or the next, leaving the one shown judged or not. Needs
    // CanDraw().
    const DrillRecord& StartOrNext();

    // Judges `answer`, the answer field's text (UTF-8), against the exercise shown, as
    // CheckAnswer does: true when it is right, which counts it. The exercise's Solution is
    // then rounded to three decimals, as CheckAnswer leaves it.
    bool Solve(std::string_view answer);

    // Ends the drill: its score where it has one, and the counts back to zero. The exercises
    // stay to be reviewed, and so do the operator set and the last exercise.
    std::optional<Score> Evaluate();

    std::int32_t Asked() const { return asked_; }
    std::int32_t Correct() const { return correct_; }
    // The exercise shown last as GenerateQuestion wrote it, and its Solution: exact until it is
    // judged, then to three decimals. Empty and 0 before the first.
    const std::string& Question() const { return question_; }
    const Complex& Solution() const { return solution_; }

    const std::vector<DrillRecord>& Records() const { return records_; }
    // Whether the record at `index` is the exercise shown, not judged yet. Its result and its
    // steps are not to be shown: they would stand in for the work.
    bool IsOpen(std::size_t index) const;

private:
    DrillPhase phase_ = DrillPhase::BeforeFirst;
    std::int32_t opCount_ = 0;
    OperatorSlots ops_{};
    std::int32_t asked_ = 0;
    std::int32_t correct_ = 0;
    std::string question_;
    Complex solution_;
    std::vector<DrillRecord> records_;
};

} // namespace velmora
