#pragma once

#include "plane_figure.h"
#include "practice_exercise.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace velmora::practice {

// What a level allows: every whole number shown in the question (each part of each given
// number, an exponent, a coefficient, a numerator or denominator) has a magnitude of at
// most largestShown, and a part of a given number is 0 only when zeroParts (always set
// where the given numbers are real: an exponent, real coefficients).
struct PracticeLevel {
    std::int64_t largestShown = 0;
    bool zeroParts = false;
};

// A skill: one kind of exercise at levels 1..Levels().size(), harder as they rise.
// Generation draws only from the random source passed in, by whole 32-bit outputs (no
// standard distributions), so a seed gives the same exercises on every machine.
class PracticeSkill {
public:
    virtual ~PracticeSkill() = default;

    // Stable ASCII, "family.skill" ("cartesian.multiply"): saved and typed on the command line.
    virtual std::string_view Id() const = 0;
    virtual std::vector<PracticeLevel> Levels() const = 0;
    // An exercise of the level, 1 <= level <= Levels().size() (std::out_of_range otherwise).
    virtual PracticeExercise Generate(int level, std::mt19937& random) const = 0;
    // The exercise of this level with these given numbers, as Generate would make it from
    // them: for replaying a saved exercise and for tests. Throws std::invalid_argument
    // for numbers the skill cannot ask about (a divisor of 0, a radicand without exact
    // roots), std::out_of_range for a level outside 1..Levels().size(). The numbers need
    // not keep the level's bounds.
    virtual PracticeExercise Build(int level, std::vector<ExactComplex> given) const = 0;
    virtual PracticeWorking Working(const PracticeExercise& exercise) const = 0;

    // Reads `typed` with ReadPracticeAnswer; right when it lists as many numbers as the
    // exercise has answers and each answer is equivalent (IsEquivalent) to a different one
    // of them. A wrong answer is named after the first of Slips() that it gives at three
    // decimals (AgreesAtThreeDecimals, as a whole list in any order) and that differs from
    // the right answers; failing that, with two answers, one right answer alone is
    // OnlyOneRoot. A family with answer forms of its own overrides it.
    virtual CheckResult Check(const PracticeExercise& exercise, std::string_view typed) const;

    // The exercise on the complex plane; by default its given numbers and its answers as
    // points, where they are exact.
    virtual PlaneFigure Plane(const PracticeExercise& exercise) const;

    struct SlipValue {
        SlipKind slip;
        std::vector<Complex> answers;
    };
    // The known wrong methods' answers for this exercise, in the order they are tried.
    virtual std::vector<SlipValue> Slips(const PracticeExercise& exercise) const = 0;

    // An exercise of the level on which `slip` shows: the slip's answer differs from the
    // right one at three decimals, by as much as the best of kExposeDraws drawn exercises
    // (for i² taken as +1, a product with a large b·d term). nullopt when the skill's
    // exercises never show it. A family may choose better; the default draws from `random`.
    virtual std::optional<PracticeExercise> Expose(SlipKind slip, int level, std::mt19937& random) const;
};

// Exercises drawn by PracticeSkill::Expose to find one that shows a slip well.
inline constexpr int kExposeDraws = 16;

// A whole number in [0, n) for 1 <= n, from one output u of the source: the high 32 bits of
// u·n, as the drill's RandomBelow draws.
std::int32_t DrawBelow(std::mt19937& random, std::int32_t n);
// A whole number in [lowest, highest].
std::int32_t DrawBetween(std::mt19937& random, std::int32_t lowest, std::int32_t highest);

} // namespace velmora::practice
