#pragma once

#include "exact_angle.h"
#include "exact_complex.h"
#include "expression.h"
#include "practice_answer.h"
#include "practice_kinds.h"
#include "practice_token.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::practice {

class PracticeSkill;

// Up to two hints: the method, then the first step written with this exercise's numbers.
// Neither ever contains the answer.
struct PracticeHints {
    MethodKind method = MethodKind::PartByPart;
    std::optional<Expr> firstStep;
};

enum class Verdict {
    Right,
    Wrong,
    Unreadable, // reading.error says why
};

struct CheckResult {
    Verdict verdict = Verdict::Unreadable;
    PracticeReading reading;      // how the answer was read
    std::optional<SlipKind> slip; // for a wrong answer that a known slip gives
    // How a family that reads forms of its own (angles, polar forms) read the answer,
    // written back in them; none for a plain Cartesian reading.
    std::optional<Expr> readAs;
};

// One line of the working: what it does, its form with this exercise's numbers, and the
// exact value(s) it arrives at (empty for a line that is only a rewriting).
struct WorkingLine {
    StepKind step = StepKind::Given;
    Expr form;
    std::vector<ExactComplex> values;
};

// The lines from the question to the answer; the last is a Result line whose values are
// the exercise's answers, in the same order.
struct PracticeWorking {
    std::vector<WorkingLine> lines;
};

// One exercise, as drawn by its skill. The skill outlives it (skills are static).
struct PracticeExercise {
    const PracticeSkill* skill = nullptr;
    int level = 1;
    // The numbers the exercise is built from, in the skill's own order (operands, the
    // exponent, coefficients), each shown in the question.
    std::vector<ExactComplex> given;
    Expr question;                     // what is asked, as mathematics
    std::string text;                  // TextOf(question)
    std::vector<PracticeToken> spoken; // SpokenOf(question)
    // The reference answer(s), exact; an answer lists them all, in any order.
    std::vector<ExactComplex> answers;
    PracticeHints hints;
    // What the exercise asks beyond its question (the unit, the range, the form), in order.
    std::vector<AskKind> asks;
    // For a family whose numbers need not have exact Cartesian parts (polar forms): the
    // numbers given and the reference answers as polar numbers (an angle alone has
    // modulus 1); `answers` then holds only what is exact in Cartesian form, if anything.
    std::vector<PolarNumber> polarGiven;
    std::vector<PolarNumber> polarAnswers;
    // The reference answers as the exercise wants them written; empty when `answers`
    // written as a + bi is that form.
    std::vector<Expr> answerForms;

    // The skill's checker and working for this exercise.
    CheckResult Check(std::string_view typed) const;
    PracticeWorking Working() const;
};

} // namespace velmora::practice
